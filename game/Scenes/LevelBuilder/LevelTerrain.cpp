#include "game/Scenes/LevelBuilder/LevelTerrain.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

namespace {

using namespace LevelTerrainRules;
using engine::Vector3;

// Metres between the points sampled across a road; with the 2 m sections, every point of the
// surface lies within kCover of a sample.
constexpr float kAcross = 1.5f;
constexpr float kCover = 1.5f;
// Far from any road the ground takes the roads' heights weighted by nearness; these soften
// the weights so that the nearest road does not take over entirely.
constexpr float kSoftening = 25.0f;
constexpr int kRollingStride = 5;  // every fifth section (10 m) for the far ground

float Reach(const LevelRoad& road, const RoadSection& section) {
    return section.width * 0.5f + road.style.kerbWidth + road.style.vergeWidth + kPastBarrier;
}

}  // namespace

engine::TerrainData BuildLevelTerrain(const std::vector<LevelRoad>& roads) {
    engine::TerrainData terrain;
    float lowX = engine::Mathf::Infinity, lowZ = engine::Mathf::Infinity;
    float highX = -engine::Mathf::Infinity, highZ = -engine::Mathf::Infinity;
    for (const LevelRoad& road : roads) {
        for (const RoadSection& section : road.sections) {
            const float reach = Reach(road, section);
            lowX = std::min(lowX, section.position.x - reach);
            lowZ = std::min(lowZ, section.position.z - reach);
            highX = std::max(highX, section.position.x + reach);
            highZ = std::max(highZ, section.position.z + reach);
        }
    }
    if (!(lowX <= highX)) {
        return terrain;
    }
    // Whole cells from a multiple of the cell size, so that the grid does not shift with the
    // circuit's exact extent.
    terrain.cellSize = kCellSize;
    terrain.origin = {std::floor((lowX - kMargin) / kCellSize) * kCellSize,
                      std::floor((lowZ - kMargin) / kCellSize) * kCellSize};
    terrain.columns =
        static_cast<int>(std::ceil((highX + kMargin - terrain.origin.x) / kCellSize)) + 1;
    terrain.rows =
        static_cast<int>(std::ceil((highZ + kMargin - terrain.origin.y) / kCellSize)) + 1;
    const std::size_t count =
        static_cast<std::size_t>(terrain.columns) * static_cast<std::size_t>(terrain.rows);
    constexpr float kUnset = std::numeric_limits<float>::infinity();
    std::vector<float> carried(count, kUnset);

    // Under the roads: every corner of every cell a road point may lie in is kept below that
    // point, so the surface of the cell (which never rises above its highest corner) is too.
    for (const LevelRoad& road : roads) {
        for (const RoadSection& section : road.sections) {
            const float reach = Reach(road, section);
            const int steps = static_cast<int>(std::ceil(2.0f * reach / kAcross));
            for (int k = 0; k <= steps; ++k) {
                const float across = -reach + 2.0f * reach * static_cast<float>(k) / steps;
                const Vector3 p = section.Point(across);
                const float y = p.y - kUnderRoad;
                const int c0 =
                    static_cast<int>(std::floor((p.x - kCover - terrain.origin.x) / kCellSize));
                const int c1 =
                    static_cast<int>(std::floor((p.x + kCover - terrain.origin.x) / kCellSize)) + 1;
                const int r0 =
                    static_cast<int>(std::floor((p.z - kCover - terrain.origin.y) / kCellSize));
                const int r1 =
                    static_cast<int>(std::floor((p.z + kCover - terrain.origin.y) / kCellSize)) + 1;
                for (int r = std::max(r0, 0); r <= std::min(r1, terrain.rows - 1); ++r) {
                    for (int c = std::max(c0, 0); c <= std::min(c1, terrain.columns - 1); ++c) {
                        float& h = carried[static_cast<std::size_t>(r) * terrain.columns +
                                           static_cast<std::size_t>(c)];
                        h = std::min(h, y);
                    }
                }
            }
        }
    }

    // Elsewhere the ground rolls on with the roads' heights, the nearer ones weighing more.
    std::vector<Vector3> samples;
    for (const LevelRoad& road : roads) {
        for (std::size_t i = 0; i < road.sections.size(); i += kRollingStride) {
            samples.push_back(road.sections[i].position);
        }
    }
    terrain.heights.resize(count);
    for (int r = 0; r < terrain.rows; ++r) {
        const float z = terrain.origin.y + kCellSize * static_cast<float>(r);
        for (int c = 0; c < terrain.columns; ++c) {
            const std::size_t index =
                static_cast<std::size_t>(r) * terrain.columns + static_cast<std::size_t>(c);
            float h = carried[index];
            if (h == kUnset) {
                const float x = terrain.origin.x + kCellSize * static_cast<float>(c);
                float weighted = 0.0f;
                float total = 0.0f;
                for (const Vector3& s : samples) {
                    const float dx = s.x - x;
                    const float dz = s.z - z;
                    const float w = 1.0f / (dx * dx + dz * dz + kSoftening);
                    weighted += w * s.y;
                    total += w;
                }
                h = weighted / total - kUnderRoad;
            }
            // Whole centimetres (rounded down, never up towards the road) keep the template short.
            terrain.heights[index] = std::floor(h * 100.0f) / 100.0f;
        }
    }
    return terrain;
}

void PaintLevelTerrain(const std::vector<LevelRoad>& roads, engine::TerrainData& terrain) {
    terrain.layerTextures.clear();
    terrain.alphamaps.clear();
    terrain.alphamapResolution = 0;
    if (!terrain.Problem().empty()) {
        return;
    }
    const float width = terrain.Width();
    const float length = terrain.Length();
    const int resolution = std::clamp(
        static_cast<int>(std::ceil(std::max(width, length) / kPaintCell)), 2, kMaxPaintResolution);
    const std::size_t cells = static_cast<std::size_t>(resolution) * resolution;
    std::vector<float> grass(cells, 1.0f);
    std::vector<float> gravel(cells, 0.0f);
    const auto cellOf = [&](float value, float start, float size) {
        return static_cast<int>(
            std::floor((value - start) / size * static_cast<float>(resolution)));
    };
    for (const LevelRoad& road : roads) {
        for (const RoadSection& section : road.sections) {
            const float reach = Reach(road, section);
            const int steps = static_cast<int>(std::ceil(2.0f * reach / kAcross));
            for (int k = 0; k <= steps; ++k) {
                const float across = -reach + 2.0f * reach * static_cast<float>(k) / steps;
                const Vector3 p = section.Point(across);
                const int x = cellOf(p.x, terrain.origin.x, width);
                const int z = cellOf(p.z, terrain.origin.y, length);
                if (x < 0 || z < 0 || x >= resolution || z >= resolution) {
                    continue;
                }
                const std::size_t cell =
                    static_cast<std::size_t>(x) * resolution + static_cast<std::size_t>(z);
                grass[cell] = 0.0f;
                gravel[cell] = 1.0f;
            }
        }
    }
    terrain.layerTextures = {kGrassTexture, kGravelTexture};
    terrain.alphamapResolution = resolution;
    terrain.alphamaps = {std::move(grass), std::move(gravel)};
}
