#include "engine/camera/AxisState.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

void AxisState::Update(float deltaTime) {
    if (deltaTime > 0.0f && std::isfinite(inputAxisValue)) {
        value += inputAxisValue * maxSpeed * deltaTime;
    }
    value = Clamped(value);
}

float AxisState::Clamped(float raw) const {
    if (!std::isfinite(raw)) {
        return minValue <= 0.0f && maxValue >= 0.0f ? 0.0f : minValue;
    }
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    if (wrap && hi > lo) {
        // The range's ends name the same heading: keep the value in [lo, hi).
        return raw >= lo && raw <= hi ? raw : lo + Mathf::Repeat(raw - lo, hi - lo);
    }
    return std::clamp(raw, lo, hi);
}

}  // namespace engine
