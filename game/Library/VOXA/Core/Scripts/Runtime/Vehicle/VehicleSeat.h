#pragma once
// Marks a seat of a kit vehicle; a driver figure sits at the seat of its index.
#include "engine/core/Component.h"

namespace VOXA {

class VehicleSeat : public engine::Component {
public:
    VehicleSeat() = default;
    explicit VehicleSeat(int seat) : index(seat) {}

    int index = 0;
};

}  // namespace VOXA
