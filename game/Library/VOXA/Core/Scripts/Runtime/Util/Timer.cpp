/*
 * Advances a timer by one step at a time from exactly one of the two engine callbacks, chosen by
 * Initialize. Start and stop raise their events only on a real change of state, and a countdown
 * that has run out goes through Run's last branch.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Timer.h"

#include "engine/core/Time.h"

namespace VOXA {

void Timer::Initialize(float startingValue, bool countsDown, bool resets, bool fixedUpdate) {
    isRunning = false;
    value = startingValue;
    _startValue = startingValue;
    countdown = countsDown;
    autoReset = resets;
    _fixedUpdate = fixedUpdate;
}

void Timer::StartTimer() {
    if (isRunning) {
        return;
    }
    isRunning = true;
    OnTimeStart.Invoke();
}

void Timer::StopTimer() {
    if (!isRunning) {
        return;
    }
    isRunning = false;
    OnTimerStop.Invoke();
}

void Timer::RestartTimer() {
    value = _startValue;
    OnTimerRestart.Invoke();
}

void Timer::ResetTimer() {
    value = _startValue;
    isRunning = false;
}

void Timer::AddTimerValue(float amount) {
    value += amount;
}

void Timer::SetValue(float newValue) {
    value = newValue;
}

void Timer::Run(float delta) {
    if (!isRunning) {
        return;
    }
    if (!countdown) {
        value += delta;
        return;
    }
    // From 0.5 with steps of 0.2, three steps reach about -0.1 and the fourth elapses without
    // subtracting.
    if (value > 0.0f) {
        value -= delta;
        return;
    }
    OnTimerElapsed.Invoke();
    if (autoReset) {
        value = _startValue;
        // An elapsed handler may have called StopTimer, which already raised OnTimerStop; this
        // check prevents a second one.
        OnTimerRestart.Invoke();
    } else if (isRunning) {
        isRunning = false;
        OnTimerStop.Invoke();
    }
}

void Timer::Update() {
    if (!_fixedUpdate) {
        Run(engine::Time::deltaTime());
    }
}

void Timer::FixedUpdate() {
    if (_fixedUpdate) {
        Run(engine::Time::deltaTime());
    }
}

}  // namespace VOXA
