#pragma once
// The race scene's kit screens and the game's race-finish hook. When a race is initialised it
// makes the pre-race, race and post-race screens (and the replay screen when replays are on,
// and the waypoint arrow when the UI settings show it), opens the pre-race screen in PreRace and
// the race screen from the countdown on and after every unpause, and destroys the three race
// screens when the race is torn down (the replay screen stays for the next race). At the
// player's finish every kit screen closes and, half a second later, the hook pays the place's
// reward into the profile, reports the result, opens the next campaign level on a first win,
// asks for an interstitial and then opens the game's result popup. It acts on the player's own
// racer, whichever racer the camera follows; a pause popup still open is closed after the race
// is unpaused, and the wait runs on real time so that a paused clock cannot hold it.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceEnums.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceFinishOutcome.h"

namespace VOXA {

class Competitor;
struct UIScreenID;

class RaceUIScreenManager : public engine::Behaviour {
public:
    static constexpr const char* kResultPopup = "ResultPopup";
    static constexpr const char* kPausePopup = "PausePopup";
    static constexpr float kResultPopupAlpha = 0.35f;
    static constexpr float kFinishDelaySeconds = 0.5f;

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    void OnRaceInitialized();
    void OnRaceDeInitialized();
    void OnRaceStateChanged(RaceState state);
    void OnGameUnpaused();

    engine::GameObject* ArrowInstance() const { return _arrowInstance.get(); }
    // The last finish the hook acted on (for the program's own readout and for tests).
    const RaceFinishOutcome* LastFinish() const { return _hasFinished ? &_lastFinish : nullptr; }

    // The player's racer of the race, or none.
    static Competitor* PlayerCompetitor();

private:
    engine::Routine FinishRoutine();

    engine::Ref<engine::GameObject> _arrowInstance;
    RaceFinishOutcome _lastFinish;
    bool _hasFinished = false;
    bool _finishing = false;
};

}  // namespace VOXA
