#pragma once
// Gives its vehicle a random livery of its own livery list when it starts; nothing without one.
#include "engine/core/Behaviour.h"

namespace VOXA {

class VehicleLiveryRandomizer : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace VOXA
