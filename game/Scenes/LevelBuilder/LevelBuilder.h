#pragma once
// The level builder: turns a circuit into a level template. The circuit's curve is sampled into
// road sections; the evenly spaced waypoints along it become the AI route's nodes, every
// (n / 10)th of them a checkpoint; a ten-slot standing grid (and a rolling one) is laid behind the
// start line; branches become open AI routes and roads of their own; the ground is laid under and
// round the roads. Pure data: no objects.
#include <vector>

#include "game/Scenes/LevelBuilder/Circuit.h"
#include "game/Scenes/LevelBuilder/LevelTemplate.h"

namespace LevelBuilderRules {
inline constexpr float kSectionSpacing = 2.0f;    // metres between road sections
inline constexpr float kCheckpointWidth = 40.0f;  // least trigger width across the road
inline constexpr int kGridSlots = 20;             // the player and up to 19 opponents
inline constexpr float kGridRowSpacing = 5.0f;    // metres between slots, back from the line
inline constexpr float kGridFirstRow = 2.0f;      // metres from the line to the first slot
inline constexpr float kGridLane = 4.0f;          // metres either side of the centre
inline constexpr float kRollingGridSetBack = 120.0f;
inline constexpr float kRespawnDepth = 50.0f;  // below the lowest road point
inline constexpr float kRespawnThickness = 20.0f;
inline constexpr float kRespawnMinSize = 3000.0f;
}  // namespace LevelBuilderRules

// Indices of the waypoints (of a circuit of `count`) that carry a checkpoint: every
// (count / 10)th from the first, or only the first when there are fewer than ten.
std::vector<int> CheckpointWaypoints(int count);

// A checked circuit (see CircuitFile) always builds.
LevelTemplate BuildLevelTemplate(const Circuit& circuit);
