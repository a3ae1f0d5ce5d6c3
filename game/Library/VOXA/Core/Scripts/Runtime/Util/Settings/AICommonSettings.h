#pragma once
// Tuning shared by every AI rider: obstacle sensing, boost, caution, and the stuck and reverse
// recovery.
#include "engine/core/Json.h"
#include "engine/math/Vector.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/LayerMaskSingle.h"

namespace VOXA {

struct AICommonSettings : DataAsset {
    LayerMask obstacleLayers = 0;
    float targetReachedDistance = 5.0f;
    float forwardSensorRange = 100.0f;
    float minBoostDistance = 100.0f;
    engine::Vector2 minMaxCautionAngle{10.0f, 90.0f};
    engine::Vector2 minMaxCautionDistance{10.0f, 100.0f};
    engine::Vector2 minMaxTravelResetDuration{5.0f, 10.0f};
    float stuckSpeed = 3.0f;
    float stuckReverseTime = 2.0f;
    float reverseDuration = 2.0f;
    int maxReverseAttempts = 3;
};

void ReadFrom(const engine::Json& json, AICommonSettings& settings);

}  // namespace VOXA
