#pragma once
// The level builder: turns a circuit into a level template. The circuit's curve is sampled into
// road sections; the evenly spaced waypoints along it become the AI route's nodes, every
// (n / 10)th of them a checkpoint; a ten-slot standing grid (and a rolling one) is laid behind the
// start line; branches become open AI routes and roads of their own; the ground is laid under and
// round the roads. Pure data: no objects.
#include <vector>

#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAEditorSettings.h"
#include "game/Scenes/LevelBuilder/Circuit.h"
#include "game/Scenes/LevelBuilder/LevelTemplate.h"

namespace LevelBuilderRules {
inline constexpr float kSectionSpacing = 2.0f;  // metres between road sections
}  // namespace LevelBuilderRules

// Indices of the waypoints (of a circuit of `count`) that carry a checkpoint: every
// (count / 10)th from the first, or only the first when there are fewer than ten.
std::vector<int> CheckpointWaypoints(int count);

// A checked circuit (see CircuitFile) always builds. The kit's editor settings give the
// checkpoint width, the route names, the grids and the respawn plane.
LevelTemplate BuildLevelTemplate(const Circuit& circuit, const VOXA::VOXAEditorSettings& templates =
                                                             VOXA::VOXAEditorSettings::Defaults());
