#pragma once
// Vector helpers of the vehicle package: flattening and the smooth follow of a moving target.
#include "engine/math/Vector.h"

namespace Mek::VectorExtentions {

engine::Vector3 ZeroHeight(const engine::Vector3& v);
// Follows a target that moved from targetOld to targetNow over `time`, with rate `speed`.
float SuperSmoothLerp(float current, float targetOld, float targetNow, float time, float speed);
engine::Vector3 SuperSmoothLerp(const engine::Vector3& current, const engine::Vector3& targetOld,
                                const engine::Vector3& targetNow, float time, float speed);

}  // namespace Mek::VectorExtentions
