#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/RaceHelper.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceCoreHooks.h"

namespace VOXA::Helpers {

void RaceHelper::ToggleAIInput(engine::GameObject& object, bool enable) {
    AIController* ai = object.GetComponent<AIController>();
    if (ai == nullptr) {
        ai = &object.AddComponent<AIController>();
    }
    ai->ToggleActive(enable);
    if (enable) {
        GeneralHelper::SetTransmission(object, TransmissionType::Automatic);
    }
}

void RaceHelper::SetAIBehaviour(engine::GameObject& object,
                                std::shared_ptr<AIBehaviourSettings> behaviour) {
    if (!behaviour) {
        return;
    }
    if (AIController* ai = object.GetComponent<AIController>()) {
        ai->SetBehaviour(std::move(behaviour));
    }
}

void RaceHelper::ToggleGhostedMesh(engine::GameObject& object, bool on) {
    if (IRaceVehicleHooks* vehicles = RaceCoreHooks::vehicles()) {
        vehicles->SetGhosted(object, on);
    }
}

void RaceHelper::ToggleVehicleCollision(engine::GameObject& object, bool on) {
    if (IRaceVehicleHooks* vehicles = RaceCoreHooks::vehicles()) {
        vehicles->SetCollision(object, on);
    }
}

}  // namespace VOXA::Helpers
