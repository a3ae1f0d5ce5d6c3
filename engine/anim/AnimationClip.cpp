/*
 * Holds a clip's curve bindings and its time-sorted events, and does the time arithmetic for
 * playing them. WrapTime folds a running play time into the clip for sampling curves, while
 * ForEachEventPassed takes the unwrapped times, since it needs to know how many passes a span
 * covers. The length that WrapTime uses is worked out anew on each call unless one was set, so
 * adding or replacing a curve can change how time wraps.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// A frame that spans more passes of a looping clip than this is a stall or a tiny clip; the
// events of the passes beyond it are dropped rather than looped through for ever.
constexpr long kMaxPassesPerSpan = 10000;

}  // namespace

AnimationClip::AnimationClip(std::string name, WrapMode wrapMode)
    : name_(std::move(name)), wrapMode_(wrapMode) {}

float AnimationClip::length() const {
    // A negative value means that no length was set; an explicit 0 counts as set and gives a clip
    // of no length.
    if (explicitLength_ >= 0.0f) {
        return explicitLength_;
    }
    float last = 0.0f;
    for (const CurveBinding& binding : bindings_) {
        // A curve without keys is skipped because back() on an empty list is undefined.
        if (binding.curve.length() > 0) {
            last = std::max(last, binding.curve.keys().back().time);
        }
    }
    return last;
}

void AnimationClip::SetLength(float seconds) {
    // Negative and non-finite input becomes 0, never the negative "not set" value, so after any
    // call the length no longer follows the curves.
    explicitLength_ = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
}

void AnimationClip::SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve) {
    for (CurveBinding& binding : bindings_) {
        // Float bindings are excluded because they all share one property value and are told apart
        // by name; a match on path alone could overwrite an unrelated one.
        if (binding.path == path && binding.property == property &&
            property != AnimatedProperty::Float) {
            binding.curve = std::move(curve);
            return;
        }
    }
    bindings_.push_back({std::move(path), property, std::move(curve), {}, {}});
}

void AnimationClip::SetFloatCurve(std::string path, std::string name, AnimationCurve curve,
                                  AnimatedFloatSetter setter) {
    for (CurveBinding& binding : bindings_) {
        if (binding.property == AnimatedProperty::Float && binding.path == path &&
            binding.floatName == name) {
            binding.curve = std::move(curve);
            binding.setter = std::move(setter);
            return;
        }
    }
    bindings_.push_back({std::move(path), AnimatedProperty::Float, std::move(curve),
                         std::move(name), std::move(setter)});
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound finds the place after all equal times: adding 0.5 to events at 0, 0.5 and 1
    // inserts at index 2, behind the existing 0.5.
    const auto at =
        std::upper_bound(events_.begin(), events_.end(), event.time,
                         [](float time, const AnimationEvent& other) { return time < other.time; });
    events_.insert(at, std::move(event));
}

void AnimationClip::AddEvent(float time, std::string functionName) {
    AnimationEvent event;
    event.time = time;
    event.functionName = std::move(functionName);
    AddEvent(std::move(event));
}

float AnimationClip::WrapTime(float time) const {
    const float len = length();
    // Leaving early keeps a zero length out of the wrapping below and stops NaN or infinity from
    // reaching the curves.
    if (len <= 0.0f || !std::isfinite(time)) {
        return 0.0f;
    }
    // With a length of 2, a time of 3.5 becomes 1.5 for Loop, 0.5 for PingPong (on its way back)
    // and 2 for the other modes.
    switch (wrapMode_) {
        case WrapMode::Loop:
            return Mathf::Repeat(time, len);
        case WrapMode::PingPong:
            return Mathf::PingPong(time, len);
        case WrapMode::Once:
        case WrapMode::ClampForever:
            break;
    }
    return std::clamp(time, 0.0f, len);
}

void ForEachEventPassed(const std::vector<AnimationEvent>& events, float length, bool looping,
                        float from, float to, bool includeFrom,
                        const std::function<void(const AnimationEvent&)>& visit) {
    // Written as a negation so that a NaN at either end also returns here; a span running
    // backwards visits nothing.
    if (events.empty() || !(to >= from)) {
        return;
    }
    const auto inSpan = [&](float time) {
        // The start is left out so that back-to-back spans visit an event on their shared boundary
        // once. includeFrom is for a span with none before it, where an event at time 0 would
        // otherwise be missed.
        return (time > from || (includeFrom && time == from)) && time <= to;
    };
    if (!looping || !(length > 0.0f)) {
        for (const AnimationEvent& event : events) {
            if (inSpan(event.time)) {
                visit(event);
            }
        }
        return;
    }
    // With a length of 1 and a span from 0.8 to 2.5, passes 0 to 2 are checked: an event at 0.1 is
    // visited at 1.1 and 2.1, but not at 0.1.
    const long first = static_cast<long>(std::floor(from / length));
    const long last =
        std::min(static_cast<long>(std::floor(to / length)), first + kMaxPassesPerSpan);
    for (long pass = first; pass <= last; ++pass) {
        const float base = static_cast<float>(pass) * length;
        for (const AnimationEvent& event : events) {
            // An event exactly at the length is kept; it falls at the same moment as time 0 of the
            // next pass.
            if (event.time > length) {
                continue;  // past the end of a looping clip: never reached
            }
            if (inSpan(base + event.time)) {
                visit(event);
            }
        }
    }
}

}  // namespace engine
