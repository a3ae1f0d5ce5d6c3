#pragma once
// The surface of a terrain-like ground: a prepared byte map holds the dominant texture layer of
// every cell, and each layer maps to a ground type. The map is prepared ahead of play (from
// layer weights), so a lookup per wheel per step is one array read. A point outside the map
// answers DefaultType.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/Library/Torvel/Scripts/GamePlay/IGroundEntity.h"

namespace Mek {

struct TerrainGroundConfig {
    std::string Caption;
    std::uint8_t TextureIndex = 0;
    Mek::GroundType GroundType = Mek::GroundType::Default;
};

class TerrainGroundEntity : public IGroundEntity {
public:
    Mek::GroundType DefaultType = Mek::GroundType::Asphalt;
    std::vector<TerrainGroundConfig> GroundConfigs;
    std::vector<std::uint8_t> DominateTextures;
    float StepX = 1.0f;
    float StepZ = 1.0f;
    // Cells per side of the square layer map.
    int AlphamapWidth = 0;
    std::map<std::uint8_t, Mek::GroundType> GroundConfigsDictionary;
    engine::Vector3 TerrainPos{};
    // Where the map's first cell lies from the object (a terrain whose grid does not start at
    // the object's own position); added to its position at creation.
    engine::Vector3 MapOffset{};

    void Awake() override;
    GroundConfig GetGroundConfig(const engine::Vector3& position) const override;

    // Prepares DominateTextures from per-layer weights (weights[layer][x * width + z]) over a
    // terrain of the given size: the heaviest layer of each cell, the first on ties.
    void CacheDominantTextures(const std::vector<std::vector<float>>& weights, int alphamapWidth,
                               float terrainWidth, float terrainLength);
};

}  // namespace Mek
