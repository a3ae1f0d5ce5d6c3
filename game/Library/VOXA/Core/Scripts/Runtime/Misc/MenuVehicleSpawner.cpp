/*
 * Shows one vehicle at a time on a turntable and writes the player's paint choices to the runtime
 * selection. Spawn removes the previous vehicle, creates the next one away from the spawn point,
 * dresses it at once and leaves the rest to the Show coroutine, which freezes it a frame later and
 * places it a frame after that. The other methods reach the vehicle through a reference that may
 * be empty, and then skip it.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Misc/MenuVehicleSpawner.h"

#include <algorithm>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IRigidbody.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAVehicleSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/ColorList.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/LiveryList.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefinition.h"

namespace VOXA {

using Helpers::GeneralHelper;

namespace {

// The template is made far from the showroom so that it is not seen in its template pose
// before it is frozen and placed.
constexpr float kOutOfSightFactor = 100.0f;

// Colour goes before livery: a vehicle that can take a colour never gets a livery here, and keeps
// its template's paint when the colour list is missing or empty. The index is clamped to the list,
// so with 5 colours 7 picks the last (4) and -1 the first (0).
void ShowDefaultLooks(engine::GameObject& vehicle, int index) {
    if (GeneralHelper::CanApplyColor(vehicle)) {
        const VOXACore* core = VOXACore::Instance();
        const ColorList* colors = core ? core->VehicleSettings().vehicleColorList.get() : nullptr;
        if (colors != nullptr && !colors->colors.empty()) {
            const int last = static_cast<int>(colors->colors.size()) - 1;
            GeneralHelper::SetColor(
                vehicle, colors->colors[static_cast<std::size_t>(std::clamp(index, 0, last))], 0);
        }
    } else if (GeneralHelper::CanApplyLivery(vehicle)) {
        GeneralHelper::SetLivery(vehicle, index);
    }
}

}  // namespace

void MenuVehicleSpawner::Spawn(std::shared_ptr<const VehicleDefinition> vehicle) {
    // Done before the checks below, so a call that cannot show anything still clears the stand.
    DestroyActiveVehicle();
    const engine::GameObject* prefab = vehicle ? vehicle->prefab.Get() : nullptr;
    const engine::Transform* point = spawnPoint.get();
    if (prefab == nullptr || point == nullptr) {
        return;
    }
    engine::GameObject& shown =
        engine::Instantiate(*prefab, point->position() * kOutOfSightFactor, engine::Quat::Identity);
    _instancedVehicle = shown;
    if (vehicle->IsUnlocked() || !lockedMaterial) {
        ShowDefaultLooks(shown, vehicle->defaultStats.color);
    } else {
        // Each renderer keeps its number of slots, with the one locked material shared by them
        // all.
        for (engine::Renderer* renderer : shown.GetComponentsInChildren<engine::Renderer>(true)) {
            renderer->SetSharedMaterials(std::vector<std::shared_ptr<engine::Material>>(
                renderer->sharedMaterials().size(), lockedMaterial));
        }
    }
    // The coroutine gets its own reference to this vehicle. If another Spawn comes before it ends,
    // it does not touch the newer vehicle.
    StartCoroutine(Show(_instancedVehicle));
}

engine::Routine MenuVehicleSpawner::Show(engine::Ref<engine::GameObject> vehicle) {
    // A frame for the vehicle's own start-up (its body, its engine) before it is frozen.
    co_await engine::NextFrame{};
    if (engine::GameObject* shown = vehicle.get()) {
        if (auto* body = shown->GetComponent<IRigidbody>()) {
            // Motion is cleared before the kinematic switch, so a body left dynamic by
            // spawnAsKinematic also starts from rest.
            body->SetVelocity({});
            body->SetAngularVelocity({});
            body->SetIsKinematic(spawnAsKinematic);
        }
        if (auto* driven = shown->GetComponent<IVehicle>()) {
            driven->StopEngine();
        }
    }
    co_await engine::NextFrame{};
    // Both references are read again after the wait, as either object may have been destroyed
    // meanwhile.
    engine::GameObject* shown = vehicle.get();
    const engine::Transform* point = spawnPoint.get();
    if (shown != nullptr && point != nullptr) {
        // Setting the full rotation also drops whatever turn Update has already added since the
        // vehicle was created.
        shown->transform().SetPositionAndRotation(point->position(), point->rotation());
    }
}

void MenuVehicleSpawner::DestroyActiveVehicle() {
    if (engine::GameObject* shown = _instancedVehicle.get()) {
        engine::Destroy(*shown);
    }
    // Emptied at once, so that Update and the paint methods stop reaching the vehicle from here
    // on.
    _instancedVehicle = {};
}

void MenuVehicleSpawner::UpdateColor(const engine::Color& c) {
    if (engine::GameObject* shown = _instancedVehicle.get()) {
        GeneralHelper::SetColor(*shown, c, 0);
    }
    // The selection is written even when no vehicle is shown.
    VOXACore::runtimeData.SelectedVehicleColor = c;
    VOXACore::runtimeData.SelectedVehicleLivery.clear();
}

void MenuVehicleSpawner::UpdateLivery(const std::string& l) {
    if (engine::GameObject* shown = _instancedVehicle.get()) {
        GeneralHelper::SetLivery(*shown, l);
    }
    // The selected colour is left as it was, whereas picking a colour clears the livery.
    VOXACore::runtimeData.SelectedVehicleLivery = l;
}

void MenuVehicleSpawner::Update() {
    if (engine::GameObject* shown = _instancedVehicle.get()) {
        // Scaling by the frame time keeps the speed independent of frame rate: 90 degrees per
        // second over a 0.02 s frame turns it 1.8 degrees.
        shown->transform().Rotate(
            engine::Vector3{0.0f, rotateSpeed * engine::Time::deltaTime(), 0.0f},
            engine::Space::Self);
    }
}

void MenuVehicleSpawner::OnDestroy() {
    // The vehicle was instantiated without a parent being given, so it is removed explicitly along
    // with its spawner.
    DestroyActiveVehicle();
}

}  // namespace VOXA
