#pragma once
// The kit's timer component: counts up, or down to zero, once per frame (scaled time) or once
// per physics step, and tells its owner when it starts, stops, runs out and restarts. The race
// clock, session clocks and the did-not-finish countdown are timers. Made stopped.
//
// A countdown reaching zero or less elapses on the step after: OnTimerElapsed, then either a
// restart (autoReset: back to the start value, OnTimerRestart, still running) or a stop
// (OnTimerStop) unless an elapsed handler already stopped it.
#include "engine/core/Behaviour.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/GameEvent.h"

namespace VOXA {

class Timer : public engine::Behaviour {
public:
    float value = 0.0f;
    bool isRunning = false;
    bool countdown = false;
    bool autoReset = false;
    GameEvent<> OnTimerElapsed;
    GameEvent<> OnTimeStart;
    GameEvent<> OnTimerStop;
    GameEvent<> OnTimerRestart;

    float Value() const { return value; }
    bool IsRunning() const { return isRunning; }
    bool steppedOnPhysics() const { return _fixedUpdate; }

    // Stopped, reading startingValue.
    void Initialize(float startingValue, bool countdown, bool autoReset, bool fixedUpdate);
    void StartTimer();
    void StopTimer();
    // Back to the start value with OnTimerRestart; running or not as before.
    void RestartTimer();
    // Back to the start value and stopped, silently.
    void ResetTimer();
    void AddTimerValue(float amount);
    void SetValue(float newValue);

    // One step of `delta` seconds (the engine calls it; tests may too).
    void Run(float delta);

    void Update() override;
    void FixedUpdate() override;

private:
    float _startValue = 0.0f;
    bool _fixedUpdate = false;
};

}  // namespace VOXA
