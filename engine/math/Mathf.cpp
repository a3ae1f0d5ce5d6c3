/*
 * Implements the scalar helpers on a small core. Repeat does the wrapping for PingPong and
 * DeltaAngle, and the other angle functions add DeltaAngle's shortest turn to the current angle,
 * so their results can leave 0..360. The float-to-int functions round first and then pass through
 * SaturateToInt. SmoothDamp changes the caller's velocity, which has to be kept and passed back on
 * the next call.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine::Mathf {
namespace {

// Float-to-int conversion outside the int range is undefined behaviour in C++, so clamp first.
int SaturateToInt(float integral) {
    // NaN fails both range tests below and would reach the cast, so it is handled first.
    if (std::isnan(integral)) {
        return 0;
    }
    // INT_MAX has no exact float; 2^31 is the nearest, and the largest float below it, 2147483520,
    // still fits.
    if (integral >= 2147483648.0f) {
        return INT_MAX;
    }
    if (integral <= -2147483648.0f) {
        return INT_MIN;
    }
    return static_cast<int>(integral);
}

}  // namespace

float Clamp(float value, float min, float max) {
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

int Clamp(int value, int min, int max) {
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float InverseLerp(float a, float b, float value) {
    if (a == b) {
        return 0.0f;
    }
    return Clamp01((value - a) / (b - a));
}

float Repeat(float t, float length) {
    if (!(length > 0.0f)) {
        return 0.0f;
    }
    // Using floor rather than fmod makes negatives wrap upwards: Repeat(-30, 360) is -30 + 360 =
    // 330.
    const float wrapped = t - std::floor(t / length) * length;
    // Rounding can land exactly on length for tiny negative t; keep the half-open range.
    return wrapped >= length ? 0.0f : std::max(wrapped, 0.0f);
}

float PingPong(float t, float length) {
    if (!(length > 0.0f)) {
        return 0.0f;
    }
    return length - std::fabs(Repeat(t, length * 2.0f) - length);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20; exactly 180 stays positive.
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Within reach the caller's target comes back unchanged; otherwise the step heads for current
    // + delta. From 350 to 10, a step of 30 returns 10 and a step of 5 returns 355.
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    return MoveTowards(current, current + delta, maxDelta);
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    // With no time passing nothing may move; the overshoot guard below would also divide by 0.
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    // Polynomial fit of exp(-omega * dt), accurate and cheap for the step sizes games use.
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    // The speed limit works by shortening the distance the spring sees, so a far target is
    // replaced by clampedTarget for this step.
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float clampedTarget = current - change;

    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = clampedTarget + (change + temp) * decay;

    // This compares with the real target, not clampedTarget. Once output has passed it, the value
    // snaps there and velocity is cleared so that the next call starts at rest.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed, float deltaTime) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime,
                      maxSpeed, deltaTime);
}

bool Approximately(float a, float b) {
    // The floor keeps the tolerance above 0, so two zeros pass the strict comparison.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

float RoundToEven(float value) {
    const float lower = std::floor(value);
    const float fraction = value - lower;  // exact for floats
    if (fraction > 0.5f) {
        return lower + 1.0f;
    }
    if (fraction < 0.5f) {
        return lower;
    }
    // Exact halves land here: 3.5 has lower 3, which is odd, and gives 4. NaN and infinities also
    // arrive, as their fraction is NaN, and come out unchanged.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

float RoundHalfUp(float value) {
    // floor(value + 0.5) would round 0.49999997 up, because the sum itself rounds to 1.
    const float lower = std::floor(value);
    return value - lower >= 0.5f ? lower + 1.0f : lower;
}

float RoundHalfAwayFromZero(float value) {
    return std::round(value);
}

int FloorToInt(float value) {
    return SaturateToInt(std::floor(value));
}
int CeilToInt(float value) {
    return SaturateToInt(std::ceil(value));
}
int RoundToInt(float value) {
    return SaturateToInt(RoundToEven(value));
}

}  // namespace engine::Mathf
