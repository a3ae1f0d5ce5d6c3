#pragma once
// One entry of the AI settings' per-race-state behaviours: when a competitor enters `state`, the
// first entry for that state gives its rider `behaviour`.
#include <memory>

#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceEnums.h"

namespace VOXA {

struct AIBehaviourSettings;

struct RaceStateAIBehaviourComposite {
    RaceState state = RaceState::PreRace;
    std::shared_ptr<AIBehaviourSettings> behaviour;
};

}  // namespace VOXA
