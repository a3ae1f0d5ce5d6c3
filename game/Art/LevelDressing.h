#pragma once
// Makes a level built by the level builder visible: every road surface (asphalt, kerbs,
// verges, barriers) gets meshes cut into areas (so that a camera draws only what it sees) and
// a material, the minimap's copy of the road is kept off the main cameras' layers, and the
// main road gets the generated scenery round it. Also gives the main road as a centre line for
// whatever follows the road.
#include <memory>

#include "engine/core/GameObject.h"
#include "game/Art/CentreLine.h"
#include "game/Art/RoadBuilder.h"

struct LevelRoad;
struct LevelTemplate;

namespace game {

// Adds renderers to the road surfaces under level (a live copy of the level's template) and
// scenery under it; returns the main road's centre line (null when the level has no road).
std::shared_ptr<const CentreLine> DressLevel(engine::GameObject& level, const LevelTemplate& data);

}  // namespace game
