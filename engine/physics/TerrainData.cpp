/*
 * Answers point queries on the height grid and its painted layers, and checks that the arrays fit
 * their declared sizes. Both lookups turn an x-z point into a fractional cell position from the
 * origin and truncate it, but HeightAt clamps outside points to the edge while DominantLayerAt
 * rejects them. Nothing is cached: MinHeight and MaxHeight scan the heights on each call.
 */
#include "engine/physics/TerrainData.h"

#include <algorithm>
#include <cmath>

namespace engine {

float TerrainData::HeightAt(float x, float z) const {
    if (columns < 2 || rows < 2 || heights.size() != static_cast<std::size_t>(columns) * rows) {
        return 0.0f;
    }
    const float gx = std::clamp((x - origin.x) / cellSize, 0.0f, static_cast<float>(columns - 1));
    const float gz = std::clamp((z - origin.y) / cellSize, 0.0f, static_cast<float>(rows - 1));
    // Stopping at the last cell rather than the last height keeps column + 1 in range. With 5
    // columns, the far edge gives gx = 4, column = 3 and u = 1.
    const int column = std::min(static_cast<int>(gx), columns - 2);
    const int row = std::min(static_cast<int>(gz), rows - 2);
    const float u = gx - static_cast<float>(column);
    const float v = gz - static_cast<float>(row);
    const float h00 = Height(column, row);
    const float h10 = Height(column + 1, row);
    const float h01 = Height(column, row + 1);
    const float h11 = Height(column + 1, row + 1);
    // The diagonal is where u + v = 1, and each triangle is interpolated from its own right-angled
    // corner. With h00 = 0, h10 = 4, h01 = 2, h11 = 10, the point (0.25, 0.5) gives 2 and (0.75,
    // 0.5) gives 5.
    if (u + v <= 1.0f) {
        return h00 + u * (h10 - h00) + v * (h01 - h00);
    }
    return h11 + (1.0f - u) * (h01 - h11) + (1.0f - v) * (h10 - h11);
}

float TerrainData::MinHeight() const {
    return heights.empty() ? 0.0f : *std::min_element(heights.begin(), heights.end());
}

float TerrainData::MaxHeight() const {
    return heights.empty() ? 0.0f : *std::max_element(heights.begin(), heights.end());
}

int TerrainData::DominantLayerAt(float x, float z) const {
    const float width = Width();
    const float length = Length();
    if (alphamaps.empty() || alphamapResolution <= 0 || !(width > 0.0f) || !(length > 0.0f)) {
        return -1;
    }
    const auto resolution = static_cast<float>(alphamapResolution);
    const float u = (x - origin.x) / width * resolution;
    const float v = (z - origin.y) / length * resolution;
    // The negated comparisons also turn away NaN, which must not reach the integer casts below.
    if (!(u >= 0.0f) || !(v >= 0.0f) || u > resolution || v > resolution) {
        return -1;
    }
    const int column = std::min(static_cast<int>(u), alphamapResolution - 1);
    const int row = std::min(static_cast<int>(v), alphamapResolution - 1);
    // Weight maps run column by column, unlike the heights, which run row by row.
    const std::size_t cell =
        static_cast<std::size_t>(column) * static_cast<std::size_t>(alphamapResolution) +
        static_cast<std::size_t>(row);
    int best = -1;
    float bestWeight = 0.0f;
    for (std::size_t layer = 0; layer < alphamaps.size(); ++layer) {
        const float weight = cell < alphamaps[layer].size() ? alphamaps[layer][cell] : 0.0f;
        // The first layer is taken even at weight 0, and the strict comparison keeps the earlier
        // of equals: 0.2, 0.4, 0.4 gives 1.
        if (best < 0 || weight > bestWeight) {
            best = static_cast<int>(layer);
            bestWeight = weight;
        }
    }
    return best;
}

std::string TerrainData::Problem() const {
    if (columns < 2 || rows < 2) {
        return "it needs at least 2 by 2 heights";
    }
    if (heights.size() != static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {
        return "it has " + std::to_string(heights.size()) + " heights for a " +
               std::to_string(columns) + " by " + std::to_string(rows) + " grid";
    }
    if (!(cellSize > 0.0f) || !std::isfinite(cellSize) || !std::isfinite(origin.x) ||
        !std::isfinite(origin.y)) {
        return "its cell size or origin is not a positive finite number";
    }
    if (std::any_of(heights.begin(), heights.end(), [](float h) { return !std::isfinite(h); })) {
        return "a height is not finite";
    }
    if (!alphamaps.empty()) {
        // A negative resolution becomes 0 here, since converting it to size_t would give a huge
        // count.
        const auto cells = static_cast<std::size_t>(std::max(alphamapResolution, 0)) *
                           static_cast<std::size_t>(std::max(alphamapResolution, 0));
        if (alphamaps.size() != layerTextures.size() || alphamapResolution <= 0 ||
            std::any_of(alphamaps.begin(), alphamaps.end(),
                        [cells](const std::vector<float>& map) { return map.size() != cells; })) {
            return "its painted layers do not match their weight maps";
        }
    }
    return {};
}

}  // namespace engine
