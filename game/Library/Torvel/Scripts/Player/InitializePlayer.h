#pragma once
// The base of the package's player-side parts (camera, dashboard, input, on-screen controls,
// and the rig that holds them): binds the part to one vehicle and releases it again. An unbound
// part keeps its object inactive; binding wakes it.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace Mek {

class CarController;
class GameController;
class VehicleController;

class InitializePlayer : public engine::Behaviour {
public:
    // Bound to automatically when the part starts.
    engine::Ref<VehicleController> TargetVehicle;

    VehicleController* Vehicle() const { return vehicle_.get(); }
    // The bound vehicle when it is a car controller.
    CarController* Car() const { return car_.get(); }
    bool IsInitialized() const { return isInitialized_; }
    // The demo scene's controller, none outside the demo.
    static Mek::GameController* GameController();

    void Start() override;
    // Releases a bound vehicle first; logs and stays unbound without a vehicle.
    virtual bool Initialize(VehicleController* vehicle);
    virtual void Uninitialize();

private:
    engine::Ref<VehicleController> vehicle_;
    engine::Ref<CarController> car_;
    bool isInitialized_ = false;
};

}  // namespace Mek
