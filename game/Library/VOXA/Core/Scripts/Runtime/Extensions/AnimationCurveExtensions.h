#pragma once
// Curve conveniences: straight segments between keys, and the largest key time and value.
#include "engine/math/AnimationCurve.h"

namespace VOXA::Extensions {

class AnimationCurveExtensions {
public:
    // Each key's in-tangent becomes the slope from the previous key (0 for the first) and its
    // out-tangent the slope to the next key (0 for the last).
    static void MakeLinear(engine::AnimationCurve& curve);
    // The largest key time, never below 0.
    static float GetMaxTime(const engine::AnimationCurve& curve);
    // The largest key value, never below 0.
    static float GetMaxValue(const engine::AnimationCurve& curve);
};

}  // namespace VOXA::Extensions
