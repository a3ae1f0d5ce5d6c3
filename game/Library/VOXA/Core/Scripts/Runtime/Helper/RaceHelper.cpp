#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/RaceHelper.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace VOXA::Helpers {
namespace {

constexpr const char* kColor = "_Color";
// Marks a block the see-through look wrote, so switching it off restores only what it changed.
constexpr const char* kGhosted = "_Ghosted";

// The one place the see-through look touches a renderer: its property block's colour alpha.
// The vehicle looks' own ghost materials can take over from here.
void SetSeeThrough(engine::Renderer& renderer, bool on) {
    engine::MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    const bool ghosted = block.GetFloat(kGhosted, 0.0f) > 0.5f;
    if (on == ghosted) {
        return;
    }
    const auto material = renderer.sharedMaterial();
    engine::Color color = material && material->HasProperty(kColor) ? material->GetColor(kColor)
                                                                    : engine::Color::white;
    if (on) {
        color.a *= RaceHelper::kGhostAlpha;
    }
    block.SetColor(kColor, color);
    block.SetFloat(kGhosted, on ? 1.0f : 0.0f);
    renderer.SetPropertyBlock(block);
}

}  // namespace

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
    for (engine::Renderer* renderer : object.GetComponentsInChildren<engine::Renderer>(true)) {
        if (dynamic_cast<engine::ParticleSystem*>(renderer) == nullptr) {
            SetSeeThrough(*renderer, on);
        }
    }
}

bool RaceHelper::IsGhostedMesh(const engine::GameObject& object) {
    for (const engine::Renderer* renderer :
         object.GetComponentsInChildren<engine::Renderer>(true)) {
        engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        if (block.GetFloat(kGhosted, 0.0f) > 0.5f) {
            return true;
        }
    }
    return false;
}

void RaceHelper::ToggleVehicleCollision(engine::GameObject& object, bool on) {
    const VOXACore* core = VOXACore::Instance();
    if (core == nullptr) {
        return;
    }
    const VOXAGeneralSettings& settings = core->GeneralSettings();
    if (!on) {
        ConfigureGhostLayer();
    }
    const int layer =
        on ? settings.vehicleLayerIndex.layerIndex : settings.ghostLayerIndex.layerIndex;
    for (engine::Collider* collider : object.GetComponentsInChildren<engine::Collider>(true)) {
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
        static bool told = false;
        if (!told) {
            engine::Log::Warning("The ghost layer " + std::to_string(ghost) +
                                 " is the default or the vehicle layer: ghosted racers still "
                                 "collide with other vehicles.");
            told = true;
        }
        return;
    }
    if (!engine::Physics::GetIgnoreLayerCollision(ghost, vehicle) ||
        !engine::Physics::GetIgnoreLayerCollision(ghost, ghost)) {
        engine::Physics::IgnoreLayerCollision(ghost, vehicle, true);
        engine::Physics::IgnoreLayerCollision(ghost, ghost, true);
    }
}

}  // namespace VOXA::Helpers
