#pragma once
// Drives the ghost recorder from the race, in sessions that race a ghost: the first lap is
// recorded from the start; at the end of each of the player's laps a best lap becomes the
// ghost's, the ghost replays it from the start of the new lap and the new lap is recorded. The
// ghost stops (and hides) when the race leaves the racing state or restarts.
#include "engine/core/Behaviour.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceEnums.h"

namespace VOXA {

class Competitor;
class GhostRecorder;

class RaceGhostManager : public engine::Behaviour {
public:
    // The race manager's session races a ghost.
    static bool GhostEnabled();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnRaceStateChanged(RaceState state);
    void OnLapCompleted(Competitor& competitor);
    void OnRaceRestart();
    static void StopGhost(GhostRecorder& recorder);
};

}  // namespace VOXA
