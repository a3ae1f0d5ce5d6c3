#pragma once
// The ground of a level, made from its roads: a height grid that lies just under every road,
// kerb, verge and barrier foot (so nothing the roads carry hangs in the air) and rolls on between
// the roads with their heights, out to a margin round the circuit. Built with the template, at
// build time; the level's terrain collider and its drawn ground both use it.
#include <vector>

#include "engine/physics/TerrainData.h"
#include "game/Scenes/LevelBuilder/LevelRoad.h"

namespace LevelTerrainRules {
inline constexpr float kCellSize = 10.0f;    // metres between heights
inline constexpr float kMargin = 500.0f;     // ground beyond the roads' outer edges
inline constexpr float kUnderRoad = 0.3f;    // the ground's gap under the road it carries
inline constexpr float kPastBarrier = 4.0f;  // the ground follows the road this far out
}  // namespace LevelTerrainRules

// The terrain under and around the roads (the main road first); none without roads.
engine::TerrainData BuildLevelTerrain(const std::vector<LevelRoad>& roads);
