#pragma once
// The kit vehicle's brakes: pedal and handbrake as brake torque per axle, and mass-independent
// braking and rolling-resistance pushes along the vehicle's length.
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleComponent.h"

namespace VOXA {

class Brake : public VehicleComponent {
public:
    void Update() override;

    float brakeTorque = 1000.0f;
    float handbrakeTorque = 2000.0f;
    float brakeForce = 10.0f;
    float decelerationForce = 5.0f;
};

}  // namespace VOXA
