#pragma once
// The countdown timeline's player, standing in for the engine's timelines until they land: it
// plays on scaled game time and, at its two signal times, triggers the signal receivers on its
// own object (RaceStartCountdownSignal, then RaceStartSignal), once each per play. Put it on
// its own object under the countdown sequence, which switches that object on and off.
#include "engine/core/Behaviour.h"

namespace VOXA {

class CountdownTimeline : public engine::Behaviour {
public:
    // Seconds from the start of a play.
    float countdownSignalTime = 0.5f;
    float startSignalTime = 3.5f;
    float duration = 4.0f;

    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }
    float time() const { return _time; }

    void Update() override;

private:
    float _time = 0.0f;
    bool _playing = false;
    bool _countdownSignalled = false;
    bool _startSignalled = false;
};

}  // namespace VOXA
