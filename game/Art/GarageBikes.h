#pragma once
// The garage stage's display bikes: for every bike template path of content/bikes/templates.json
// ("Bike/Bike_n", the bike rows' Prefab paths) a generated bike and rider registered under the
// stage's display prefix ("Garage/Bike/Bike_n"). Each has on its root a kinematic rigid body and
// the bike's dressing, the bike body as the child "View" and the rider figure (with an animator
// whose state "Standing" holds the pose) under it, as the stage expects. The racing templates at
// the plain paths are left alone.
#include <string>
#include <vector>

namespace game {

// Registers the display bikes; returns the display paths registered.
std::vector<std::string> RegisterGarageBikes();

}  // namespace game
