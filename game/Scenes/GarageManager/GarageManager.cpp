/*
 * Runs the life of the garage stage and keeps its display bike in step with the user's choice.
 * Init copies the template; Awake subscribes the surviving instance to bike changes, and Start
 * shows the first bike. From then on each notification leads to UpdateVehicle, which has the
 * spawner replace the bike and then tells the camera controller about it.
 */
#include "game/Scenes/GarageManager/GarageManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Resources.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreenFader.h"
#include "game/Scenes/GarageManager/GarageCamController.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/User/UserInfo.h"

namespace {

NotificationCenter::UpdateDelegator SelectedBikeSubscriber(GarageManager& target) {
    return NotificationCenter::UpdateDelegator::Of(target, &GarageManager::OnUpdateSelectedBike);
}

}  // namespace

void GarageManager::Init() {
    if (const engine::GameObject* stage = engine::Resources::LoadTemplate(kResourcePath)) {
        engine::GameObject& copy =
            engine::Instantiate(*stage, static_cast<engine::Transform*>(nullptr));
        copy.SetName(stage->name());
    }
}

void GarageManager::Reset() {
    PersistentSingleton<GarageManager>::Reset();
    // The instance is forgotten first, so OnDestroy no longer finds itself registered and leaves
    // the singleton alone.
    engine::Destroy(gameObject());
}

void GarageManager::Awake() {
    PersistentSingleton<GarageManager>::Awake();
    if (TryGetInstance() != this) {
        return;  // a second stage: it removes itself
    }
    NotificationCenter::Instance().Add(NT::UpdateSelectedBike, SelectedBikeSubscriber(*this));
    subscribed_ = true;
}

void GarageManager::OnDestroy() {
    if (subscribed_) {
        NotificationCenter::Instance().Remove(NT::UpdateSelectedBike,
                                              SelectedBikeSubscriber(*this));
    }
    if (TryGetInstance() == this) {
        // The qualified call runs the base version; the override would ask to destroy this object
        // again.
        PersistentSingleton<GarageManager>::Reset();
    }
}

void GarageManager::Start() {
    engine::QualitySettings::SetLodBias(kLodBias);
    if (VOXA::UIScreenFader* fader = VOXA::UIScreenFader::Instance()) {
        fader->FadeOut(kFadeOutSeconds);
    }
    UpdateVehicle(UserInfo::Instance().currentBikeID);
}

void GarageManager::OnUpdateSelectedBike() {
    UpdateVehicle(UserInfo::Instance().selectedBikeID);
}

void GarageManager::UpdateVehicle(int vehicleID) {
    // Asking for the bike already shown keeps it. Since _selected starts at 0, an id of 0 does
    // nothing on a new stage.
    if (vehicleID == _selected) {
        return;
    }
    const DataManager* data = DataManager::Instance();
    auto bike = data ? data->GetItemById<Data::Model::Bike>(vehicleID) : nullptr;
    if (!_vehicleSpawner) {
        _vehicleSpawner = engine::FindObjectOfType<GarageVehicleSpawner>();
    }
    _selected = vehicleID;
    GarageVehicleSpawner* spawner = _vehicleSpawner.get();
    if (spawner == nullptr) {
        return;
    }
    // A null bike, from an unknown id or missing data, still goes through: the old bike is removed
    // and none replaces it.
    spawner->Spawn(bike);
    GarageCamController::Instance().SetVehicleObject(spawner->InstancedVehicle());
}

void GarageManager::RemapReferences(const engine::ObjectRemap& remap) {
    _vehicleSpawner = remap.Remap(_vehicleSpawner);
}
