#pragma once
// Gives its vehicle (its object and children) a random colour of the vehicle colour list on one
// paint slot when it starts: showroom and scenery vehicles that should not all look alike.
#include "engine/core/Behaviour.h"

namespace VOXA {

class VehicleColorRandomizer : public engine::Behaviour {
public:
    // The paint slot to colour.
    int colorIndex = 0;

    void Start() override;
};

}  // namespace VOXA
