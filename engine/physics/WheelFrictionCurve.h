#pragma once
// A tyre's friction as a function of slip: from zero it rises to the extremum point, where its
// slope is zero, falls smoothly to the asymptote point and stays there. The value is a friction
// coefficient: force = value(|slip|) * stiffness * load, against the slip. Slip is in the same
// units as extremumSlip and asymptoteSlip (see WheelCollider for what slip measures).
namespace engine {

struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;

    // The curve's value at |slip| (stiffness not applied).
    float Evaluate(float slip) const;
    // The value and its slope d value / d |slip| at |slip|.
    void Evaluate(float slip, float& value, float& slope) const;
};

}  // namespace engine
