#pragma once
// Drives the replay recorder from the race: recording starts when the race starts, stops when
// the player's race ends, and a restart throws the recording away. Only when the race settings
// enable replays and a recorder manager exists.
#include "engine/core/Behaviour.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceEnums.h"

namespace VOXA {

class RaceReplayManager : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRaceStateChanged(RaceState state);
    void OnRaceRestart();
};

}  // namespace VOXA
