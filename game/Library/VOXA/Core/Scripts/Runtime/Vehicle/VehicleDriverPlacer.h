#pragma once
// Seats a random driver figure of the kit's vehicle settings in the vehicle when it starts
// (none when the vehicle already carries a driver); the showroom hides it through here.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace VOXA {

class VehicleDriver;

class VehicleDriverPlacer : public engine::Behaviour {
public:
    void Start() override;
    void ToggleDriverVisibility(bool visible);
    VehicleDriver* Driver() const { return _driver.get(); }

private:
    engine::Ref<VehicleDriver> _driver;
};

}  // namespace VOXA
