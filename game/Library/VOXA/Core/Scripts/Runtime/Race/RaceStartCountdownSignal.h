#pragma once
// The countdown timeline's first signal: the countdown begins. It moves the race out of
// PreRace; once the race has left PreRace (a pre-race screen's start button, skipPreRaceState,
// a rolling start) it does nothing, so a countdown replayed then does not start the racers
// before its start signal.
#include "engine/core/Behaviour.h"

namespace VOXA {

class RaceStartCountdownSignal : public engine::Behaviour {
public:
    void Trigger();
};

}  // namespace VOXA
