#pragma once
// XP needed to reach each level from 1 to 100 (the curve's time is the level): an eased rise
// from 0 at level 1 to 100000 at level 100.
#include "engine/core/Json.h"
#include "engine/math/AnimationCurve.h"

namespace VOXA {

struct XPCurve {
    engine::AnimationCurve curve{engine::Keyframe{1.0f, 0.0f, 0.0f, 0.0f},
                                 engine::Keyframe{100.0f, 100000.0f, 0.0f, 0.0f}};
};

void ReadFrom(const engine::Json& json, XPCurve& curve);

}  // namespace VOXA
