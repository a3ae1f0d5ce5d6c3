#pragma once
// A class of vehicles (opponents can be drawn from the player's class).
#include <string>

#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"

namespace VOXA {

struct VehicleClass : DataAsset {
    std::string displayName;
    std::string icon;
    float performanceRating = 0.0f;
    std::string description;
};

void ReadFrom(const engine::Json& json, VehicleClass& vehicleClass);

}  // namespace VOXA
