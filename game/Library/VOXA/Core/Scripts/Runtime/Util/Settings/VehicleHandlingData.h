#pragma once
// The kit vehicle's handling in one mode (grip or drift): steering angle over speed, steering
// speed, angular drag and the wheels' friction curves.
#include "engine/core/Json.h"
#include "engine/math/AnimationCurve.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"

namespace VOXA {

struct WheelFriction {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
};

struct VehicleHandlingData : DataAsset {
    // Steer angle in degrees over speed in km/h.
    engine::AnimationCurve steeringCurve{engine::Keyframe{0.0f, 40.0f, 0.0f, 0.0f},
                                         engine::Keyframe{200.0f, 5.0f, 0.0f, 0.0f}};
    float steeringSpeed = 180.0f;
    float angularDrag = 5.0f;
    WheelFriction forwardFriction;
    WheelFriction sidewaysFriction;
};

void ReadFrom(const engine::Json& json, WheelFriction& friction);
void ReadFrom(const engine::Json& json, VehicleHandlingData& handling);

}  // namespace VOXA
