#pragma once
// Drift scoring tuning: when a slide counts as a drift, how points and the multiplier grow, what
// ends a drift, and the messages shown as a drift's raw points pass their thresholds (taken in
// list order, so an ascending list shows each once per drift).
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"

namespace VOXA {

struct DriftMessage {
    std::string message;
    // Raw points (before the multiplier) from which the message shows.
    float points = 0.0f;
};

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
    std::vector<DriftMessage> messages;
};

void ReadFrom(const engine::Json& json, DriftMessage& message);
void ReadFrom(const engine::Json& json, DriftSettings& settings);

}  // namespace VOXA
