/*
 * Turns values into gauge readings by linear interpolation and keeps the latest one in _reading.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/Gauge.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace VOXA {

float Gauge::Reading(float value, const engine::Vector2& minMaxValue,
                     const engine::Vector2& minMaxReading) {
    const float span = minMaxValue.y - minMaxValue.x;
    float t = 0.0f;
    if (span != 0.0f && !std::isnan(value)) {
        // With values 0 to 200 and readings 90 to -90, a value of 50 gives t 0.25 and reads 45.
        t = engine::Mathf::Clamp01((value - minMaxValue.x) / span);
    }
    return minMaxReading.x + (minMaxReading.y - minMaxReading.x) * t;
}

void Gauge::SetValue(float value) {
    _reading = Reading(value, minMaxValue, minMaxReading);
}

}  // namespace VOXA
