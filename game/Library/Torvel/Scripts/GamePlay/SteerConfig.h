#pragma once
// Steering and driver-aid tuning of a car controller: lock and its limit by speed, steering
// speeds, drift help, yaw help curves, anti-lock and traction control strengths.
#include "engine/core/Json.h"
#include "engine/math/AnimationCurve.h"

namespace Mek {

struct SteerConfig {
    float MaxSteerAngle = 25.0f;
    bool EnableSteerLimit = true;
    engine::AnimationCurve SteerLimitCurve;
    engine::AnimationCurve SteerChangeSpeedToVelocity;
    engine::AnimationCurve SteerChangeSpeedFromVelocity;
    float MaxVelocityAngleForHelp = 120.0f;
    float MinSpeedForHelp = 1.5f;
    float HelpDriftIntensity = 0.8f;
    engine::AnimationCurve HandBrakeAngularHelpCurve;
    engine::AnimationCurve DriftResistanceCurve;
    float MaxSpeedForMaxAngularHelp = 20.0f;
    float DriftLimitAngle = 0.0f;
    float ABS = 0.0f;
    float TCS = 0.0f;
};

void ReadFrom(const engine::Json& json, SteerConfig& config);

}  // namespace Mek
