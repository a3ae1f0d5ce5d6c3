#pragma once
// Plays the countdown timeline (a director) when the race enters PreRace and stops it (switching
// its object off) when the race enters RollingStart or PostRace, or restarts. When the race
// reaches its countdown without the timeline playing (skipPreRaceState skips PreRace, or a
// rolling start comes to its countdown), the timeline is played then, so that its start signal
// still starts the racers. Its camera shots are bound to the race camera's brain each time it
// plays. The timeline's contract: a signal "StartCountdown" whose receiver triggers
// RaceStartCountdownSignal, then "StartRace" triggering RaceStartSignal (see AddCountdown).
#include <memory>

#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceEnums.h"

namespace VOXA {

class RaceCountdownSequence : public engine::Behaviour {
public:
    // The standard countdown timeline's times, seconds from the start of a play.
    static constexpr double kCountdownSignalTime = 0.5;
    static constexpr double kStartSignalTime = 3.5;
    static constexpr double kDuration = 4.0;

    // The standard countdown: its two signals at their times on a timeline of kDuration.
    static std::shared_ptr<engine::TimelineAsset> MakeCountdownTimeline();
    // Puts a stopped director of that timeline on `object`, with the signal receiver and the
    // two start signals, and switches the object off until the countdown plays.
    static engine::PlayableDirector& AddCountdown(engine::GameObject& object);

    engine::Ref<engine::PlayableDirector> director;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnRaceStateChanged(RaceState state);
    void OnRaceRestart();

    void RemapReferences(const engine::ObjectRemap& remap) override;

    bool IsPlaying() const;

private:
    void Play();
    void StopSequence();
};

}  // namespace VOXA
