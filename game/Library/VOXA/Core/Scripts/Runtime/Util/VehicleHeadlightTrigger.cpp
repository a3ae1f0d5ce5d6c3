/*
 * Sets a vehicle's headlights to the trigger's flag when one of its colliders enters.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/VehicleHeadlightTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"

namespace VOXA {

void VehicleHeadlightTrigger::OnTriggerEnter(engine::Collider& other) {
    // The collider may sit on a child object, so the search goes up through the parents.
    if (auto* vehicle = other.gameObject().GetComponentInParent<IVehicle>()) {
        vehicle->SetHeadlightsOn(on);
    }
}

}  // namespace VOXA
