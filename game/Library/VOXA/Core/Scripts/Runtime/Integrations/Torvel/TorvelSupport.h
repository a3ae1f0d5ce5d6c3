#pragma once
// The bike bridge: the component on every racing bike that makes the vehicle package's bike
// physics (Mek::CarController, Mek::BikeController on the same object) an IVehicle for the
// racing kit. It stores the inputs the kit writes (player controls, AI rider, replay) with the
// kit's control gating and is itself the controller's control source, so the controller reads
// them in its next physics step. It forwards engine, gear and light requests to the package,
// answers speed, revs, gear and nitrous in the kit's units, posts "OnNitrousInput" when nitrous
// starts and makes the bike kinematic while a replay plays. It owns none of the package's parts.
//
// Package gear index: -1 reverse, 0 neutral, 1.. forward; the kit's: 0, 1, n + 1.
// Damage goes through the bike's damage controller when it carries one (Damageable and Repair
// answer false and do nothing without). HeadlightsOn keeps the value written and switches the
// bike's lamps, when it has them.
#include <memory>

#include "engine/core/Object.h"
#include "game/Library/Torvel/Scripts/GamePlay/ICarControl.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntityComponent.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"

namespace Mek {
class BikeController;
class CarController;
class CarLighting;
class VehicleDamageController;
}  // namespace Mek

namespace VOXA {

class Odometer;
class VehicleDefiner;

class TorvelSupport : public VOXAEntityComponent, public IVehicle, public Mek::ICarControl {
public:
    TorvelSupport() = default;
    // A copy is a new, unbound bridge of its own object.
    TorvelSupport(const TorvelSupport& other) : VOXAEntityComponent(other) {}
    TorvelSupport& operator=(const TorvelSupport&) = delete;

    // The entity learns of its bike: the bike controller is told its entity and, on the
    // player's racer (tagged "Player"), runs the game's bike set-up.
    void Initialize(VOXAEntity& entity) override;
    // A race restart: the bike is reset and its nitro refilled.
    void ResetValues() override;

    // --- IVehicle ---
    float ThrottleInput() const override { return _throttleInput; }
    void SetThrottleInput(float value) override { _throttleInput = value; }
    float BrakeInput() const override { return _brakeInput; }
    void SetBrakeInput(float value) override { _brakeInput = _hasControl ? value : 0.0f; }
    float SteerInput() const override { return _hasControl ? _steerInput : 0.0f; }
    void SetSteerInput(float value) override { _steerInput = _hasControl ? value : 0.0f; }
    float HandbrakeInput() const override { return _handbrakeInput; }
    void SetHandbrakeInput(float value) override { _handbrakeInput = _hasControl ? value : 1.0f; }
    float NitrousInput() const override { return _nitrousInput; }
    void SetNitrousInput(float value) override;

    std::shared_ptr<VOXA::VehicleDefinition> VehicleDefinition() const override;
    VOXA::TransmissionType TransmissionType() const override;
    void SetTransmissionType(VOXA::TransmissionType type) override;
    VehicleHandlingMode HandlingMode() const override { return VehicleHandlingMode::Grip; }
    void SetHandlingMode(VehicleHandlingMode /*mode*/) override {}
    float EngineRPM() const override;
    void SetEngineRPM(float /*rpm*/) override {}
    float MaxEngineRPM() const override;
    bool IsEngineOn() const override;
    float CurrentSpeed() const override;
    float TopSpeed() const override;
    int CurrentGear() const override;
    void SetCurrentGear(int gear) override;
    bool HasNitrous() const override;
    float NitrousCapacity() const override;
    void SetNitrousCapacity(float fill) override;
    float NitrousRefill() const override;
    bool HeadlightsOn() const override { return _lightsOn; }
    void SetHeadlightsOn(bool on) override;
    bool HornOn() const override { return false; }
    void SetHornOn(bool /*on*/) override {}
    bool Damageable() const override;
    void SetDamageable(bool damageable) override;
    bool OdometerEnabled() const override;
    void SetOdometerEnabled(bool enabled) override;
    int OdometerReading() const override;
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;
    void StartEngine(float delay) override;
    void StopEngine() override;
    void ShiftUp() override;
    void ShiftDown() override;
    void OnReset() override;
    void Repair() override;

    // --- ISceneObject, IInput ---
    engine::GameObject& gameObject() const override { return Component::gameObject(); }
    engine::Transform& transform() const override { return Component::transform(); }
    void EnableControl() override { _hasControl = true; }
    void DisableControl() override;
    bool HasControl() const override { return _hasControl; }

    // --- Mek::ICarControl, read by the controller every physics step ---
    float Acceleration() const override { return _throttleInput; }
    float BrakeReverse() const override { return _brakeInput; }
    float HandBrakeInputReverse() const override { return _hasControl ? _handbrakeInput : 0.0f; }
    float Horizontal() const override { return _hasControl ? _steerInput : 0.0f; }
    // No wheelies in races: the rider's pitch is always neutral.
    float Pitch() const override { return 0.0f; }
    bool HandBrake() const override { return _handbrakeInput > 0.0f; }
    bool Boost() const override;

    // Routes the bike's sounds into the mixer's "Vehicle" group (after every collision too).
    // There is no audio device in the engine yet, so this only counts the requests.
    void UpdateAudioSources() { ++_audioRoutings; }
    int AudioRoutings() const { return _audioRoutings; }
    bool InBoostRefill() const;

    Mek::CarController* Controller() const { return _controller.get(); }
    Mek::BikeController* Bike() const { return _bikeController.get(); }
    VOXA::Odometer* Odometer() const { return _odometer.get(); }
    Mek::CarLighting* Lights() const { return _lights.get(); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    void OnReplayStart();
    void OnReplayStop();
    float FillFraction() const;

    engine::Ref<Mek::CarController> _controller;
    engine::Ref<Mek::BikeController> _bikeController;
    engine::Ref<Mek::CarLighting> _lights;
    engine::Ref<Mek::VehicleDamageController> _damageController;
    bool _hasControl = false;
    bool _isInitialized = false;
    mutable engine::Ref<VehicleDefiner> _vehicleDefiner;
    mutable bool _definerLooked = false;
    engine::Ref<VOXA::Odometer> _odometer;
    float _throttleInput = 0.0f;
    float _brakeInput = 0.0f;
    float _handbrakeInput = 0.0f;
    float _steerInput = 0.0f;
    float _nitrousInput = 0.0f;
    bool _lightsOn = false;
    // The controller's collision subscription (0 while none) and the kit events'.
    int _collisionSubscription = 0;
    bool _listening = false;
    int _audioRoutings = 0;
};

}  // namespace VOXA
