#pragma once
// The ground of a level, made from its roads: a height grid that lies just under every road,
// kerb, verge and barrier foot (so nothing the roads carry hangs in the air) and rolls on between
// the roads with their heights, out to a margin round the circuit. Built with the template, at
// build time; the level's terrain collider and its drawn ground both use it.
#include <cstddef>
#include <vector>

#include "engine/physics/TerrainData.h"
#include "game/Scenes/LevelBuilder/LevelRoad.h"

namespace LevelTerrainRules {
inline constexpr float kCellSize = 10.0f;    // metres between heights
inline constexpr float kMargin = 500.0f;     // ground beyond the roads' outer edges
inline constexpr float kUnderRoad = 0.3f;    // the ground's gap under the road it carries
inline constexpr float kPastBarrier = 4.0f;  // the ground follows the road this far out
// The painted layers: grass, and a gravel run-off band along the roads out to kPastBarrier
// beyond the barriers' feet. Textures by name, as the surfaces list them.
inline constexpr const char* kGrassTexture = "Terrain/Grass";
inline constexpr const char* kGravelTexture = "Terrain/Gravel";
inline constexpr std::size_t kGrassLayer = 0;
inline constexpr std::size_t kGravelLayer = 1;
inline constexpr float kPaintCell = 4.0f;        // metres per weight-map cell at most...
inline constexpr int kMaxPaintResolution = 512;  // ...unless the map would be wider than this
}  // namespace LevelTerrainRules

// The terrain under and around the roads (the main road first); none without roads.
engine::TerrainData BuildLevelTerrain(const std::vector<LevelRoad>& roads);
// Paints the terrain's layers from its roads: grass everywhere, gravel along every road. Made
// when the level is assembled, not kept in the template.
void PaintLevelTerrain(const std::vector<LevelRoad>& roads, engine::TerrainData& terrain);
