/*
 * Flattens vectors and eases values after a moving target, axis by axis for vectors, with no state
 * between calls.
 */
#include "game/Library/Torvel/Scripts/Utils/VectorExtentions.h"

#include <cmath>

namespace Mek::VectorExtentions {

engine::Vector3 ZeroHeight(const engine::Vector3& v) {
    return {v.x, 0.0f, v.z};
}

float SuperSmoothLerp(float current, float targetOld, float targetNow, float time, float speed) {
    const float k = speed * time;
    if (k == 0.0f) {
        return current;  // no time passed: nothing moves (and no division by zero)
    }
    // The steady lag behind an evenly moving target. With current 0, a target going from 0 to 1,
    // time 1 and speed 1, g is 1 and the result is exp(-1), about 0.37.
    const float g = (targetNow - targetOld) / k;
    return targetNow - g + (current - targetOld + g) * std::exp(-k);
}

engine::Vector3 SuperSmoothLerp(const engine::Vector3& current, const engine::Vector3& targetOld,
                                const engine::Vector3& targetNow, float time, float speed) {
    return {SuperSmoothLerp(current.x, targetOld.x, targetNow.x, time, speed),
            SuperSmoothLerp(current.y, targetOld.y, targetNow.y, time, speed),
            SuperSmoothLerp(current.z, targetOld.z, targetNow.z, time, speed)};
}

}  // namespace Mek::VectorExtentions
