/*
 * Gathers the lamps below the vehicle once, then sets tail and reverse lights from the brake and
 * gear in each Update. Headlights change only through ToggleHeadlights, whose flag also decides
 * the resting level of the tail lights.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleLightController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleLight.h"

namespace VOXA {

void VehicleLightController::Initialize(VehicleController& vc) {
    VehicleComponent::Initialize(vc);
    _lights.clear();
    for (VehicleLight* light : vc.GetComponentsInChildren<VehicleLight>(true)) {
        // Puts the lamp out at once, since a headlight is not touched by Update and would
        // otherwise keep its initial look.
        light->SetIntensity(0.0f);
        _lights.emplace_back(*light);
    }
}

void VehicleLightController::Update() {
    if (Vehicle == nullptr) {
        return;
    }
    const VehicleController& vc = *Vehicle;
    for (const auto& ref : _lights) {
        VehicleLight* light = ref.get();
        if (light == nullptr) {
            continue;
        }
        if (light->type == VehicleLightType::TailLight) {
            // Braking wins over the dimmed level: input 0.1 or more gives 1, below that 0.5 with
            // headlights on and 0 without.
            light->SetIntensity(vc.BrakeInput() >= 0.1f ? 1.0f : (_headlightsOn ? 0.5f : 0.0f));
        } else if (light->type == VehicleLightType::ReverseLight) {
            light->SetIntensity(vc.engine.Gear == Engine::kReverse ? 1.0f : 0.0f);
        }
    }
}

void VehicleLightController::ToggleHeadlights(bool on) {
    _headlightsOn = on;
    for (const auto& ref : _lights) {
        if (VehicleLight* light = ref.get(); light && light->type == VehicleLightType::HeadLight) {
            light->SetIntensity(on ? 1.0f : 0.0f);
        }
    }
}

}  // namespace VOXA
