#pragma once
// Drift scoring tuning: when a slide counts as a drift, how points and the multiplier grow, and
// what ends a drift. The drift messages join with the drift work.
#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"

namespace VOXA {

struct DriftSettings : DataAsset {
    float minSpeed = 50.0f;
    float minAngle = 20.0f;
    float pointsPerSecond = 500.0f;
    float completeWaitTime = 2.0f;
    float failCollisionForce = 5.0f;
    float failSpeed = 10.0f;
    bool checkForValidDistance = true;
    float multiplierIncreaseRate = 3.0f;
    float multiplierDecreaseRate = 0.5f;
    float multiplierIncrementValue = 0.1f;
    float maxMultiplierValue = 10.0f;
};

void ReadFrom(const engine::Json& json, DriftSettings& settings);

}  // namespace VOXA
