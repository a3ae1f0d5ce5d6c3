/*
 * Looks up the parent vehicle once in Start, then on each physics step applies ForceAt for the
 * current speed at this object's position, which also gives the body a turning moment when that
 * lies off its centre of mass.
 */
#include "game/Library/Torvel/Scripts/GamePlay/AerodynamicForce.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/Library/Torvel/Scripts/GamePlay/VehicleController.h"

namespace Mek {

void AerodynamicForce::Start() {
    Vehicle.Reset(gameObject().GetComponentInParent<VehicleController>(true));
    if (!Vehicle) {
        engine::Log::Error("VehicleController not found");
        engine::Destroy(*this);
    }
}

engine::Vector3 AerodynamicForce::ForceAt(float speed) const {
    // Linear up to MaxSpeed and constant beyond: at 50 of 100 the default up force of -1000
    // becomes -500. A MaxSpeed of zero or less means full force at any speed and avoids the
    // division.
    const float factor = MaxSpeed > 0.0f ? engine::Mathf::Clamp01(speed / MaxSpeed) : 1.0f;
    return transform().TransformDirection(engine::Vector3{0.0f, MaxUpForce, MaxForvardForce}) *
           factor;
}

void AerodynamicForce::FixedUpdate() {
    VehicleController* vehicle = Vehicle.get();
    if (vehicle == nullptr || vehicle->RB() == nullptr) {
        return;
    }
    vehicle->RB()->AddForceAtPosition(ForceAt(vehicle->CurrentSpeed()), transform().position());
}

void AerodynamicForce::RemapReferences(const engine::ObjectRemap& remap) {
    Vehicle = remap.Remap(Vehicle);
}

}  // namespace Mek
