#include "engine/physics/WheelFrictionCurve.h"

#include <cmath>

namespace engine {

void WheelFrictionCurve::Evaluate(float slip, float& value, float& slope) const {
    const float s = std::fabs(slip);
    // Degenerate settings collapse to a step at the extremum rather than dividing by zero.
    const float extremum = extremumSlip > 1e-6f ? extremumSlip : 1e-6f;
    if (s < extremum) {
        // Rises with slope 2 * value / slip at zero and flattens out at the extremum.
        const float u = s / extremum;
        value = extremumValue * u * (2.0f - u);
        slope = 2.0f * extremumValue * (1.0f - u) / extremum;
        return;
    }
    const float span = asymptoteSlip - extremum;
    if (span > 1e-6f && s < asymptoteSlip) {
        const float u = (s - extremum) / span;
        value = extremumValue + (asymptoteValue - extremumValue) * u * u * (3.0f - 2.0f * u);
        slope = (asymptoteValue - extremumValue) * 6.0f * u * (1.0f - u) / span;
        return;
    }
    value = asymptoteValue;
    slope = 0.0f;
}

float WheelFrictionCurve::Evaluate(float slip) const {
    float value = 0.0f;
    float slope = 0.0f;
    Evaluate(slip, value, slope);
    return value;
}

}  // namespace engine
