/*
 * Evaluates and edits a curve held as a time-sorted list of keys. Evaluate handles times outside
 * the keys, finds the surrounding pair by binary search and hands it to EvaluateSegment, which
 * picks a step, a Hermite spline or a weighted Bezier. The search relies on the sort order, so
 * SetKeys sorts and AddKey and MoveKey insert at the right place. Tangents are stored, not derived
 * on reading: moving or removing a key leaves its neighbours' tangents as they were until
 * SmoothTangents or AutoTangents is called.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <iterator>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// At 1/3 on both sides the Bezier's time runs evenly and the curve equals the Hermite one, so an
// unweighted side keeps its usual shape.
constexpr float kDefaultWeight = 1.0f / 3.0f;

// WeightedMode is used as bit flags: In is 1, Out is 2, and Both is 3, which sets both bits.
bool HasIn(WeightedMode mode) {
    return (static_cast<int>(mode) & 1) != 0;
}
bool HasOut(WeightedMode mode) {
    return (static_cast<int>(mode) & 2) != 0;
}

bool EarlierTime(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

// The tangents are slopes per time unit, so they are scaled by dt to suit s, which runs 0..1. With
// flat keys (0, 0) and (2, 4), time 0.5 gives s = 0.25, h01 = 0.15625 and a value of 0.625.
float Hermite(const Keyframe& k0, const Keyframe& k1, float time) {
    const float dt = k1.time - k0.time;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

float Bernstein(float p0, float p1, float p2, float p3, float u) {
    const float v = 1.0f - u;
    return v * v * v * p0 + 3.0f * v * v * u * p1 + 3.0f * v * u * u * p2 + u * u * u * p3;
}

// The Bezier's time handles (normalised to the segment) are x1 = outWeight, x2 = 1 - inWeight.
// With both weights in 0..1 x(u) never decreases, so x(u) = s has one root in 0..1; Newton's
// method guarded by bisection finds it in a few steps.
float SolveBezierParameter(float x1, float x2, float s) {
    float lo = 0.0f;
    float hi = 1.0f;
    float u = s;
    // The cap ends the loop even if float rounding keeps the error above the tolerance; u is then
    // the latest estimate.
    for (int i = 0; i < 32; ++i) {
        const float error = Bernstein(0.0f, x1, x2, 1.0f, u) - s;
        if (std::fabs(error) < 1e-7f) {
            break;
        }
        // x(u) rises with u, so a positive error means the root lies below u. The bracket lo..hi
        // shrinks on every pass.
        if (error > 0.0f) {
            hi = u;
        } else {
            lo = u;
        }
        const float v = 1.0f - u;
        const float slope = 3.0f * (v * v * x1 + 2.0f * v * u * (x2 - x1) + u * u * (1.0f - x2));
        // On a nearly flat slope the Newton step would shoot far off, so next is set outside the
        // bracket to force the bisection below.
        float next = slope > 1e-6f ? u - error / slope : lo - 1.0f;
        // Written as a negation so that a NaN step also falls back to the midpoint.
        if (!(next > lo && next < hi)) {
            next = 0.5f * (lo + hi);
        }
        u = next;
    }
    return u;
}

float WeightedBezier(const Keyframe& k0, const Keyframe& k1, float outWeight, float inWeight,
                     float time) {
    const float dt = k1.time - k0.time;
    const float s = (time - k0.time) / dt;
    // Time is not linear in u once weights differ from 1/3, so u is solved from the time first and
    // then used for the value.
    const float u = SolveBezierParameter(outWeight, 1.0f - inWeight, s);
    // Each handle lies on its key's tangent line: value 0, slope 2, dt 3 and weight 0.5 put y1 at
    // 3.
    const float y1 = k0.value + outWeight * dt * k0.outTangent;
    const float y2 = k1.value - inWeight * dt * k1.inTangent;
    return Bernstein(k0.value, y1, y2, k1.value, u);
}

// k0.time <= time < k1.time, so the segment has a positive length.
float EvaluateSegment(const Keyframe& k0, const Keyframe& k1, float time) {
    // One non-finite tangent facing the segment is enough for a step, and it must be caught before
    // the spline arithmetic, where infinity times zero gives NaN.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) {
        return k0.value;
    }
    // Only the sides facing this segment count: the out side of k0 and the in side of k1.
    const bool outWeighted = HasOut(k0.weightedMode);
    const bool inWeighted = HasIn(k1.weightedMode);
    if (!outWeighted && !inWeighted) {
        return Hermite(k0, k1, time);
    }
    // Weights outside 0..1 would fold the curve back in time; clamp them.
    const float outWeight = outWeighted ? Mathf::Clamp01(k0.outWeight) : kDefaultWeight;
    const float inWeight = inWeighted ? Mathf::Clamp01(k1.inWeight) : kDefaultWeight;
    return WeightedBezier(k0, k1, outWeight, inWeight, time);
}

// Keys at the same time give 0 instead of a division by zero.
float Slope(const Keyframe& a, const Keyframe& b) {
    const float dt = b.time - a.time;
    return dt > 0.0f ? (b.value - a.value) / dt : 0.0f;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    const float dt = timeEnd - timeStart;
    // Swapped ends work too: the slope comes out the same and the constructor sorts the keys.
    // Equal times give slope 0.
    const float slope = dt != 0.0f ? (valueEnd - valueStart) / dt : 0.0f;
    return AnimationCurve{{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve{{timeStart, value}, {timeEnd, value}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
    // The flat ends come from Keyframe's default tangents of 0.
    return AnimationCurve{{timeStart, valueStart}, {timeEnd, valueEnd}};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    // NaN fails every comparison below and would index past the last key.
    if (keys_.size() == 1 || std::isnan(time) || time <= keys_.front().time) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // Finds the first key strictly after time; the checks above guarantee one on each side. With
    // keys at 0, 1, 1 and 2, time 1 starts from the second key at 1, so the jump has already
    // happened.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    return EvaluateSegment(*std::prev(next), *next, time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierTime);
    if (at != keys_.end() && at->time == key.time) {
        return -1;
    }
    // Insert first: it may reallocate, so begin() is read afterwards.
    const auto inserted = keys_.insert(at, key);
    return static_cast<int>(inserted - keys_.begin());
}

int AnimationCurve::AddKey(float time, float value) {
    const int index = AddKey(Keyframe{time, value});
    // Only the new key is smoothed; its neighbours keep their tangents.
    if (index >= 0) {
        SmoothTangents(index, 0.0f);
    }
    return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    assert(ValidIndex(index));
    if (!ValidIndex(index)) {
        return -1;
    }
    Keyframe moved = key;
    const float oldTime = keys_[index].time;
    // Erased before the search for a clash, so the key cannot collide with its own old time.
    keys_.erase(keys_.begin() + index);
    const bool taken = std::any_of(keys_.begin(), keys_.end(),
                                   [&](const Keyframe& k) { return k.time == moved.time; });
    // Only the time is refused; the new value and tangents still apply. With keys at 0, 1 and 2,
    // moving key 0 to 1.5 returns index 1, while moving it to 2 leaves it at time 0 and returns 0.
    if (taken) {
        moved.time = oldTime;
    }
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), moved, EarlierTime);
    const auto inserted = keys_.insert(at, moved);
    return static_cast<int>(inserted - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    assert(ValidIndex(index));
    if (ValidIndex(index)) {
        keys_.erase(keys_.begin() + index);
    }
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    // The stable sort keeps keys of equal time in the given order, which decides the direction of
    // a jump. Unlike AddKey, this accepts such duplicates.
    std::stable_sort(keys_.begin(), keys_.end(), EarlierTime);
}

const Keyframe& AnimationCurve::operator[](int index) const {
    // The caller must pass a valid index: with asserts compiled out there is no fallback value
    // here.
    assert(ValidIndex(index));
    return keys_[static_cast<std::size_t>(index)];
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    assert(ValidIndex(index));
    if (!ValidIndex(index)) {
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    Keyframe& key = keys_[i];
    const bool hasPrevious = i > 0;
    const bool hasNext = i + 1 < keys_.size();
    float tangent = 0.0f;
    if (hasPrevious && hasNext) {
        const float w = Mathf::Clamp(weight, -1.0f, 1.0f);
        // With slopes 1 before and 3 after the key, weight 0 gives 2, +1 gives 1 and -1 gives 3.
        // End keys ignore the weight and take their one slope; a lone key gets 0.
        tangent = 0.5f * (1.0f + w) * Slope(keys_[i - 1], key) +
                  0.5f * (1.0f - w) * Slope(key, keys_[i + 1]);
    } else if (hasPrevious) {
        tangent = Slope(keys_[i - 1], key);
    } else if (hasNext) {
        tangent = Slope(key, keys_[i + 1]);
    }
    key.inTangent = tangent;
    key.outTangent = tangent;
}

void AnimationCurve::AutoTangents() {
    std::vector<float> tangents(keys_.size(), 0.0f);
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        const bool hasPrevious = i > 0;
        const bool hasNext = i + 1 < keys_.size();
        if (hasPrevious && hasNext) {
            const float in = Slope(keys_[i - 1], keys_[i]);
            const float out = Slope(keys_[i], keys_[i + 1]);
            // Slopes of opposite sign, or a flat side, leave the tangent at 0, which makes peaks
            // and valleys flat.
            if (in * out > 0.0f) {
                // Within 3x the gentler slope a Hermite segment stays monotonic (Fritsch-Carlson).
                const float limit = 3.0f * std::min(std::fabs(in), std::fabs(out));
                // Slopes 1 and 9 average 5 but are limited to 3. The sign is put back from the
                // incoming slope, which the outgoing one shares here.
                tangents[i] = std::copysign(std::min(std::fabs(0.5f * (in + out)), limit), in);
            }
        } else if (hasPrevious) {
            tangents[i] = Slope(keys_[i - 1], keys_[i]);
        } else if (hasNext) {
            tangents[i] = Slope(keys_[i], keys_[i + 1]);
        }
    }
    // Weights and weightedMode are left alone.
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        keys_[i].inTangent = tangents[i];
        keys_[i].outTangent = tangents[i];
    }
}

bool AnimationCurve::ValidIndex(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < keys_.size();
}

}  // namespace engine
