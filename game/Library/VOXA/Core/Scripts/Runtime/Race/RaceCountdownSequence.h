#pragma once
// Plays the countdown timeline when the race enters PreRace and stops it (switching its object
// off) when the race enters RollingStart or PostRace, or restarts. When the race reaches its
// countdown without the timeline playing (skipPreRaceState skips PreRace, or a rolling start
// comes to its countdown), the timeline is played then, so that its start signal still starts
// the racers. A timeline director, when the sequence has one, has its camera shots bound to the
// race camera's brain each time it plays, and plays and stops with the sequence.
#include "engine/anim/PlayableDirector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceEnums.h"

namespace VOXA {

class CountdownTimeline;

class RaceCountdownSequence : public engine::Behaviour {
public:
    engine::Ref<CountdownTimeline> sequence;
    engine::Ref<engine::PlayableDirector> director;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnRaceStateChanged(RaceState state);
    void OnRaceRestart();

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void Play();
    void StopSequence();
};

}  // namespace VOXA
