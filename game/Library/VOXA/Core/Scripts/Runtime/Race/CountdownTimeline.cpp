/*
 * Steps a clock from Play up to duration and fires two groups of signals on the way. Play rearms
 * both latches, Update advances the clock and fires what has come due, and Stop halts it without
 * clearing the time reached.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/CountdownTimeline.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceStartCountdownSignal.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceStartSignal.h"

namespace VOXA {

void CountdownTimeline::Play() {
    _time = 0.0f;
    _playing = true;
    _countdownSignalled = false;
    _startSignalled = false;
}

void CountdownTimeline::Stop() {
    _playing = false;
}

void CountdownTimeline::Update() {
    if (!_playing) {
        return;
    }
    _time += engine::Time::deltaTime();
    // At-or-past, since a frame seldom lands exactly on the time: a step from 0.4 to 0.6 still
    // fires a signal set at 0.5.
    if (!_countdownSignalled && _time >= countdownSignalTime) {
        _countdownSignalled = true;
        for (RaceStartCountdownSignal* signal :
             gameObject().GetComponents<RaceStartCountdownSignal>()) {
            signal->Trigger();
        }
    }
    // A signal may have stopped the play (a rolling start stops the countdown).
    if (_playing && !_startSignalled && _time >= startSignalTime) {
        _startSignalled = true;
        for (RaceStartSignal* signal : gameObject().GetComponents<RaceStartSignal>()) {
            signal->Trigger();
        }
    }
    if (_time >= duration) {
        _playing = false;
    }
}

}  // namespace VOXA
