#pragma once
// A stretch of the lap where the player gets a riding hint (brake, turn left, turn right).
#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceEnums.h"

namespace VOXA {

struct RecommendZone {
    // Metres along the lap.
    float startDistance = 0.0f;
    float endDistance = 0.0f;
    // A bit set: bit i is the hint numbered i.
    RecommendZoneType type = static_cast<RecommendZoneType>(0);
};

void ReadFrom(const engine::Json& json, RecommendZone& zone);

}  // namespace VOXA
