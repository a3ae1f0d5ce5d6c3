// The level builder: checkpoints every (n / 10)th waypoint, the grids behind the line, the
// branch rules, and a known circuit of the game built whole.
#include "game/Scenes/LevelBuilder/LevelBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/Scenes/LevelBuilder/CircuitFile.h"

namespace {

Circuit ContentCircuit(const std::string& file) {
    std::string error;
    const std::optional<Circuit> circuit =
        LoadCircuitFile(std::string(BIKERACE_CONTENT_DIR) + "/circuits/" + file, error);
    EXPECT_TRUE(circuit) << error;
    return circuit.value_or(Circuit{});
}

// A circuit of given lap: a rounded rectangle 2a by 2b metres.
Circuit Rectangle(float halfX, float halfZ) {
    Circuit circuit;
    circuit.name = "Rectangle";
    circuit.trackId = "rectangle";
    const float r = 30.0f;
    const float x = halfX - r;
    const float z = halfZ - r;
    for (int corner = 0; corner < 4; ++corner) {
        const float cx = (corner == 1 || corner == 2) ? x : -x;
        const float cz = (corner == 0 || corner == 1) ? z : -z;
        const float start = 180.0f - 90.0f * static_cast<float>(corner);
        for (int k = 0; k <= 3; ++k) {
            const float a = (start - 30.0f * static_cast<float>(k)) * 3.14159265f / 180.0f;
            circuit.waypoints.push_back({{cx + r * std::cos(a), 0.0f, cz + r * std::sin(a)}});
        }
    }
    // Start half-way up the left side, heading +z.
    circuit.waypoints.insert(circuit.waypoints.begin(), CircuitWaypoint{{-halfX, 0.0f, 0.0f}});
    return circuit;
}

TEST(LevelBuilderTest, CheckpointsSitOnEveryTenthOfTheWaypoints) {
    struct Case {
        int waypoints;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {9, {0}},
        {10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {95, {0, 9, 18, 27, 36, 45, 54, 63, 72, 81, 90}},
        {200, {0, 20, 40, 60, 80, 100, 120, 140, 160, 180}},
        {0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckpointWaypoints(c.waypoints), c.expected) << c.waypoints;
    }
}

TEST(LevelBuilderTest, TheHarbourLoopBuildsItsCheckpointsAndGrid) {
    const LevelTemplate level = BuildLevelTemplate(ContentCircuit("harbour_loop.json"));
    EXPECT_EQ(level.level, 1);
    EXPECT_EQ(level.name, "Harbour Loop");
    EXPECT_NEAR(level.lapLength, 1607.0f, 5.0f);

    ASSERT_EQ(level.aiRoutes.size(), 1u);
    const TemplateAIRoute& ai = level.aiRoutes[0];
    EXPECT_EQ(ai.nodes.size(), 160u);
    EXPECT_TRUE(ai.loop);
    EXPECT_EQ(ai.nodes[0].name, "AI_node_1");
    EXPECT_EQ(ai.nodes[159].name, "AI_node_160");

    ASSERT_EQ(level.checkpoints.size(), 10u);
    for (std::size_t j = 0; j < level.checkpoints.size(); ++j) {
        const TemplateCheckpoint& checkpoint = level.checkpoints[j];
        EXPECT_EQ(checkpoint.name, "CP_node_" + std::to_string(j + 1));
        EXPECT_EQ(checkpoint.position, ai.nodes[j * 16].position);
        EXPECT_EQ(checkpoint.type, j == 0 ? 1 : 0);  // the first splits the sectors
        EXPECT_GE(checkpoint.leftWidth + checkpoint.rightWidth, 40.0f);
        EXPECT_FLOAT_EQ(checkpoint.leftWidth, checkpoint.rightWidth);
    }

    ASSERT_EQ(level.grids.size(), 2u);
    const TemplateGrid& grid = level.grids[0];
    EXPECT_EQ(grid.name, "Grid [Standing Start]");
    EXPECT_EQ(grid.gridType, 0);
    // Room for the player and 19 opponents.
    ASSERT_EQ(grid.slots.size(), 20u);
    ASSERT_EQ(level.grids[1].slots.size(), 20u);
    EXPECT_EQ(level.grids[1].gridType, 1);
    // The start straight runs along +z: slot h stands 5h + 2 m back, 4 m right (odd) or left.
    const engine::Vector3 line = level.startGrid.position;
    for (int h = 1; h <= 20; ++h) {
        const TemplateGridSlot& slot = grid.slots[static_cast<std::size_t>(h - 1)];
        EXPECT_EQ(slot.name, "GridPos_" + std::to_string(h));
        EXPECT_NEAR(slot.position.z, line.z - (5.0f * h + 2.0f), 0.05f) << h;
        EXPECT_NEAR(slot.position.x, line.x + (h % 2 == 1 ? 4.0f : -4.0f), 0.05f) << h;
        EXPECT_NEAR(slot.position.y, line.y + 0.1f, 1.5f) << h;  // the straight climbs
        const engine::Vector3 forward = slot.rotation * engine::Vec3::Forward;
        EXPECT_NEAR(forward.z, 1.0f, 1e-3f);
    }
    EXPECT_FALSE(level.cameras.empty());
    EXPECT_FLOAT_EQ(level.cameras[0].routeDistance, 0.0f);
    EXPECT_EQ(level.introShots.size(), 3u);
}

TEST(LevelBuilderTest, RoutesAndZonesFollowTheBends) {
    const LevelTemplate level = BuildLevelTemplate(ContentCircuit("harbour_loop.json"));
    const TemplateAIRoute& ai = level.aiRoutes[0];
    // Speed zones climb through the lap and name speeds a bike can hold in the bends.
    ASSERT_FALSE(ai.speedZones.empty());
    float slowest = 1000.0f;
    for (std::size_t i = 0; i < ai.speedZones.size(); ++i) {
        const VOXA::AISpeedZone& zone = ai.speedZones[i];
        EXPECT_LT(zone.startDistance, zone.endDistance);
        if (i > 0) {
            EXPECT_GE(zone.startDistance, ai.speedZones[i - 1].endDistance - 1e-3f);
        }
        if (zone.speedLimit >= 0.0f) {
            slowest = std::min(slowest, zone.speedLimit);
        }
    }
    // The 20 m hairpin: sqrt(9 * 20) m/s is 48 km/h.
    EXPECT_GE(slowest, 40.0f);
    EXPECT_LE(slowest, 50.0f);
    // The first bend of a clockwise circuit is a right-hander: a brake hint, then a right one.
    ASSERT_GE(level.recommendZones.size(), 2u);
    EXPECT_EQ(level.recommendZones[0].type, 1);
    EXPECT_EQ(level.recommendZones[1].type, 4);
    EXPECT_LE(level.recommendZones[0].endDistance, level.recommendZones[1].startDistance + 1.0f);
    // The racing line takes the inside of that bend.
    const auto apex = std::max_element(ai.nodes.begin(), ai.nodes.begin() + 40,
                                       [](const TemplateAINode& a, const TemplateAINode& b) {
                                           return a.racingLineOffset < b.racingLineOffset;
                                       });
    EXPECT_GT(apex->racingLineOffset, 0.5f);
}

TEST(LevelBuilderTest, KerbsLineTheBendsAndBarriersTheWholeLap) {
    const LevelTemplate level = BuildLevelTemplate(Rectangle(200.0f, 100.0f));
    const LevelRoad& road = level.roads.at(0);
    int kerbed = 0;
    for (const RoadSection& section : road.sections) {
        EXPECT_TRUE(section.flags & BarrierLeft);
        EXPECT_TRUE(section.flags & BarrierRight);
        kerbed += (section.flags & KerbLeft) ? 1 : 0;
    }
    // Four 30 m quarter circles (about 47 m each), each eased in and out over some tens of
    // metres, of a lap of about 1150 m.
    EXPECT_GT(kerbed * 2, 4 * 47);
    EXPECT_LT(kerbed * 2, 4 * (47 + 2 * 40));
    // The middles of the straights have none: the start, and half a lap on.
    EXPECT_FALSE(road.sections.front().flags & KerbLeft);
    EXPECT_FALSE(road.sections[road.sections.size() / 2].flags & KerbRight);
}

// Boards at every checkpoint after the line, a turning sign either side of it, and the
// headlight switches at both ends of the authored dark stretch, across the road.
TEST(LevelBuilderTest, TheTracksidePropsStandWhereTheCircuitAsks) {
    const Circuit circuit = ContentCircuit("pinewood_ring.json");
    ASSERT_EQ(circuit.headlights.size(), 1u);
    const LevelTemplate level = BuildLevelTemplate(circuit);
    EXPECT_EQ(level.billboards.size(), level.checkpoints.size() - 1);
    EXPECT_EQ(level.rotators.size(), 2u);
    ASSERT_EQ(level.headlightTriggers.size(), 2u);
    const int ends[] = {circuit.headlights[0].from, circuit.headlights[0].to};
    for (int i = 0; i < 2; ++i) {
        const TemplateHeadlightTrigger& trigger =
            level.headlightTriggers[static_cast<std::size_t>(i)];
        SCOPED_TRACE(trigger.name);
        EXPECT_EQ(trigger.on, i == 0);
        const engine::Vector3 waypoint =
            circuit.waypoints[static_cast<std::size_t>(ends[i])].position;
        EXPECT_LT(engine::Vec3::Distance(trigger.position, waypoint), 4.0f);
        EXPECT_GT(trigger.scale.x, circuit.waypoints[static_cast<std::size_t>(ends[i])].width);
    }
    EXPECT_TRUE(BuildLevelTemplate(ContentCircuit("harbour_loop.json")).headlightTriggers.empty());
}

TEST(LevelBuilderTest, TheRespawnPlaneLiesWellBelowTheRoadAndCoversIt) {
    Circuit circuit = Rectangle(900.0f, 700.0f);
    for (CircuitWaypoint& waypoint : circuit.waypoints) {
        waypoint.position.y -= 120.0f;  // a circuit in a valley below the origin
    }
    const LevelTemplate level = BuildLevelTemplate(circuit);
    const TemplateBox& plane = level.respawnTrigger;
    EXPECT_EQ(plane.name, "RespawnTrigger");
    EXPECT_NEAR(plane.position.y, -170.0f, 0.5f);
    // A slab, not a sheet: a falling bike is inside it for at least one physics step.
    EXPECT_GE(plane.scale.x, 10.0f);
    EXPECT_GE(plane.scale.y, 1800.0f + 1000.0f);
    EXPECT_GE(plane.scale.z, 3000.0f);
    // Turned so its thin side is vertical.
    const engine::Vector3 thin = plane.rotation * engine::Vec3::Right;
    EXPECT_NEAR(std::fabs(thin.y), 1.0f, 1e-4f);
}

TEST(LevelBuilderTest, TheHarbourLoopPlacesItsPickUpsAcrossTheRoadAtChestHeight) {
    const Circuit circuit = ContentCircuit("harbour_loop.json");
    const LevelTemplate level = BuildLevelTemplate(circuit);
    ASSERT_EQ(level.collectibles.size(), 9u);
    const std::vector<int> kinds = {0, 0, 0, 1, 1, 1, 2, 2, 2};
    for (std::size_t i = 0; i < level.collectibles.size(); ++i) {
        const TemplateCollectible& pickup = level.collectibles[i];
        EXPECT_EQ(pickup.kind, kinds[i]) << i;
        EXPECT_EQ(pickup.value, circuit.collectibles[i].value) << i;
    }
    EXPECT_EQ(level.collectibles[0].name, "Collectible_1 [time]");
    // Three abreast, 3.5 m apart across the road (a bike fits between two), a metre above it.
    const engine::Vector3 left = level.collectibles[3].position;
    const engine::Vector3 middle = level.collectibles[4].position;
    const engine::Vector3 right = level.collectibles[5].position;
    EXPECT_NEAR(engine::Vec3::Distance(left, middle), 3.5f, 0.3f);
    EXPECT_NEAR(engine::Vec3::Distance(middle, right), 3.5f, 0.3f);
    const engine::Vector3 across = middle - left;
    EXPECT_NEAR(engine::Vec3::Dot(across, level.collectibles[4].rotation * engine::Vec3::Forward),
                0.0f, 0.3f);
    float nearest = 1e9f;
    for (const RoadSection& section : level.roads[0].sections) {
        nearest = std::min(nearest, engine::Vec3::Distance(section.position, middle));
    }
    EXPECT_NEAR(nearest, 1.0f, 0.3f) << "over the centre line";
}

class BranchedLevel : public ::testing::Test {
protected:
    BranchedLevel()
        : circuit(ContentCircuit("quarry_cut.json")), level(BuildLevelTemplate(circuit)) {}
    Circuit circuit;
    LevelTemplate level;
};

TEST_F(BranchedLevel, TheBranchLeavesAndRejoinsTheMainRoute) {
    ASSERT_EQ(circuit.branches.size(), 1u);
    ASSERT_EQ(level.aiRoutes.size(), 2u);
    ASSERT_EQ(level.roads.size(), 2u);
    const TemplateAIRoute& main = level.aiRoutes[0];
    const TemplateAIRoute& branch = level.aiRoutes[1];
    EXPECT_EQ(branch.name, "Route [AI] Quarry Floor");
    EXPECT_FALSE(branch.loop);
    EXPECT_LT(branch.priority, main.priority);
    // Taken three times in ten against the main route's weight.
    EXPECT_NEAR(branch.branchProbability / (branch.branchProbability + main.branchProbability),
                0.3f, 1e-4f);
    // Exactly one main node forks, near where the branch starts; the branch's end leads back.
    int forks = 0;
    for (const TemplateAINode& node : main.nodes) {
        if (!node.branchRoutes.empty()) {
            ++forks;
            EXPECT_EQ(node.branchRoutes, std::vector<int>{1});
            EXPECT_LT(engine::Vec3::Distance(node.position, branch.nodes.front().position),
                      circuit.nodeSpacing + 0.1f);
        }
    }
    EXPECT_EQ(forks, 1);
    EXPECT_EQ(branch.nodes.back().branchRoutes, std::vector<int>{0});
    for (std::size_t i = 0; i + 1 < branch.nodes.size(); ++i) {
        EXPECT_TRUE(branch.nodes[i].branchRoutes.empty());
    }
}

TEST_F(BranchedLevel, NoCheckpointIsLeftOnTheStretchTheBranchBypasses) {
    // A rider who takes the branch must still pass every checkpoint: none lies on the main
    // route between the fork and the rejoin.
    const TemplateAIRoute& main = level.aiRoutes[0];
    const TemplateAIRoute& branch = level.aiRoutes[1];
    std::size_t fork = 0;
    std::size_t rejoin = 0;
    float nearest = 1e9f;
    for (std::size_t i = 0; i < main.nodes.size(); ++i) {
        if (!main.nodes[i].branchRoutes.empty()) {
            fork = i;
        }
        const float d =
            engine::Vec3::Distance(main.nodes[i].position, branch.nodes.back().position);
        if (d < nearest) {
            nearest = d;
            rejoin = i;
        }
    }
    ASSERT_LT(fork, rejoin);
    bool atRejoin = false;
    for (const TemplateCheckpoint& checkpoint : level.checkpoints) {
        const auto node = std::find_if(
            main.nodes.begin(), main.nodes.end(),
            [&](const TemplateAINode& n) { return n.position == checkpoint.position; });
        ASSERT_NE(node, main.nodes.end()) << checkpoint.name;
        const auto index = static_cast<std::size_t>(node - main.nodes.begin());
        EXPECT_TRUE(index <= fork || index >= rejoin) << checkpoint.name << " at node " << index;
        atRejoin |= index == rejoin;
    }
    // Those that fell inside moved to the rejoin, as one checkpoint.
    EXPECT_TRUE(atRejoin);
    EXPECT_LT(level.checkpoints.size(), 10u);
}

TEST_F(BranchedLevel, BarriersOpenOnlyWhereTheRoadsCrossEachOther) {
    // The main road turns off to the left of the branch: the branch's left barrier and the main
    // road's right one give way where the other road runs over them; the far sides stay closed.
    auto open = [](const LevelRoad& road, RoadSectionFlags side) {
        int count = 0;
        for (const RoadSection& section : road.sections) {
            count += (section.flags & side) ? 0 : 1;
        }
        return count;
    };
    EXPECT_GT(open(level.roads[1], BarrierLeft), 5);
    EXPECT_EQ(open(level.roads[1], BarrierRight), 0);
    EXPECT_GT(open(level.roads[0], BarrierRight), 5);
    EXPECT_EQ(open(level.roads[0], BarrierLeft), 0);
}

}  // namespace

namespace {

TEST_F(BranchedLevel, WhereTheRoadsOverlapTheBranchRunsAtTheMainRoadsHeight) {
    // The circuit has the branch run up to a metre and more under the main road by its fork and
    // its rejoin; there a bike would be wedged between the two surfaces. Wherever the branch's
    // centre lies over the main road's asphalt, the main surface is at the branch's height.
    const LevelRoad& main = level.roads[0];
    const LevelRoad& branch = level.roads[1];
    int overlapping = 0;
    for (const RoadSection& section : branch.sections) {
        const RoadSection* nearest = nullptr;
        float best = 1e9f;
        for (const RoadSection& other : main.sections) {
            const float d = std::hypot(other.position.x - section.position.x,
                                       other.position.z - section.position.z);
            if (d < best) {
                best = d;
                nearest = &other;
            }
        }
        const engine::Vector3 right = nearest->Right();
        const float level = std::hypot(right.x, right.z);
        const engine::Vector3 offset = section.position - nearest->position;
        const float across = (offset.x * right.x + offset.z * right.z) / level;
        if (std::fabs(across) > nearest->width * 0.5f) {
            continue;
        }
        ++overlapping;
        EXPECT_NEAR(nearest->Point(across / level).y, section.position.y, 0.05f)
            << "branch section at " << section.position.x << ", " << section.position.z;
    }
    EXPECT_GT(overlapping, 10);
}

}  // namespace
