#pragma once
// Bike tuning: lean angle by speed, roll rate by lean error, wheel shift in a lean, the
// centre-of-mass fade for wheelies, in-air rates, the reverse crash speed and reverse crawl.
#include "engine/core/Json.h"
#include "engine/math/AnimationCurve.h"

namespace Mek {

struct BikeConfig {
    // Lean (degrees) at full steering, by speed (m/s).
    engine::AnimationCurve SpeedRollAngle;
    // Roll rate (rad/s) by lean error (degrees).
    engine::AnimationCurve RollAngualrLimit;
    float WheelOffsetInMaxRoll = 0.1f;
    float MaxHeightDiffWheelsForChangeCom = 1.0f;
    float MaxPitchAngularInAir = 2.0f;
    float MaxYawAngularInAir = 2.0f;
    float MaxReverseSpeedForCrash = 5.0f;
    float MaxSqrGForceForCrash = 100.0f;
    float TargetReverseSpeed = 3.0f;
};

void ReadFrom(const engine::Json& json, BikeConfig& config);

}  // namespace Mek
