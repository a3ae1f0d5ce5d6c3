#pragma once
// The component on a vehicle's root object that says which content item it was made from.
#include <memory>

#include "engine/core/Component.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefinition.h"

namespace VOXA {

class VehicleDefiner : public engine::Component {
public:
    std::shared_ptr<VehicleDefinition> definition;
};

}  // namespace VOXA
