/*
 * Rewrites a curve's key tangents so that it runs straight between keys, and scans the keys for
 * their largest time or value. MakeLinear edits a copy of the keys and hands it back in a single
 * SetKeys call.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/AnimationCurveExtensions.h"

#include <algorithm>
#include <vector>

namespace VOXA::Extensions {
namespace {

float Slope(const engine::Keyframe& from, const engine::Keyframe& to) {
    const float span = to.time - from.time;
    // Two keys at the same time give slope 0 instead of a division by zero.
    return span != 0.0f ? (to.value - from.value) / span : 0.0f;
}

}  // namespace

void AnimationCurveExtensions::MakeLinear(engine::AnimationCurve& curve) {
    std::vector<engine::Keyframe> keys = curve.keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const engine::Keyframe& original = curve.keys()[i];
        keys[i].inTangent = i == 0 ? 0.0f : Slope(curve.keys()[i - 1], original);
        keys[i].outTangent = i + 1 == keys.size() ? 0.0f : Slope(original, curve.keys()[i + 1]);
    }
    curve.SetKeys(std::move(keys));
}

float AnimationCurveExtensions::GetMaxTime(const engine::AnimationCurve& curve) {
    // Starting from 0 also gives 0 for a curve without keys.
    float largest = 0.0f;
    for (const engine::Keyframe& key : curve.keys()) {
        largest = std::max(largest, key.time);
    }
    return largest;
}

float AnimationCurveExtensions::GetMaxValue(const engine::AnimationCurve& curve) {
    float largest = 0.0f;
    for (const engine::Keyframe& key : curve.keys()) {
        largest = std::max(largest, key.value);
    }
    return largest;
}

}  // namespace VOXA::Extensions
