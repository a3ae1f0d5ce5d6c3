/*
 * Feeds the player's controls into one bound vehicle. Axis events only store their latest value
 * and Update copies the stored values to the vehicle, while shifts, horn, headlights and the
 * engine toggle act on it as soon as their event arrives. The handlers that touch the vehicle do
 * nothing while none is bound, so events may come before Bind or after Unbind. OnEnable and
 * OnDisable connect and disconnect the listeners as a pair, guarded by one flag.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/PlayerVehicleInput.h"

#include "engine/core/GameObject.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Repositioner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace VOXA {

void PlayerVehicleInput::Bind(engine::GameObject& object) {
    IVehicle* vehicle = object.GetComponent<IVehicle>();
    if (vehicle == nullptr) {
        return;
    }
    _vehicle = engine::Ref<IVehicle>(vehicle);
    // Replaced even when the new object has no repositioner, so a respawn request cannot reach the
    // one that belonged to the previous vehicle.
    _repositioner = engine::Ref<Repositioner>(object.GetComponent<Repositioner>());
    ApplyTransmission();
    ResetInputValues();
}

void PlayerVehicleInput::Unbind(engine::GameObject& object) {
    IVehicle* bound = _vehicle.get();
    // An unbind for any other object is ignored: after Bind(A) and Bind(B), a late Unbind(A)
    // leaves B under control.
    if (bound == nullptr || object.GetComponent<IVehicle>() != bound) {
        return;
    }
    // Must run before the reference is dropped, because it finds the vehicle through _vehicle; the
    // other way round the car would keep its last throttle and steering.
    ResetInputValues();
    _vehicle.Reset();
    _repositioner.Reset();
    StopRumble();
}

// Writes to the vehicle only and leaves the stored axis values alone, so while a vehicle stays
// bound the next Update puts the held values back. The horn is cleared here because Update does
// not write it.
void PlayerVehicleInput::ResetInputValues() {
    IVehicle* vehicle = _vehicle.get();
    if (vehicle == nullptr) {
        return;
    }
    vehicle->SetThrottleInput(0.0f);
    vehicle->SetBrakeInput(0.0f);
    vehicle->SetSteerInput(0.0f);
    vehicle->SetHandbrakeInput(0.0f);
    vehicle->SetNitrousInput(0.0f);
    vehicle->SetHornOn(false);
}

void PlayerVehicleInput::Rumble(const IVehicle& vehicle, float rumbleAmount, float duration) {
    // A disabled component or a vehicle other than the bound one, compared by address, causes no
    // rumble.
    if (!enabled() || _vehicle.get() != &vehicle) {
        return;
    }
    if (InputManager* manager = InputManager::Instance()) {
        // An amount of 0.8 gives 0.4 and 0.8 for the two motors.
        manager->Rumble(rumbleAmount * 0.5f, rumbleAmount, duration);
    }
}

// Has no check for an enabled component or a bound vehicle, which lets Unbind call it after the
// reference is gone.
void PlayerVehicleInput::StopRumble() {
    if (InputManager* manager = InputManager::Instance()) {
        manager->Rumble(0.0f, 0.0f, 0.0f);
    }
}

void PlayerVehicleInput::ApplyTransmission() {
    IVehicle* vehicle = _vehicle.get();
    const VOXACore* core = VOXACore::Instance();
    if (vehicle != nullptr && core != nullptr) {
        vehicle->SetTransmissionType(core->VehicleSettings().transmissionType);
    }
}

// Asks the vehicle for its current gearbox type rather than the settings, so the request is
// dropped unless that vehicle is in manual at this moment.
void PlayerVehicleInput::OnShiftUp() {
    if (IVehicle* vehicle = _vehicle.get();
        vehicle != nullptr && vehicle->TransmissionType() == TransmissionType::Manual) {
        vehicle->ShiftUp();
    }
}

void PlayerVehicleInput::OnShiftDown() {
    if (IVehicle* vehicle = _vehicle.get();
        vehicle != nullptr && vehicle->TransmissionType() == TransmissionType::Manual) {
        vehicle->ShiftDown();
    }
}

void PlayerVehicleInput::OnReposition() {
    if (Repositioner* repositioner = _repositioner.get()) {
        repositioner->Reposition();
    }
}

void PlayerVehicleInput::OnHornStart() {
    if (IVehicle* vehicle = _vehicle.get()) {
        vehicle->SetHornOn(true);
    }
}

void PlayerVehicleInput::OnHornCancel() {
    if (IVehicle* vehicle = _vehicle.get()) {
        vehicle->SetHornOn(false);
    }
}

void PlayerVehicleInput::OnHeadlight() {
    if (IVehicle* vehicle = _vehicle.get()) {
        // Flips the state read from the vehicle, not a copy kept here, so it stays right when
        // other code switches the lights.
        vehicle->SetHeadlightsOn(!vehicle->HeadlightsOn());
    }
}

void PlayerVehicleInput::OnEngineToggle() {
    IVehicle* vehicle = _vehicle.get();
    if (vehicle == nullptr) {
        return;
    }
    if (vehicle->IsEngineOn()) {
        vehicle->StopEngine();
    } else {
        vehicle->StartEngine(-1.0f);
    }
}

void PlayerVehicleInput::OnGamePaused() {
    StopRumble();
}

void PlayerVehicleInput::OnGameUnpaused() {
    // Reads the setting again, so a transmission type changed during the pause reaches the bound
    // vehicle.
    ApplyTransmission();
}

void PlayerVehicleInput::OnEnable() {
    // A repeated enable must not add the listeners twice: a doubled headlight handler would switch
    // the lights on and straight off again.
    if (_subscribed) {
        return;
    }
    InputManager::ThrottleEvent.AddListener(*this, &PlayerVehicleInput::OnThrottle);
    InputManager::BrakeEvent.AddListener(*this, &PlayerVehicleInput::OnBrake);
    InputManager::SteerEvent.AddListener(*this, &PlayerVehicleInput::OnSteer);
    InputManager::HandBrakeEvent.AddListener(*this, &PlayerVehicleInput::OnHandbrake);
    InputManager::BoostEvent.AddListener(*this, &PlayerVehicleInput::OnBoost);
    InputManager::ShiftUpEvent.AddListener(*this, &PlayerVehicleInput::OnShiftUp);
    InputManager::ShiftDownEvent.AddListener(*this, &PlayerVehicleInput::OnShiftDown);
    InputManager::RepositionPerformedEvent.AddListener(*this, &PlayerVehicleInput::OnReposition);
    InputManager::HornStartEvent.AddListener(*this, &PlayerVehicleInput::OnHornStart);
    InputManager::HornCancelEvent.AddListener(*this, &PlayerVehicleInput::OnHornCancel);
    InputManager::HeadlightEvent.AddListener(*this, &PlayerVehicleInput::OnHeadlight);
    InputManager::EngineToggleEvent.AddListener(*this, &PlayerVehicleInput::OnEngineToggle);
    VOXAEvents::OnGamePaused.AddListener(*this, &PlayerVehicleInput::OnGamePaused);
    VOXAEvents::OnGameUnpaused.AddListener(*this, &PlayerVehicleInput::OnGameUnpaused);
    _subscribed = true;
}

void PlayerVehicleInput::OnDisable() {
    if (!_subscribed) {
        return;
    }
    // Keep this list matched with the one in OnEnable; a listener added there but not removed here
    // would go on being called while the component is disabled.
    InputManager::ThrottleEvent.RemoveListener(*this, &PlayerVehicleInput::OnThrottle);
    InputManager::BrakeEvent.RemoveListener(*this, &PlayerVehicleInput::OnBrake);
    InputManager::SteerEvent.RemoveListener(*this, &PlayerVehicleInput::OnSteer);
    InputManager::HandBrakeEvent.RemoveListener(*this, &PlayerVehicleInput::OnHandbrake);
    InputManager::BoostEvent.RemoveListener(*this, &PlayerVehicleInput::OnBoost);
    InputManager::ShiftUpEvent.RemoveListener(*this, &PlayerVehicleInput::OnShiftUp);
    InputManager::ShiftDownEvent.RemoveListener(*this, &PlayerVehicleInput::OnShiftDown);
    InputManager::RepositionPerformedEvent.RemoveListener(*this, &PlayerVehicleInput::OnReposition);
    InputManager::HornStartEvent.RemoveListener(*this, &PlayerVehicleInput::OnHornStart);
    InputManager::HornCancelEvent.RemoveListener(*this, &PlayerVehicleInput::OnHornCancel);
    InputManager::HeadlightEvent.RemoveListener(*this, &PlayerVehicleInput::OnHeadlight);
    InputManager::EngineToggleEvent.RemoveListener(*this, &PlayerVehicleInput::OnEngineToggle);
    VOXAEvents::OnGamePaused.RemoveListener(*this, &PlayerVehicleInput::OnGamePaused);
    VOXAEvents::OnGameUnpaused.RemoveListener(*this, &PlayerVehicleInput::OnGameUnpaused);
    _subscribed = false;
}

void PlayerVehicleInput::Update() {
    IVehicle* vehicle = _vehicle.get();
    if (vehicle == nullptr) {
        return;
    }
    vehicle->SetThrottleInput(_throttleInput);
    vehicle->SetBrakeInput(_brakeInput);
    vehicle->SetSteerInput(_steerInput);
    vehicle->SetHandbrakeInput(_handbrakeInput);
    vehicle->SetNitrousInput(_nitrousInput);
}

}  // namespace VOXA
