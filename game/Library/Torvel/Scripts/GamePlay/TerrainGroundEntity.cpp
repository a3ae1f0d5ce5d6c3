/*
 * Finds the ground type under a world position from a square grid of dominant layers.
 * CacheDominantTextures fills the grid and its cell sizes, Awake builds the layer-to-type table
 * and fixes the grid's origin, and GetGroundConfig combines them before asking the scene registry
 * for the config. The writer and the reader must use the same cell order, z + width * x.
 */
#include "game/Library/Torvel/Scripts/GamePlay/TerrainGroundEntity.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/Library/Torvel/Scripts/GamePlay/GroundDetection.h"

namespace Mek {

void TerrainGroundEntity::Awake() {
    GroundConfigsDictionary.clear();
    for (const TerrainGroundConfig& entry : GroundConfigs) {
        if (GroundConfigsDictionary.contains(entry.TextureIndex)) {
            engine::Log::Error("[TerrainGroundDetection.GroundConfigs] The value [" +
                               std::to_string(entry.TextureIndex) +
                               "] is already in the dictionary");
            continue;
        }
        GroundConfigsDictionary.emplace(entry.TextureIndex, entry.GroundType);
    }
    // Taken once, so a terrain moved after Awake is still looked up at its old place.
    TerrainPos = transform().TransformPoint(MapOffset);
}

GroundConfig TerrainGroundEntity::GetGroundConfig(const engine::Vector3& position) const {
    Mek::GroundType type = DefaultType;
    if (StepX > 0.0f && StepZ > 0.0f && AlphamapWidth > 0) {
        const float fx = (position.x - TerrainPos.x) / StepX;
        const float fz = (position.z - TerrainPos.z) / StepZ;
        // Tested before the casts, because -0.5 would truncate to 0 and pass for the first cell.
        if (fx >= 0.0f && fz >= 0.0f && fx < static_cast<float>(AlphamapWidth) &&
            fz < static_cast<float>(AlphamapWidth)) {
            const auto ix = static_cast<std::size_t>(fx);
            const auto iz = static_cast<std::size_t>(fz);
            // With a width of 4 and steps of 2, a point 5 along x and 3 along z from the origin
            // gives ix 2, iz 1 and cell 9.
            const std::size_t cell = iz + static_cast<std::size_t>(AlphamapWidth) * ix;
            if (cell < DominateTextures.size()) {
                const auto found = GroundConfigsDictionary.find(DominateTextures[cell]);
                if (found != GroundConfigsDictionary.end()) {
                    type = found->second;
                }
            }
        }
    }
    return GroundDetection::GetGroundConfig(type);
}

void TerrainGroundEntity::CacheDominantTextures(const std::vector<std::vector<float>>& weights,
                                                int alphamapWidth, float terrainWidth,
                                                float terrainLength) {
    AlphamapWidth = alphamapWidth;
    // A width of zero or less skips the division and leaves an empty map, so lookups answer
    // DefaultType.
    StepX = alphamapWidth > 0 ? terrainWidth / static_cast<float>(alphamapWidth) : 1.0f;
    StepZ = alphamapWidth > 0 ? terrainLength / static_cast<float>(alphamapWidth) : 1.0f;
    const auto width = static_cast<std::size_t>(std::max(alphamapWidth, 0));
    DominateTextures.assign(width * width, 0);
    for (std::size_t x = 0; x < width; ++x) {
        for (std::size_t z = 0; z < width; ++z) {
            std::uint8_t best = 0;
            // Starts below zero so that a layer of weight 0 can still be chosen.
            float bestWeight = -1.0f;
            // Layer numbers are stored in a byte, so layers from 256 on are ignored.
            for (std::size_t layer = 0; layer < weights.size() && layer < 256; ++layer) {
                const std::size_t cell = x * width + z;
                const float weight = cell < weights[layer].size() ? weights[layer][cell] : 0.0f;
                if (weight > bestWeight) {
                    bestWeight = weight;
                    best = static_cast<std::uint8_t>(layer);
                }
            }
            DominateTextures[z + width * x] = best;
        }
    }
    engine::Log::Info("Dominant textures cached");
}

}  // namespace Mek
