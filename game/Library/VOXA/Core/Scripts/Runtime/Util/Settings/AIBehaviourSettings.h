#pragma once
// One AI difficulty: how an AI rider looks ahead, how hard it works the controls, whether it
// boosts, avoids and recovers.
#include <memory>
#include <string>

#include "engine/core/Json.h"
#include "engine/math/AnimationCurve.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"

namespace VOXA {

struct AICommonSettings;

enum class TargetApproachAction { None = 0, SlowDown = 1, SlowDownAndStop = 2 };

struct AIBehaviourSettings : DataAsset {
    std::string displayName;
    std::string description;
    TargetApproachAction targetApproachAction = TargetApproachAction::None;
    // Look-ahead distance (m) over speed (km/h).
    engine::AnimationCurve lookAheadCurve =
        engine::AnimationCurve::Linear(0.0f, 5.0f, 100.0f, 20.0f);
    float nodeReachedDistance = 15.0f;
    float throttleSensitivity = 1.0f;
    float brakeSensitivity = 1.0f;
    float steerSensitivity = 0.5f;
    float speedOverride = -1.0f;
    bool canUseBoost = true;
    float cautiousSpeedFactor = 0.1f;
    float spinCautionAmount = 0.5f;
    bool canAvoid = true;
    bool keepWithinRouteWidth = true;
    float avoidImpactTime = 2.0f;
    float obstacleSlowDownDistance = 10.0f;
    bool canRecover = true;

    // A new behaviour with the defaults above.
    static std::shared_ptr<AIBehaviourSettings> CreateDefault();
    // The AI settings' common settings (none without them).
    static std::shared_ptr<AICommonSettings> commonSettings();
};

void ReadFrom(const engine::Json& json, AIBehaviourSettings& settings);

}  // namespace VOXA
