/*
 * Picks the object the ghost is copied from, one frame after the racer starts, and hands it with
 * the racer to the ghost recorder.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RecordableGhostObject.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/GhostRecorder.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RecorderManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Logger.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefinition.h"

namespace VOXA {

void RecordableGhostObject::Start() {
    StartCoroutine(CreateGhost());
}

// A racer that is no vehicle serves as its own template. For a vehicle there is no such fallback:
// a missing definition or an empty prefab logs a warning and ends the routine without a ghost.
engine::Routine RecordableGhostObject::CreateGhost() {
    co_await engine::NextFrame{};
    const engine::GameObject* ghostTemplate = &gameObject();
    if (const IVehicle* vehicle = gameObject().GetComponent<IVehicle>()) {
        const std::shared_ptr<VOXA::VehicleDefinition> definition = vehicle->VehicleDefinition();
        ghostTemplate = definition ? definition->prefab.Get() : nullptr;
        if (ghostTemplate == nullptr) {
            Logger::LogWarning(*this,
                               "Failed to create ghost! Please assign a prefab to the vehicle's "
                               "VehicleDefinition asset.");
            co_return;
        }
    }
    if (RecorderManager* manager = RecorderManager::Instance()) {
        // The racer is what gets recorded and lends its looks; the template is only what the copy
        // is made from.
        manager->GhostRecorder().CreateGhost(gameObject(), *ghostTemplate);
    }
}

}  // namespace VOXA
