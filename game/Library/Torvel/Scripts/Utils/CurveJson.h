#pragma once
// Curves in the package's JSON files: either [[time, value], ...] (smooth tangents that never
// overshoot the keys) or [{"time", "value", "inTangent", "outTangent"}, ...] as keyed.
#include "engine/core/Json.h"
#include "engine/math/AnimationCurve.h"

namespace Mek {

// False (curve unchanged) when the value is not such an array.
bool ReadCurve(const engine::Json& json, engine::AnimationCurve& curve);
engine::Json CurveToJson(const engine::AnimationCurve& curve);
// A member of `object` read as a curve; missing or broken keeps the curve.
engine::JsonRead ReadCurveInto(const engine::Json& object, std::string_view key,
                               engine::AnimationCurve& curve);

}  // namespace Mek
