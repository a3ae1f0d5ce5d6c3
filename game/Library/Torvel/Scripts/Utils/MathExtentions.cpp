/*
 * Scalar helpers in which the byte packers clamp first, so input outside the range saturates
 * instead of wrapping. The two packings are not interchangeable: one spreads 0 to 1 over 255
 * steps, the other puts zero at byte 128 with steps of 1/128.
 */
#include "game/Library/Torvel/Scripts/Utils/MathExtentions.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Mek::MathExtentions {

int ToInt(float value) {
    return engine::Mathf::RoundToInt(value);
}

float Abs(float value) {
    return std::fabs(value);
}

int Abs(int value) {
    return value < 0 ? -value : value;
}

float Clamp(float value, float min, float max) {
    return engine::Mathf::Clamp(value, min, max);
}

float Clamp(float value) {
    return engine::Mathf::Clamp01(value);
}

float AbsClamp(float value) {
    return std::min(std::fabs(value), 1.0f);
}

float AbsClamp(float value, float min, float max) {
    return engine::Mathf::Clamp(std::fabs(value), min, max);
}

int Repeat(int value, int min, int max) {
    if (max < min) {
        return min;
    }
    // The remainder takes the sign of the value, hence the second span: -1 in 0..3 gives -1, then
    // 3.
    const int span = max - min + 1;
    // Modular arithmetic gives the same answer as repeated adding or subtracting.
    const int offset = ((value - min) % span + span) % span;
    return min + offset;
}

float Repeat(float value, float min, float max) {
    // Written as a negation so that a NaN bound also answers min.
    if (!(max > min)) {
        return min;
    }
    const float span = max - min;
    float offset = std::fmod(value - min, span);
    if (offset < 0.0f) {
        offset += span;
    }
    // Adding the span to a tiny negative offset can round up to the span itself, which would
    // return the excluded max.
    if (offset >= span) {
        offset = 0.0f;
    }
    return min + offset;
}

std::uint8_t ToByte01(float value) {
    return static_cast<std::uint8_t>(engine::Mathf::RoundToEven(Clamp(value) * 255.0f));
}

float ToFloat01(std::uint8_t value) {
    return static_cast<float>(value) * 0.00392157f;
}

std::uint8_t ToByte(float value) {
    // -1 gives 0, 0 gives 128, and 1 gives 256, which is capped at 255 and reads back as
    // 0.9921875.
    const float scaled = Clamp(value, -1.0f, 1.0f) * 128.0f + 128.0f;
    return static_cast<std::uint8_t>(std::min(static_cast<int>(scaled), 255));
}

float ToFloat(std::uint8_t value) {
    return (static_cast<float>(value) - 128.0f) * 0.0078125f;
}

}  // namespace Mek::MathExtentions
