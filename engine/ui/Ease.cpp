/*
 * Maps a fraction of time to a fraction of progress with pure functions that share no state. Most
 * families are written once as an "in" curve, from which Out and InOut derive the other two by
 * mirroring. EvaluateEase clamps the time and settles both end points before it picks a curve, so
 * the helpers only have to be right in between.
 */
#include "engine/ui/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
// The usual back overshoot (about 10 %) and its in-out form.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of the same steepness, each shifted to its own low point and raised. Since n is d
// squared, the first reaches 1 at t = 1/2.75, about 0.364; the later ones dip to 0.75, 0.9375 and
// 0.984375 and return to 1, so the pieces join without a jump.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Plays the curve at double speed and half height, then its mirror image about the middle. For
// InCirc at 0.75 that is 1 - InCirc(0.5) * 0.5, about 0.933.
float InOut(float t, float (*in)(float)) {
    return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}

float InPower(float t, int power) {
    float result = 1.0f;
    for (int i = 0; i < power; ++i) {
        result *= t;
    }
    return result;
}

float InSine(float t) {
    return 1.0f - std::cos(t * kPi * 0.5f);
}
// The power alone would give 2^-10, about 0.001, at t = 0, hence the explicit zero.
float InExpo(float t) {
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
}
// The max keeps a t slightly past 1 from giving the square root a negative number, and so NaN.
float InCirc(float t) {
    return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
}
// Negative at first, which is the pull back: t = 0.5 gives about -0.088.
float InBack(float t) {
    return t * t * ((kBack + 1.0f) * t - kBack);
}
float InElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    // Period 0.3 of the duration, amplitude 1.
    constexpr float period = 0.3f;
    // The quarter-period shift puts the sine at -1 when t is 1, so the negated product ends on 1.
    return -std::pow(2.0f, 10.0f * (t - 1.0f)) *
           std::sin((t - 1.0f - period / 4.0f) * (2.0f * kPi) / period);
}
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

// Reverses both time and progress, so the end of the "in" curve becomes the start of this one.
float Out(float t, float (*in)(float)) {
    return 1.0f - in(1.0f - t);
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The end points are exact whatever rounding the formulas have.
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return InSine(t);
        case Ease::OutSine:
            return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return 1.0f - InPower(1.0f - t, 2);
        case Ease::InOutQuad:
            // The factor is 2^(power - 1), which makes the halves meet at 0.5: 2 * 0.25 here, then
            // 4 * 0.125 for the cubic, and 8 and 16 for the next two.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * InPower(1.0f - t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return 1.0f - InPower(1.0f - t, 3);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * InPower(t, 3) : 1.0f - 4.0f * InPower(1.0f - t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return 1.0f - InPower(1.0f - t, 4);
        case Ease::InOutQuart:
            return t < 0.5f ? 8.0f * InPower(t, 4) : 1.0f - 8.0f * InPower(1.0f - t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return 1.0f - InPower(1.0f - t, 5);
        case Ease::InOutQuint:
            return t < 0.5f ? 16.0f * InPower(t, 5) : 1.0f - 16.0f * InPower(1.0f - t, 5);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return Out(t, InExpo);
        case Ease::InOutExpo:
            return InOut(t, InExpo);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return Out(t, InCirc);
        case Ease::InOutCirc:
            return InOut(t, InCirc);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return Out(t, InBack);
        // Written out because it uses the larger kBackInOut; InOut would halve InBack's overshoot
        // along with its height.
        case Ease::InOutBack: {
            if (t < 0.5f) {
                const float u = t * 2.0f;
                return 0.5f * (u * u * ((kBackInOut + 1.0f) * u - kBackInOut));
            }
            // Here u runs from -1 to 0, and u = -1 gives 0.5, where the first half ends.
            const float u = t * 2.0f - 2.0f;
            return 0.5f * (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f);
        }
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return Out(t, InElastic);
        case Ease::InOutElastic:
            return InOut(t, InElastic);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, InBounce);
    }
    // Reached only by a value outside the enumerators, which then behaves as Linear.
    return t;
}

}  // namespace engine
