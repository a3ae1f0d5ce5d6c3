#pragma once
// A vehicle as content: the template it is made from, its maker, class, default ratings and
// year. Its ID is what the game's bike rows and the kit save refer to.
#include <memory>
#include <string>

#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/ItemDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/PrefabReference.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleStats.h"

namespace VOXA {

struct VehicleManufacturer;
struct VehicleClass;

struct VehicleDefinition : ItemDefinition {
    PrefabReference prefab;
    std::shared_ptr<VehicleManufacturer> manufacturer;
    std::shared_ptr<VehicleClass> vehicleClass;
    VehicleStats defaultStats;
    std::string year;
};

void ReadFrom(const engine::Json& json, VehicleDefinition& vehicle);

}  // namespace VOXA
