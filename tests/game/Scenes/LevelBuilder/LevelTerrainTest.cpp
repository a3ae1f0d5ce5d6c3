// The ground the level builder makes from the roads: nowhere above a road, kerb, verge or barrier
// foot, close under the lowest road round about, and rolling on between the roads.
#include "game/Scenes/LevelBuilder/LevelTerrain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/math/Mathf.h"
#include "game/Scenes/LevelBuilder/CircuitFile.h"
#include "game/Scenes/LevelBuilder/LevelBuilder.h"

namespace {

using engine::Vector3;

float OuterEdge(const LevelRoad& road, const RoadSection& section) {
    return section.width * 0.5f + road.style.kerbWidth + road.style.vergeWidth;
}

// The lowest road surface point (of any road) within `radius` of (x, z) in plan.
float LowestRoadNear(const LevelTemplate& level, float x, float z, float radius) {
    float lowest = engine::Mathf::Infinity;
    for (const LevelRoad& road : level.roads) {
        for (const RoadSection& section : road.sections) {
            const float outer = OuterEdge(road, section);
            for (const float across : {-outer, 0.0f, outer}) {
                const Vector3 p = section.Point(across);
                if (std::hypot(p.x - x, p.z - z) <= radius) {
                    lowest = std::min(lowest, p.y);
                }
            }
        }
    }
    return lowest;
}

class LevelTerrainTest : public ::testing::TestWithParam<std::string> {};

TEST_P(LevelTerrainTest, TheGroundLiesCloseUnderEveryRoadAndNeverAboveIt) {
    std::string error;
    const auto circuit =
        LoadCircuitFile(std::string(BIKERACE_CONTENT_DIR) + "/circuits/" + GetParam(), error);
    ASSERT_TRUE(circuit) << error;
    const LevelTemplate level = BuildLevelTemplate(*circuit);
    const engine::TerrainData& ground = level.terrain;
    ASSERT_TRUE(ground.Problem().empty()) << ground.Problem();
    float worstGap = 0.0f;
    for (std::size_t r = 0; r < level.roads.size(); ++r) {
        const LevelRoad& road = level.roads[r];
        for (std::size_t i = 0; i < road.sections.size(); ++i) {
            const RoadSection& section = road.sections[i];
            const float outer = OuterEdge(road, section);
            // Across the asphalt, kerbs and verges out to the barriers' feet.
            for (float across = -outer; across <= outer + 0.01f; across += outer / 8.0f) {
                const Vector3 p = section.Point(across);
                ASSERT_LE(ground.HeightAt(p.x, p.z), p.y - 0.05f)
                    << "road " << r << " section " << i << " across " << across;
            }
            // Under the centre the ground is close under the lowest road round about (two roads
            // may pass near each other at different heights; the ground follows the lower).
            if (i % 10 == 0) {
                const Vector3 c = section.position;
                const float lowest = LowestRoadNear(level, c.x, c.z, 30.0f);
                const float gap = lowest - ground.HeightAt(c.x, c.z);
                worstGap = std::max(worstGap, gap);
                EXPECT_LE(gap, 2.5f) << "road " << r << " section " << i;
            }
        }
    }
    RecordProperty("worstGap", std::to_string(worstGap));
    // Far out the ground rolls on at the roads' heights, not at some floor of its own (a banked
    // road's outer edge stands a little above its centre line).
    float low = engine::Mathf::Infinity;
    float high = -engine::Mathf::Infinity;
    for (const LevelRoad& road : level.roads) {
        for (const RoadSection& section : road.sections) {
            low = std::min(low, section.position.y);
            high = std::max(high, section.position.y);
        }
    }
    EXPECT_GE(ground.MinHeight(), low - 3.0f);
    EXPECT_LE(ground.MaxHeight(), high + 3.0f);
}

TEST_P(LevelTerrainTest, GravelRunsAlongEveryRoadAndGrassCoversTheRest) {
    std::string error;
    const auto circuit =
        LoadCircuitFile(std::string(BIKERACE_CONTENT_DIR) + "/circuits/" + GetParam(), error);
    ASSERT_TRUE(circuit) << error;
    const LevelTemplate level = BuildLevelTemplate(*circuit);
    engine::TerrainData painted = level.terrain;
    PaintLevelTerrain(level.roads, painted);
    ASSERT_TRUE(painted.Problem().empty()) << painted.Problem();
    for (const LevelRoad& road : level.roads) {
        for (std::size_t i = 0; i < road.sections.size(); i += 7) {
            const RoadSection& section = road.sections[i];
            for (const float across : {0.0f, OuterEdge(road, section)}) {
                const Vector3 p = section.Point(across);
                EXPECT_EQ(painted.DominantLayerAt(p.x, p.z),
                          static_cast<int>(LevelTerrainRules::kGravelLayer))
                    << "section " << i << " across " << across;
            }
        }
    }
    // The ground's corners are the margin's breadth from any road.
    const float farX = painted.origin.x + 1.0f;
    const float farZ = painted.origin.y + 1.0f;
    EXPECT_EQ(painted.DominantLayerAt(farX, farZ),
              static_cast<int>(LevelTerrainRules::kGrassLayer));
    EXPECT_EQ(painted.layerTextures[LevelTerrainRules::kGravelLayer],
              LevelTerrainRules::kGravelTexture);
}

INSTANTIATE_TEST_SUITE_P(EveryCircuit, LevelTerrainTest,
                         ::testing::Values("harbour_loop.json", "pinewood_ring.json",
                                           "quarry_cut.json", "coastal_sweepers.json",
                                           "mountain_pass.json", "vineyard_hills.json",
                                           "canyon_raceway.json", "grand_circuit.json"),
                         [](const auto& info) {
                             return std::filesystem::path(info.param).stem().string();
                         });

TEST(LevelTerrain, NoRoadsNoGround) {
    EXPECT_TRUE(BuildLevelTerrain({}).heights.empty());
}

}  // namespace
