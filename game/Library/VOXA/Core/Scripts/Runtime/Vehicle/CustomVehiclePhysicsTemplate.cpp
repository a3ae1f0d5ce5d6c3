/*
 * Sets up a vehicle's odometer, audio routing and collider layer, and answers questions about its
 * definition, speed and distance by asking other components. Initialize does its work only once,
 * so it may be called ahead of Start, which calls it again; the layer is set in Start alone. A
 * missing definer or entity gives a null definition or speed 0.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/CustomVehiclePhysicsTemplate.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/AudioHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/Odometer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefiner.h"

namespace VOXA {

void CustomVehiclePhysicsTemplate::Initialize() {
    if (_isInitialized) {
        return;
    }
    // An odometer already on the object is reused; one is added only where none exists.
    VOXA::Odometer* odometer = GetComponent<VOXA::Odometer>();
    if (odometer == nullptr) {
        odometer = &gameObject().AddComponent<VOXA::Odometer>();
    }
    odometer->Initialize(*this);
    _odometer.Reset(odometer);
    if (auto group = Helpers::AudioHelper::GetAudioMixerGroup("Vehicle")) {
        for (engine::AudioSource* source : GetComponentsInChildren<engine::AudioSource>(false)) {
            source->SetOutputAudioMixerGroup(group);
        }
    }
    _isInitialized = true;
}

void CustomVehiclePhysicsTemplate::Start() {
    Initialize();
    if (const VOXACore* core = VOXACore::Instance()) {
        const int layer = core->GeneralSettings().vehicleLayerIndex.layerIndex;
        for (engine::Collider* collider : GetComponentsInChildren<engine::Collider>(true)) {
            // Trigger colliders keep their own layer; only solid ones move to the vehicle layer.
            if (!collider->isTrigger()) {
                collider->gameObject().SetLayer(layer);
            }
        }
    }
}

std::shared_ptr<VOXA::VehicleDefinition> CustomVehiclePhysicsTemplate::VehicleDefinition() const {
    // The flag remembers a failed search too, so the component lookup runs once and a definer
    // added afterwards is not noticed.
    if (!_definerLooked) {
        _vehicleDefiner.Reset(GetComponent<VehicleDefiner>());
        _definerLooked = true;
    }
    const VehicleDefiner* definer = _vehicleDefiner.get();
    return definer ? definer->definition : nullptr;
}

float CustomVehiclePhysicsTemplate::CurrentSpeed() const {
    const VOXAEntity* entity = Entity();
    return entity ? entity->CurrentSpeed() : 0.0f;
}

bool CustomVehiclePhysicsTemplate::OdometerEnabled() const {
    return Odometer::EnabledOf(_odometer.get());
}

void CustomVehiclePhysicsTemplate::SetOdometerEnabled(bool enabled) {
    Odometer::SetEnabledOf(_odometer.get(), enabled);
}

int CustomVehiclePhysicsTemplate::OdometerReading() const {
    return Odometer::ReadingOf(_odometer.get());
}

void CustomVehiclePhysicsTemplate::DisableControl() {
    // ThrottleInput and BrakeInput return the stored values without checking for control, so these
    // must be cleared here; SteerInput reports 0 by itself.
    _throttleInput = 0.0f;
    _brakeInput = 0.0f;
    _hasControl = false;
}

}  // namespace VOXA
