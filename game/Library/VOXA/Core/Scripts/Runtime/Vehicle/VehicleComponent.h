#pragma once
// One part of the kit's own vehicle (engine, dynamics, brakes, sounds, lights, extras, nitrous,
// collision effects): a plain object stored inside its VehicleController, configured with it
// and stepped by it once per physics step. The back pointer names the owner, which outlives
// its parts; a copied part belongs to no vehicle until its own controller initialises it.
namespace VOXA {

class VehicleController;

class VehicleComponent {
public:
    VehicleComponent() = default;
    VehicleComponent(const VehicleComponent& /*other*/) {}
    VehicleComponent& operator=(const VehicleComponent& /*other*/) { return *this; }
    virtual ~VehicleComponent() = default;

    virtual void Initialize(VehicleController& vc) { Vehicle = &vc; }
    virtual void Update() = 0;

    VehicleController* Vehicle = nullptr;
};

}  // namespace VOXA
