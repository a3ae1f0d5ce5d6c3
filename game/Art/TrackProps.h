#pragma once
// Makes a level's trackside props visible: each marshal board (a billboard turning to the race
// camera) gets a chequered board on a post, each turning sign (a rotator) a pole with a
// two-coloured sign on top. The props' behaviour comes with the level; this adds only meshes.
#include "engine/core/GameObject.h"

namespace game {

void DressTrackProps(engine::GameObject& level);

}  // namespace game
