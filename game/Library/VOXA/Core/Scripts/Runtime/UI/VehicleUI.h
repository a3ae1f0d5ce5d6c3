#pragma once
// A race-board row of a racer's vehicle, filled by the board's text formats.
#include "engine/core/Behaviour.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/VehicleDefinitionUI.h"

namespace VOXA {

class VehicleUI : public engine::Behaviour {
public:
    VehicleDefinitionUI vehicleDefinitionUI;

    void RemapReferences(const engine::ObjectRemap& remap) override {
        vehicleDefinitionUI.RemapReferences(remap);
    }
};

}  // namespace VOXA
