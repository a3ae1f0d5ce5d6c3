/*
 * Switches a racer between player and AI control and between solid and ghosted. The AI switches go
 * through the object's AIController, the look goes through GhostMaterialController, and collision
 * is changed by moving colliders to another layer. The ghosted look and the ghost collision layer
 * are separate switches, so ghosting a racer fully takes a call to both.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/RaceHelper.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Misc/GhostMaterialController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace VOXA::Helpers {

void RaceHelper::ToggleAIInput(engine::GameObject& object, bool enable) {
    AIController* ai = object.GetComponent<AIController>();
    if (ai == nullptr) {
        // Added for a switch-off too, so that ToggleActive has a controller to act on in either
        // case.
        ai = &object.AddComponent<AIController>();
    }
    ai->ToggleActive(enable);
    // Switching the AI off leaves the transmission automatic; a caller that wants the earlier mode
    // back has to set it.
    if (enable) {
        GeneralHelper::SetTransmission(object, TransmissionType::Automatic);
    }
}

void RaceHelper::SetAIBehaviour(engine::GameObject& object,
                                std::shared_ptr<AIBehaviourSettings> behaviour) {
    if (!behaviour) {
        return;
    }
    // Without an AIController the behaviour is dropped, not kept for later, so ToggleAIInput has
    // to run first on a fresh object.
    if (AIController* ai = object.GetComponent<AIController>()) {
        ai->SetBehaviour(std::move(behaviour));
    }
}

void RaceHelper::ToggleGhostedMesh(engine::GameObject& object, bool on) {
    GhostMaterialController::Toggle(object, on);
}

bool RaceHelper::IsGhostedMesh(const engine::GameObject& object) {
    const auto* ghost = object.GetComponent<GhostMaterialController>();
    return ghost != nullptr && ghost->IsGhosted();
}

void RaceHelper::ToggleVehicleCollision(engine::GameObject& object, bool on) {
    const VOXACore* core = VOXACore::Instance();
    if (core == nullptr) {
        return;
    }
    const VOXAGeneralSettings& settings = core->GeneralSettings();
    // The layer rules are set before any collider moves, so the colliders arrive on a layer that
    // already ignores vehicles.
    if (!on) {
        ConfigureGhostLayer();
    }
    const int layer =
        on ? settings.vehicleLayerIndex.layerIndex : settings.ghostLayerIndex.layerIndex;
    for (engine::Collider* collider : object.GetComponentsInChildren<engine::Collider>(true)) {
        // Triggers are passed over so that they go on detecting on their own layer. The layer
        // belongs to the game object, so a trigger sharing an object with a solid collider moves
        // with it.
        if (!collider->isTrigger()) {
            collider->gameObject().SetLayer(layer);
        }
    }
}

void RaceHelper::ConfigureGhostLayer() {
    const VOXACore* core = VOXACore::Instance();
    if (core == nullptr) {
        return;
    }
    const int vehicle = core->GeneralSettings().vehicleLayerIndex.layerIndex;
    const int ghost = core->GeneralSettings().ghostLayerIndex.layerIndex;
    if (ghost == 0 || ghost == vehicle) {
        // Static, so the warning is logged once per run however often racers are ghosted.
        static bool told = false;
        if (!told) {
            engine::Log::Warning("The ghost layer " + std::to_string(ghost) +
                                 " is the default or the vehicle layer: ghosted racers still "
                                 "collide with other vehicles.");
            told = true;
        }
        return;
    }
    // Both pairs are written again if either is not yet ignored; once both are in place, repeated
    // calls change nothing.
    if (!engine::Physics::GetIgnoreLayerCollision(ghost, vehicle) ||
        !engine::Physics::GetIgnoreLayerCollision(ghost, ghost)) {
        engine::Physics::IgnoreLayerCollision(ghost, vehicle, true);
        engine::Physics::IgnoreLayerCollision(ghost, ghost, true);
    }
}

}  // namespace VOXA::Helpers
