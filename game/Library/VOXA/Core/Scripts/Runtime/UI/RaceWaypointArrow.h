#pragma once
// The arrow over the track that points the player to the next waypoint, made from the UI
// settings' template when the settings show it. Only the type for now.
#include "engine/core/Behaviour.h"

namespace VOXA {

class RaceWaypointArrow : public engine::Behaviour {};

}  // namespace VOXA
