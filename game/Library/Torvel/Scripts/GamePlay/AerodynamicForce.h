#pragma once
// A speed-scaled force on a vehicle at this object's position: by default a downforce that
// presses the vehicle onto the road as it gets faster. Sits on a child of the vehicle; without
// a vehicle among its parents it logs and removes itself.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace Mek {

class VehicleController;

class AerodynamicForce : public engine::Behaviour {
public:
    // Newtons along this object's forward and up axes at MaxSpeed (negative up = downforce).
    float MaxForvardForce = 0.0f;
    float MaxUpForce = -1000.0f;
    // Metres a second at which the force is full.
    float MaxSpeed = 100.0f;
    engine::Ref<VehicleController> Vehicle;

    void Start() override;
    void FixedUpdate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // The world force for a vehicle speed (m/s).
    engine::Vector3 ForceAt(float speed) const;
};

}  // namespace Mek
