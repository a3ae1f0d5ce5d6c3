/*
 * Drives a set of named clip states and writes their weighted blend to the object tree. LateUpdate
 * or FixedUpdate, depending on updateMode, calls Evaluate, which moves each enabled state's time,
 * collects the events it passed, applies the pose through a ClipMixer, resets states that ended
 * and then dispatches the events. Play and Stop only change the states; the pose follows at the
 * next evaluation or Sample. A state's fresh, written and last-time fields carry what one
 * evaluation must tell the next.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ClipMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// Each state is copied into a new object, so the two players do not share times or flags. Event
// handlers are not carried over; the copy starts with none.
ClipPlayer::ClipPlayer(const ClipPlayer& other)
    : Behaviour(other),
      playAutomatically(other.playAutomatically),
      alwaysAnimate(other.alwaysAnimate),
      updateMode(other.updateMode),
      clip_(other.clip_) {
    states_.reserve(other.states_.size());
    for (const auto& state : other.states_) {
        states_.push_back(std::make_shared<ClipState>(*state));
    }
}

void ClipPlayer::AddClip(std::shared_ptr<const AnimationClip> clip, const std::string& name) {
    if (!clip) {
        Log::Warning("ClipPlayer: no clip to add under \"" + name + "\"");
        return;
    }
    auto state = std::make_shared<ClipState>(name, std::move(clip));
    // A replacement takes the old state's place in the list. The player lets go of the old state,
    // so a weak handle to it does not follow to the new one.
    for (auto& existing : states_) {
        if (existing->name() == name) {
            existing = std::move(state);
            return;
        }
    }
    states_.push_back(std::move(state));
}

void ClipPlayer::RemoveClip(const std::string& name) {
    std::erase_if(states_, [&](const auto& state) { return state->name() == name; });
}

std::shared_ptr<const AnimationClip> ClipPlayer::GetClip(const std::string& name) const {
    const ClipState* state = Find(name);
    return state ? state->clip() : nullptr;
}

void ClipPlayer::SetClip(std::shared_ptr<const AnimationClip> clip) {
    clip_ = std::move(clip);
    // When a state already goes by this name it is left as it is, and Play() starts that state.
    if (clip_ && !Find(clip_->name())) {
        AddClip(clip_, clip_->name());
    }
}

bool ClipPlayer::Play() {
    return clip_ && Play(clip_->name());
}

bool ClipPlayer::Play(const std::string& name) {
    ClipState* target = Find(name);
    if (!target) {
        Log::Warning("ClipPlayer: no clip named \"" + name + "\" to play");
        return false;
    }
    // The target is looked up before anything is touched, so a wrong name leaves the states that
    // are playing undisturbed.
    for (const auto& state : states_) {
        if (state.get() != target) {
            state->enabled = false;
            state->time_ = 0.0f;
            state->fresh_ = true;
        }
    }
    target->enabled = true;
    // SetTime marks the time as written, which makes the next Evaluate skip its advance; setting
    // time_ directly would show the clip one frame in.
    target->SetTime(0.0f);  // shown at 0 by the next evaluation
    target->fresh_ = true;
    return true;
}

// Rewinds and disables without writing a pose, so the object keeps the one it has.
void ClipPlayer::Stop() {
    for (const auto& state : states_) {
        state->enabled = false;
        state->time_ = 0.0f;
        state->fresh_ = true;
    }
}

void ClipPlayer::Stop(const std::string& name) {
    if (ClipState* state = Find(name)) {
        state->enabled = false;
        state->time_ = 0.0f;
        state->fresh_ = true;
    }
}

bool ClipPlayer::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

bool ClipPlayer::IsPlaying(const std::string& name) const {
    const ClipState* state = Find(name);
    return state && state->enabled;
}

std::weak_ptr<ClipState> ClipPlayer::GetState(const std::string& name) const {
    for (const auto& state : states_) {
        if (state->name() == name) {
            return state;
        }
    }
    return {};
}

// Moves no time, fires no events and leaves the written and fresh marks alone, so the next
// Evaluate goes on as if this had not been called.
void ClipPlayer::Sample() {
    ClipMixer mixer(gameObject());
    for (const auto& state : states_) {
        if (state->enabled && state->clip_) {
            mixer.Add(*state->clip_, state->clip_->WrapTime(state->time_), state->weight);
        }
    }
    mixer.Apply();
}

void ClipPlayer::Evaluate(float deltaTime) {
    // Handlers may play or stop clips: walk a copy, and keep the states alive meanwhile.
    const std::vector<std::shared_ptr<ClipState>> states = states_;
    std::vector<AnimationEvent> passed;  // copies: a handler may change the clips
    std::vector<std::shared_ptr<ClipState>> ended;
    ClipMixer mixer(gameObject());
    for (const auto& state : states) {
        if (!state->enabled || !state->clip_) {
            continue;
        }
        const AnimationClip& clip = *state->clip_;
        const float length = clip.length();
        // Events are looked for from where the last evaluation stopped. A freshly played state has
        // no such point yet, so its start time is used, and the fresh mark lets events exactly
        // there count.
        const float from = state->fresh_ ? state->time_ : state->lastTime_;
        // A time set from outside is taken as it stands; otherwise 0.1 s at speed 2 moves the
        // state by 0.2 s.
        if (!state->timeWritten_) {
            state->time_ += deltaTime * state->speed;
        }
        bool atEnd = false;
        if (state->wrapMode == WrapMode::Once || state->wrapMode == WrapMode::ClampForever) {
            // Clamps to the end that lies in the direction of play: with length 2, a time of 2.05
            // becomes 2. Both modes hold there, but only Once is marked as ended. Loop and other
            // modes run on, and WrapTime folds their time when the pose is read.
            if (state->time_ >= length && state->speed >= 0.0f) {
                state->time_ = length;
                atEnd = state->wrapMode == WrapMode::Once;
            } else if (state->time_ <= 0.0f && state->speed < 0.0f) {
                state->time_ = 0.0f;
                atEnd = state->wrapMode == WrapMode::Once;
            }
        }
        ForEachEventPassed(clip.events(), length, state->wrapMode == WrapMode::Loop, from,
                           state->time_, state->fresh_,
                           [&](const AnimationEvent& e) { passed.push_back(e); });
        // Added before an ended state is reset below, so its last pose is the one written.
        mixer.Add(clip, clip.WrapTime(state->time_), state->weight);
        state->lastTime_ = state->time_;
        state->timeWritten_ = false;
        state->fresh_ = false;
        if (atEnd) {
            ended.push_back(state);
        }
    }
    // The pose comes first, then the ended states, then the events. A handler therefore finds the
    // new pose in place, and if it plays the clip that has just ended, the reset below cannot stop
    // it again.
    mixer.Apply();
    for (const auto& state : ended) {
        // Stopped where it ended: the pose stays, the next play starts from the beginning.
        state->enabled = false;
        state->time_ = 0.0f;
        state->fresh_ = true;
    }
    for (const AnimationEvent& event : passed) {
        events_.Dispatch(event);
    }
}

void ClipPlayer::Start() {
    if (playAutomatically && clip_) {
        Play();
    }
}

// This and FixedUpdate test the same mode in opposite ways, so a player is advanced by one of the
// two and not by both.
void ClipPlayer::LateUpdate() {
    if (updateMode == AnimatorUpdateMode::AnimatePhysics) {
        return;
    }
    Evaluate(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                            : Time::deltaTime());
}

void ClipPlayer::FixedUpdate() {
    if (updateMode == AnimatorUpdateMode::AnimatePhysics) {
        Evaluate(Time::deltaTime());
    }
}

// The pointer is borrowed from the list; adding or removing a clip of that name may end its life.
ClipState* ClipPlayer::Find(const std::string& name) const {
    for (const auto& state : states_) {
        if (state->name() == name) {
            return state.get();
        }
    }
    return nullptr;
}

}  // namespace engine
