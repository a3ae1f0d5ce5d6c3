/*
 * Keeps track of the current player rig and uses it to bind a list of player-side parts to a
 * vehicle together. GetOrCreatePlayerController returns the current rig or makes one from a
 * template, and Awake publishes it. Initialize binds the rig itself, then its parts, then marks
 * the vehicle; Uninitialize undoes this while the vehicle can still be read. EnterInCar and
 * ExitFromCar wrap that pair.
 */
#include "game/Library/Torvel/Scripts/Player/PlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "game/Library/Torvel/Scripts/GamePlay/CarController.h"
#include "game/Library/Torvel/Scripts/Player/PlayerRigTemplates.h"
#include "game/Library/Torvel/Scripts/Sound/VehicleSFX.h"
#include "game/Library/Torvel/Scripts/Utils/Settings.h"

namespace Mek {

namespace {

engine::Ref<PlayerController>& Current() {
    // A function-local static is built on first use, so it does not depend on the initialisation
    // order of other globals.
    static engine::Ref<PlayerController> current;
    return current;
}

}  // namespace

PlayerController* PlayerController::Instance() {
    return Current().get();
}

PlayerController& PlayerController::GetOrCreatePlayerController() {
    if (PlayerController* existing = Instance()) {
        return *existing;
    }
    // Registration comes before the load, so the path has a template even if the game registered
    // none there.
    RegisterDefaultTemplates();
    const ResourcesSettings& resources = B::resourcesSettings();
    const std::string& path = GameSettings::IsMobilePlatform()
                                  ? resources.PlayerControllerPrefab_ForMobile
                                  : resources.PlayerControllerPrefab;
    engine::GameObject* source = engine::Resources::LoadTemplate(path);
    engine::GameObject& rig = source != nullptr ? engine::Instantiate(*source)
                                                : engine::GameObject::Create("PlayerController");
    // A game's own template may lack the component, and the bare fallback object starts without
    // it.
    if (rig.GetComponent<PlayerController>() == nullptr) {
        rig.AddComponent<PlayerController>();
    }
    return *rig.GetComponent<PlayerController>();
}

void PlayerController::RegisterDefaultTemplates() {
    const ResourcesSettings& resources = B::resourcesSettings();
    if (!engine::Resources::Has(resources.PlayerControllerPrefab)) {
        engine::Resources::RegisterTemplate(
            resources.PlayerControllerPrefab,
            [](engine::GameObject& root) { BuildPlayerRig(root, false); });
    }
    if (!engine::Resources::Has(resources.PlayerControllerPrefab_ForMobile)) {
        engine::Resources::RegisterTemplate(
            resources.PlayerControllerPrefab_ForMobile,
            [](engine::GameObject& root) { BuildPlayerRig(root, true); });
    }
    if (!engine::Resources::Has(resources.TorvelMainCamera)) {
        engine::Resources::RegisterTemplate(resources.TorvelMainCamera, BuildMainCamera);
    }
}

void PlayerController::Awake() {
    Current().Reset(this);
}

void PlayerController::OnDestroy() {
    if (Vehicle() != nullptr) {
        Vehicle()->IsPlayerVehicle = false;
    }
    // A newer rig may have taken the slot in its Awake; destroying the older one must not clear
    // it.
    if (Current().get() == this) {
        Current().Reset();
    }
}

void PlayerController::RemapReferences(const engine::ObjectRemap& remap) {
    for (engine::Ref<InitializePlayer>& part : InitializeObjects) {
        // A cloned rig must drive its own parts, not those of the rig it was copied from.
        part = remap.Remap(part);
    }
}

bool PlayerController::Initialize(VehicleController* vehicle) {
    // When a vehicle is already bound, the base call first reaches the Uninitialize override
    // below, so switching cars stops the old engine and unbinds the listed parts. A null vehicle
    // destroys the whole rig object.
    if (!InitializePlayer::Initialize(vehicle)) {
        engine::Destroy(gameObject());
        return false;
    }
    for (const engine::Ref<InitializePlayer>& part : InitializeObjects) {
        if (part) {
            part->Initialize(vehicle);
        }
    }
    vehicle->IsPlayerVehicle = true;
    if (Car() != nullptr && NeedAddAudiolistinerToCar) {
        if (auto* sound = Car()->GetComponent<VehicleSFX>()) {
            sound->AddEventListiner();
        }
    }
    return true;
}

void PlayerController::Uninitialize() {
    // Everything that needs the old vehicle comes before the base call further down, which empties
    // Car() and Vehicle().
    if (CarController* car = Car()) {
        if (NeedAddAudiolistinerToCar) {
            if (auto* sound = car->GetComponent<VehicleSFX>()) {
                sound->RemoveEventListiner();
            }
        }
        car->StopEngine();
    }
    if (Vehicle() != nullptr) {
        Vehicle()->IsPlayerVehicle = false;
    }
    InitializePlayer::Uninitialize();
    for (const engine::Ref<InitializePlayer>& part : InitializeObjects) {
        if (part) {
            part->Uninitialize();
        }
    }
}

void PlayerController::EnterInCar(CarController& car) {
    Initialize(&car);
    canExitFromCar_ = true;
}

void PlayerController::ExitFromCar() {
    if (!canExitFromCar_) {
        return;
    }
    // Taken before Uninitialize clears it, because the listeners are handed the car just left.
    CarController* car = Car();
    Uninitialize();
    ActionExtentions::SafeInvoke(OnExitAction, car);
}

void PlayerController::SetWorldPos(const engine::Transform& targetPoint) {
    transform().SetPositionAndRotation(targetPoint.position(), targetPoint.rotation());
}

}  // namespace Mek
