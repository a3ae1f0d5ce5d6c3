#pragma once
// The maker of a vehicle, as the menus and race board show it.
#include <memory>
#include <string>

#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"

namespace VOXA {

struct CountryDefinition;

struct VehicleManufacturer : DataAsset {
    std::string displayName;
    std::shared_ptr<CountryDefinition> country;
    std::string icon;
    std::string description;
};

void ReadFrom(const engine::Json& json, VehicleManufacturer& manufacturer);

}  // namespace VOXA
