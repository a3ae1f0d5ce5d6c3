/*
 * Steps a state machine and turns it into a pose. Each Evaluate advances the playing state and the
 * one being faded in, gathers the events they passed, then either moves the fade on or looks for a
 * transition, writes the pose and at last calls the event handlers. Setters only store values,
 * which Ready and the blend trees read at the next step. Play, the cross-fades and Take all change
 * the same pair, current_ and next_, where next_ counts only while inTransition_ is true.
 * SetController must come first, since states are pointers into the controller it stores.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ClipMixer.h"
#include "engine/anim/RigBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

using Type = AnimatorControllerParameterType;

// Bool and Trigger share boolValue, so each may be reached as the other. Float and Int do not mix:
// SetFloat on an Int parameter is refused.
bool Accepts(Type stored, Type asked) {
    return stored == asked || (asked == Type::Bool && stored == Type::Trigger) ||
           (asked == Type::Trigger && stored == Type::Bool);
}

std::string IdLabel(int id) {
    return std::to_string(id);
}

}  // namespace

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and platforms, so ids may be computed once and kept.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        // The cast keeps a byte above 127 from being sign-extended where char is signed, which
        // would give the same name another id on another platform.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

float Animator::Playing::Normalized() const {
    if (!state) {
        return 0.0f;
    }
    const float length = state->Length();
    if (length <= 0.0f) {
        return fresh ? 0.0f : 1.0f;  // a state of no length is over once it has been shown
    }
    // Not wrapped: 3 s into a 2 s state gives 1.5, so the whole part counts the passes of a loop.
    return time / length;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    parameters_.clear();
    // Both hold pointers into the controller just replaced, which may be gone by now if nobody
    // else shares it.
    current_ = {};
    next_ = {};
    inTransition_ = false;
    if (!controller_) {
        return;
    }
    for (const AnimatorControllerParameter& p : controller_->parameters()) {
        Parameter parameter;
        parameter.name = p.name;
        parameter.hash = StringToHash(p.name);
        parameter.type = p.type;
        parameter.floatValue = p.defaultFloat;
        parameter.intValue = p.defaultInt;
        parameter.boolValue = p.defaultBool;
        parameters_.push_back(std::move(parameter));
    }
    // Null when the controller has no states or its default names none; Evaluate then runs the rig
    // alone.
    current_.state = controller_->FindState(controller_->defaultState());
}

// Remembers each text it has logged, since a lookup can fail again on every frame. warned_ is
// mutable so that the const getters can report too, and SetController does not clear it.
void Animator::Warn(const std::string& what) const {
    if (std::find(warned_.begin(), warned_.end(), what) != warned_.end()) {
        return;
    }
    warned_.push_back(what);
    Log::Warning("Animator on \"" + gameObject().name() + "\": " + what);
}

Animator::Parameter* Animator::Find(int hash, std::string_view label, Type type) {
    return const_cast<Parameter*>(std::as_const(*this).Find(hash, label, type));
}

const Animator::Parameter* Animator::Find(int hash, std::string_view label, Type type) const {
    for (const Parameter& parameter : parameters_) {
        if (parameter.hash == hash) {
            if (Accepts(parameter.type, type)) {
                return &parameter;
            }
            Warn("parameter '" + std::string(label) + "' is of another type");
            return nullptr;
        }
    }
    Warn("parameter '" + std::string(label) + "' does not exist");
    return nullptr;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* p = Find(StringToHash(name), name, Type::Float)) {
        p->floatValue = value;
        // A value set outright drops the spring's motion, or the next damped call would start off
        // with the old speed.
        p->velocity = 0.0f;
    }
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    if (Parameter* p = Find(StringToHash(name), name, Type::Float)) {
        p->floatValue = Mathf::SmoothDamp(p->floatValue, value, p->velocity, dampTime,
                                          Mathf::Infinity, deltaTime);
    }
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = Find(StringToHash(name), name, Type::Float);
    return p ? p->floatValue : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Parameter* p = Find(StringToHash(name), name, Type::Int)) {
        p->intValue = value;
    }
}

int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = Find(StringToHash(name), name, Type::Int);
    return p ? p->intValue : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = Find(StringToHash(name), name, Type::Bool)) {
        p->boolValue = value;
    }
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = Find(StringToHash(name), name, Type::Bool);
    return p && p->boolValue;
}

// A flag, not a count: set twice before a step, it still serves one transition. On a Bool
// parameter it stays true afterwards, as Take clears only those of type Trigger.
void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = Find(StringToHash(name), name, Type::Trigger)) {
        p->boolValue = true;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = Find(StringToHash(name), name, Type::Trigger)) {
        p->boolValue = false;
    }
}

void Animator::SetFloat(int id, float value) {
    if (Parameter* p = Find(id, IdLabel(id), Type::Float)) {
        p->floatValue = value;
        p->velocity = 0.0f;
    }
}

void Animator::SetFloat(int id, float value, float dampTime, float deltaTime) {
    if (Parameter* p = Find(id, IdLabel(id), Type::Float)) {
        p->floatValue = Mathf::SmoothDamp(p->floatValue, value, p->velocity, dampTime,
                                          Mathf::Infinity, deltaTime);
    }
}

float Animator::GetFloat(int id) const {
    const Parameter* p = Find(id, IdLabel(id), Type::Float);
    return p ? p->floatValue : 0.0f;
}

void Animator::SetInteger(int id, int value) {
    if (Parameter* p = Find(id, IdLabel(id), Type::Int)) {
        p->intValue = value;
    }
}

void Animator::SetBool(int id, bool value) {
    if (Parameter* p = Find(id, IdLabel(id), Type::Bool)) {
        p->boolValue = value;
    }
}

bool Animator::GetBool(int id) const {
    const Parameter* p = Find(id, IdLabel(id), Type::Bool);
    return p && p->boolValue;
}

void Animator::SetTrigger(int id) {
    if (Parameter* p = Find(id, IdLabel(id), Type::Trigger)) {
        p->boolValue = true;
    }
}

void Animator::ResetTrigger(int id) {
    if (Parameter* p = Find(id, IdLabel(id), Type::Trigger)) {
        p->boolValue = false;
    }
}

bool Animator::HasState(const std::string& name) const {
    return controller_ && controller_->FindState(name) != nullptr;
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
    const AnimatorState* state = controller_ ? controller_->FindState(stateName) : nullptr;
    if (!state) {
        Warn("state '" + stateName + "' could not be found");
        return;
    }
    const bool keep = std::isinf(normalizedTime) && normalizedTime < 0.0f;
    // During a fade this is false even for the state being left, so Play with the default time
    // restarts that state from 0.
    const bool same = current_.state == state && !inTransition_;
    inTransition_ = false;
    next_ = {};
    if (keep && same) {
        return;
    }
    current_ = {};
    current_.state = state;
    // 0.5 on a 2 s state starts at 1 s; NaN and either infinity start at 0.
    current_.time =
        keep || !std::isfinite(normalizedTime) ? 0.0f : normalizedTime * state->Length();
}

void Animator::CrossFade(const std::string& stateName, float normalizedTransitionDuration,
                         float normalizedTimeOffset) {
    const float sourceLength = current_.state ? current_.state->Length() : 0.0f;
    CrossFadeInFixedTime(stateName, normalizedTransitionDuration * sourceLength,
                         normalizedTimeOffset);
}

void Animator::CrossFadeInFixedTime(const std::string& stateName, float transitionSeconds,
                                    float normalizedTimeOffset) {
    const AnimatorState* state = controller_ ? controller_->FindState(stateName) : nullptr;
    if (!state) {
        Warn("state '" + stateName + "' could not be found");
        return;
    }
    StartFade(*state, transitionSeconds, normalizedTimeOffset);
}

void Animator::StartFade(const AnimatorState& to, float seconds, float normalizedOffset) {
    // Must run before next_ is cleared. In a 0.4 s fade, 0.2 s or more elapsed makes the entered
    // state the new source; earlier, the state being left stays the source and the entered one is
    // dropped.
    if (inTransition_ && fadeDuration_ > 0.0f && fadeElapsed_ * 2.0f >= fadeDuration_) {
        current_ = next_;  // an interrupted fade leaves from the state that shows the most
    }
    next_ = {};
    inTransition_ = false;
    Playing entered;
    entered.state = &to;
    entered.time = std::isfinite(normalizedOffset) ? normalizedOffset * to.Length() : 0.0f;
    // Written as a negation so that NaN also cuts at once, along with zero, negative lengths and
    // an animator with nothing to fade from.
    if (!(seconds > 0.0f) || !current_.state) {
        current_ = entered;
        return;
    }
    next_ = entered;
    inTransition_ = true;
    fadeElapsed_ = 0.0f;
    fadeDuration_ = seconds;
}

AnimatorStateInfo Animator::InfoOf(const Playing& playing) const {
    AnimatorStateInfo info;
    if (!playing.state) {
        return info;
    }
    info.name = playing.state->name;
    info.shortNameHash = StringToHash(info.name);
    info.normalizedTime = playing.Normalized();
    info.length = playing.state->Length();
    info.loop = playing.state->loop;
    info.speed = playing.state->speed;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    return InfoOf(current_);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo() const {
    return inTransition_ ? InfoOf(next_) : AnimatorStateInfo{};
}

void Animator::Advance(Playing& playing, float deltaTime, std::vector<AnimationEvent>& passed) {
    const AnimatorState& state = *playing.state;
    // A state entered partway still has lastTime at 0. With a 2 s state entered at 0.5, the first
    // 0.1 s step must cover 1.0 to 1.1 s; counting from 0 would call the events it skipped.
    const float from = playing.fresh ? playing.time : playing.lastTime;
    playing.time += deltaTime * state.speed;
    const float length = state.Length();
    const auto collect = [&](const AnimationEvent& e) { passed.push_back(e); };
    ForEachEventPassed(state.events, length, state.loop, from, playing.time, playing.fresh,
                       collect);
    if (state.motion) {
        ForEachEventPassed(state.motion->events(), length, state.loop, from, playing.time,
                           playing.fresh, collect);
    }
    playing.lastTime = playing.time;
    playing.fresh = false;
}

bool Animator::Ready(const AnimatorTransition& transition) const {
    if (transition.conditions.empty() && !transition.hasExitTime) {
        return false;
    }
    if (transition.hasExitTime) {
        const float to = current_.Normalized();
        const float from = exitFrom_;
        if (current_.state->loop) {
            // The exit fraction of any pass crossed in this step.
            const float fraction = transition.exitTime - std::floor(transition.exitTime);
            // The latest crossing at or before the end of the step. With exitTime 0.75 and a step
            // from 1.7 to 1.8, floor(1.05) + 0.75 is 1.75, inside the step. The start is excluded,
            // so a crossing that ended one step does not count again in the next.
            const float crossing = std::floor(to - fraction) + fraction;
            if (!(crossing > from && crossing <= to)) {
                return false;
            }
        } else if (to < transition.exitTime) {
            return false;
        }
    }
    for (const AnimatorCondition& condition : transition.conditions) {
        const Parameter* p = nullptr;
        const int hash = StringToHash(condition.parameter);
        for (const Parameter& candidate : parameters_) {
            if (candidate.hash == hash) {
                p = &candidate;
            }
        }
        if (!p) {
            // An unknown parameter blocks the transition, with no warning from here.
            return false;
        }
        const float value = p->type == Type::Int ? static_cast<float>(p->intValue) : p->floatValue;
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If:
                holds = p->boolValue;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !p->boolValue;
                break;
            case AnimatorConditionMode::Greater:
                holds = value > condition.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = value < condition.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = value == condition.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = value != condition.threshold;
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

void Animator::Take(const AnimatorTransition& transition) {
    const AnimatorState* to = controller_->FindState(transition.to);
    if (!to) {
        Warn("transition to unknown state '" + transition.to + "'");
        // Returns before the triggers are cleared, so they stay set.
        return;
    }
    for (const AnimatorCondition& condition : transition.conditions) {
        const int hash = StringToHash(condition.parameter);
        for (Parameter& p : parameters_) {
            if (p.hash == hash && p.type == Type::Trigger) {
                p.boolValue = false;  // a trigger is used up by the transition that tests it
            }
        }
    }
    // Worked out before StartFade, which may replace current_: a duration of 0.25 on a 2 s source
    // is 0.5 s when not fixed.
    const float seconds = transition.hasFixedDuration
                              ? transition.duration
                              : transition.duration * current_.state->Length();
    StartFade(*to, seconds, transition.offset);
}

void Animator::Evaluate(float deltaTime) {
    if (!controller_ || !current_.state) {
        EvaluateRig();  // no pose of its own: the rig still acts on the object as it stands
        return;
    }
    // A negative or non-finite frame time counts as 0, but a negative speed gets through and plays
    // backwards. Advance multiplies by the state's own speed on top; the fade below uses this step
    // alone.
    const float step = std::isfinite(deltaTime) ? std::max(0.0f, deltaTime) * speed : 0.0f;
    std::vector<AnimationEvent> passed;
    const float length = current_.state->Length();
    // Has to be read before Advance overwrites lastTime and fresh; Ready needs it for the exit
    // time of looping states.
    exitFrom_ =
        length > 0.0f ? (current_.fresh ? current_.time : current_.lastTime) / length : 0.0f;
    Advance(current_, step, passed);
    // No transition is looked for during a fade, not even in the step that ends it; a trigger set
    // meanwhile waits for a later step.
    if (inTransition_) {
        Advance(next_, step, passed);
        fadeElapsed_ += step;
        // A 0.25 s fade in 0.1 s steps ends on the third. next_ moves over with its times, so the
        // state plays on from where it was.
        if (fadeElapsed_ >= fadeDuration_) {
            current_ = next_;
            next_ = {};
            inTransition_ = false;
        }
    } else {
        const AnimatorState* before = current_.state;
        for (const AnimatorTransition& transition : controller_->transitions()) {
            if (!transition.from.empty()) {
                continue;
            }
            if (transition.to == before->name && !transition.canTransitionToSelf) {
                continue;
            }
            if (Ready(transition)) {
                Take(transition);
                break;
            }
        }
        // The state's own transitions get their turn only if the any-state pass neither changed
        // the state nor began a fade.
        if (current_.state == before && !inTransition_) {
            for (const AnimatorTransition& transition : controller_->transitions()) {
                if (transition.from == before->name && Ready(transition)) {
                    Take(transition);
                    break;
                }
            }
        }
    }
    WritePose();
    // Handlers run last, from a local list of copies, so they see the pose of this step and may
    // call Play or SetController without upsetting it; the result shows at the next Evaluate.
    for (const AnimationEvent& event : passed) {
        events_.Dispatch(event);
    }
}

void Animator::WritePose() {
    ClipMixer mixer(gameObject());
    // 0.1 s into a 0.25 s fade gives 0.4, so the weights are 0.6 and 0.4. A fade begun in this
    // step gives 0, so the entered state first shows in a later one.
    const float fade = inTransition_ && fadeDuration_ > 0.0f
                           ? std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f)
                           : 0.0f;
    const auto add = [&](const Playing& playing, float weight) {
        if (!playing.state) {
            return;
        }
        const AnimatorState& state = *playing.state;
        if (state.motion) {
            const AnimationClip& clip = *state.motion;
            const float length = clip.length();
            // Playing time is unwrapped, so it is brought into the clip here: 2.5 s in a 2 s clip
            // reads 0.5 s when looping and holds the end at 2 s when not.
            const float time = state.loop ? Mathf::Repeat(playing.time, length)
                                          : std::clamp(playing.time, 0.0f, length);
            mixer.Add(clip, time, weight);
            return;
        }
        if (!state.blendTree) {
            return;
        }
        // The children play in step: each at the state's normalised time over its own length.
        const float length = state.Length();
        // In a 2 s looping state, 3 s is 1.5, wrapped to 0.5; a child clip of 0.8 s is then read
        // at 0.4 s.
        float normalized = length > 0.0f ? playing.time / length : 0.0f;
        normalized =
            state.loop ? Mathf::Repeat(normalized, 1.0f) : std::clamp(normalized, 0.0f, 1.0f);
        const auto read = [this](const std::string& name) {
            const Parameter* p = Find(StringToHash(name), name, Type::Float);
            return p ? p->floatValue : 0.0f;
        };
        state.blendTree->ForEachClip(weight, read, [&](const AnimationClip& clip, float share) {
            mixer.Add(clip, normalized * clip.length(), share);
        });
    };
    add(current_, 1.0f - fade);
    if (inTransition_) {
        add(next_, fade);
    }
    mixer.Apply();
    // After Apply, so that the rig works on the pose just written.
    EvaluateRig();
}

void Animator::EvaluateRig() {
    if (RigBuilder* rig = gameObject().GetComponent<RigBuilder>(); rig && rig->enabled()) {
        rig->Evaluate();
    }
}

// LateUpdate and FixedUpdate test the same mode with opposite results, so just one of them
// advances the animator; running both would count time twice.
void Animator::LateUpdate() {
    if (updateMode == AnimatorUpdateMode::AnimatePhysics) {
        return;
    }
    Evaluate(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                            : Time::deltaTime());
}

void Animator::FixedUpdate() {
    if (updateMode == AnimatorUpdateMode::AnimatePhysics) {
        Evaluate(Time::deltaTime());
    }
}

}  // namespace engine
