#pragma once
// Engine tuning of a car controller: torque curve, revolution limits and follow rates, rev
// limiter, turbo, nitro and the automatic gearbox's shift points. Member initialisers are the
// package defaults; a bike set-up file overrides what it names.
#include "engine/core/Json.h"
#include "engine/math/AnimationCurve.h"

namespace Mek {

struct EngineConfig {
    float MaxMotorTorque = 150.0f;
    // Torque factor by RPM / 1000.
    engine::AnimationCurve MotorTorqueFromRpmCurve;
    float MaxRPM = 7000.0f;
    float MinRPM = 700.0f;
    float RPMEngineToRPMWheelsFast = 15.0f;
    float RPMEngineToRPMWheelsSlow = 4.0f;
    // Top speed in m/s; 0 = none.
    float SpeedLimit = 0.0f;
    float CutOffRPM = 6800.0f;
    float TargetCutOffRPM = 6400.0f;
    float CutOffTime = 0.1f;
    bool EnableTurbo = false;
    float TurboIncreaseSpeed = 3.0f;
    float TurboDecreaseSpeed = 10.0f;
    float TurboAdditionalTorque = 0.2f;
    bool EnableBoost = false;
    float BoostAmount = 2.0f;
    float BoostAdditionalPower = 1.0f;
    bool BoostRefill = true;
    float BoostRefillTime = 5.0f;
    float ProbabilityBackfire = 0.2f;
    float RPMToNextGear = 6500.0f;
    float RPMToPrevGearDiff = 500.0f;
};

void ReadFrom(const engine::Json& json, EngineConfig& config);

}  // namespace Mek
