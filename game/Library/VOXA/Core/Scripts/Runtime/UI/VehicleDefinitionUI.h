#pragma once
// The widgets that show a vehicle definition: its name and its manufacturer's logo. Part of the
// widgets that show a vehicle (a race-board row, a garage card).
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace VOXA {

struct VehicleDefinitionUI {
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Image> manufacturerIcon;

    void RemapReferences(const engine::ObjectRemap& remap) {
        nameText = remap.Remap(nameText);
        manufacturerIcon = remap.Remap(manufacturerIcon);
    }
};

}  // namespace VOXA
