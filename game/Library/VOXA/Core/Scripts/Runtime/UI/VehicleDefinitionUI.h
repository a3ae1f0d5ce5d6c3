#pragma once
// The widgets that show a vehicle definition: its name and its manufacturer's logo. Part of the
// widgets that show a vehicle (a race-board row, a garage card).
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/DisplayFormats.h"

namespace VOXA {

class IVehicle;

struct VehicleDefinitionUI {
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Image> manufacturerIcon;
    VehicleNameDisplayMode nameFormat = VehicleNameDisplayMode::FullName;

    // The vehicle's name in nameFormat ("NO NAME" without a definition).
    void UpdateUI(const IVehicle* vehicle) const;

    void RemapReferences(const engine::ObjectRemap& remap) {
        nameText = remap.Remap(nameText);
        manufacturerIcon = remap.Remap(manufacturerIcon);
    }
};

}  // namespace VOXA
