#pragma once
// A starting grid of one start mode: its slots are the transforms below the grid object, in
// hierarchy order (slot 0 first); the spawner puts each racer on the slot of its start position.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceEnums.h"

namespace VOXA {

class RaceGrid : public engine::Behaviour {
public:
    // Every transform below the grid object, depth-first (the grid's own left out). Valid for
    // the current call.
    std::vector<engine::Transform*> GetPositions() const;

    RaceStartMode gridType = RaceStartMode::StandingStart;
};

}  // namespace VOXA
