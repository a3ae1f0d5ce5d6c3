#pragma once
// The starting point for racing a further physics package: a component that already is an
// IVehicle with the kit's input gating, speed from the entity's body, an odometer and its sounds
// routed to the mixer's "Vehicle" group, and every physics member a neutral stub (revs 0, gear
// 0, no nitrous, lights or damage; the engine always runs, so an AI rider never tries to start
// it). A vehicle with it races, takes player, AI and replay inputs and reports its speed, but
// drives only as far as its package is wired in: the per-frame hook is where that belongs.
#include <memory>

#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntityComponent.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"

namespace VOXA {

class Odometer;
class VehicleDefiner;

class CustomVehiclePhysicsTemplate : public VOXAEntityComponent, public IVehicle {
public:
    CustomVehiclePhysicsTemplate() = default;
    CustomVehiclePhysicsTemplate(const CustomVehiclePhysicsTemplate& other)
        : VOXAEntityComponent(other) {}
    CustomVehiclePhysicsTemplate& operator=(const CustomVehiclePhysicsTemplate&) = delete;

    using VOXAEntityComponent::Initialize;

    float ThrottleInput() const override { return _throttleInput; }
    void SetThrottleInput(float value) override { _throttleInput = value; }
    float BrakeInput() const override { return _brakeInput; }
    void SetBrakeInput(float value) override { _brakeInput = _hasControl ? value : 0.0f; }
    float SteerInput() const override { return _hasControl ? _steerInput : 0.0f; }
    void SetSteerInput(float value) override { _steerInput = _hasControl ? value : 0.0f; }
    float HandbrakeInput() const override { return _handbrakeInput; }
    void SetHandbrakeInput(float value) override { _handbrakeInput = _hasControl ? value : 1.0f; }
    float NitrousInput() const override { return _nitrousInput; }
    void SetNitrousInput(float value) override { _nitrousInput = _hasControl ? value : 0.0f; }

    std::shared_ptr<VOXA::VehicleDefinition> VehicleDefinition() const override;
    VOXA::TransmissionType TransmissionType() const override { return TransmissionType::Automatic; }
    void SetTransmissionType(VOXA::TransmissionType /*type*/) override {}
    VehicleHandlingMode HandlingMode() const override { return VehicleHandlingMode::Grip; }
    void SetHandlingMode(VehicleHandlingMode /*mode*/) override {}
    float EngineRPM() const override { return 0.0f; }
    void SetEngineRPM(float /*rpm*/) override {}
    float MaxEngineRPM() const override { return 0.0f; }
    bool IsEngineOn() const override { return true; }
    float CurrentSpeed() const override;
    int CurrentGear() const override { return 0; }
    void SetCurrentGear(int /*gear*/) override {}
    bool HasNitrous() const override { return false; }
    float NitrousCapacity() const override { return 0.0f; }
    void SetNitrousCapacity(float /*fill*/) override {}
    float NitrousRefill() const override { return 0.0f; }
    bool HeadlightsOn() const override { return false; }
    void SetHeadlightsOn(bool /*on*/) override {}
    bool HornOn() const override { return false; }
    void SetHornOn(bool /*on*/) override {}
    bool Damageable() const override { return false; }
    void SetDamageable(bool /*damageable*/) override {}
    bool OdometerEnabled() const override;
    void SetOdometerEnabled(bool enabled) override;
    int OdometerReading() const override;
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;
    void StartEngine(float /*delay*/) override {}
    void StopEngine() override {}
    void ShiftUp() override {}
    void ShiftDown() override {}
    void OnReset() override {}
    void Repair() override {}

    engine::GameObject& gameObject() const override { return Component::gameObject(); }
    engine::Transform& transform() const override { return Component::transform(); }
    void EnableControl() override { _hasControl = true; }
    void DisableControl() override;
    bool HasControl() const override { return _hasControl; }

    void Start() override;
    // Where the package's own input feeding belongs.
    void Update() override {}

private:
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
};

}  // namespace VOXA
