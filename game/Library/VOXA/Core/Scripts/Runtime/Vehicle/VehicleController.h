#pragma once
// The racing kit's own vehicle over the engine's wheel colliders: one component on the root
// (next to its Rigidbody) that owns the vehicle's parts and is its IVehicle. It stores the
// inputs with the kit's control gating, swaps the pedals while reversing automatically, detects
// a burnout, runs the parts once per physics step (engine, dynamics, brakes, sounds, lights,
// extras, nitrous, collision), holds the body kinematic for one step on a reset and forwards
// contacts to the collision effects.
#include <memory>

#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntityComponent.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/Brake.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/Dynamics.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/Engine.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/Nitrous.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleCollisionFX.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleExtras.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleLightController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleSounds.h"

namespace engine {
class Rigidbody;
}

namespace VOXA {

class MeshDeformation;
class Odometer;
class VehicleDefiner;

class VehicleController : public VOXAEntityComponent, public IVehicle {
public:
    VehicleController() = default;
    // A copy carries the parts' settings and is a new, uninitialised vehicle.
    VehicleController(const VehicleController& other);
    VehicleController& operator=(const VehicleController&) = delete;

    using VOXAEntityComponent::Initialize;

    // --- IVehicle ---
    float ThrottleInput() const override {
        return IsAutoReverse ? _throttleInput2 : _throttleInput;
    }
    void SetThrottleInput(float value) override { _throttleInput = value; }
    float BrakeInput() const override { return IsAutoReverse ? _brakeInput2 : _brakeInput; }
    void SetBrakeInput(float value) override { _brakeInput = _hasControl ? value : 0.0f; }
    float SteerInput() const override { return _hasControl ? _steerInput : 0.0f; }
    void SetSteerInput(float value) override { _steerInput = _hasControl ? value : 0.0f; }
    float HandbrakeInput() const override { return _hasControl ? _handbrakeInput : 1.0f; }
    void SetHandbrakeInput(float value) override { _handbrakeInput = _hasControl ? value : 1.0f; }
    float NitrousInput() const override { return _nitrousInput; }
    void SetNitrousInput(float value) override { _nitrousInput = _hasControl ? value : 0.0f; }

    std::shared_ptr<VOXA::VehicleDefinition> VehicleDefinition() const override;
    VOXA::TransmissionType TransmissionType() const override { return engine.TransmissionType; }
    void SetTransmissionType(VOXA::TransmissionType type) override {
        engine.TransmissionType = type;
    }
    VehicleHandlingMode HandlingMode() const override { return dynamics.handlingMode; }
    void SetHandlingMode(VehicleHandlingMode mode) override { dynamics.handlingMode = mode; }
    float EngineRPM() const override { return engine.Rpm; }
    void SetEngineRPM(float rpm) override { engine.Rpm = rpm; }
    float MaxEngineRPM() const override { return engine.maxRpm; }
    bool IsEngineOn() const override { return engine.Running; }
    float CurrentSpeed() const override;
    int CurrentGear() const override { return engine.Gear; }
    void SetCurrentGear(int gear) override { engine.ShiftToGear(gear); }
    bool HasNitrous() const override { return nitrous.enabled; }
    float NitrousCapacity() const override { return nitrous.capacity; }
    void SetNitrousCapacity(float fill) override { nitrous.capacity = fill; }
    float NitrousRefill() const override { return nitrous.capacity; }
    bool HeadlightsOn() const override { return lights.HeadlightsOn(); }
    void SetHeadlightsOn(bool on) override { lights.ToggleHeadlights(on); }
    bool HornOn() const override { return _hornActive; }
    void SetHornOn(bool on) override;
    bool Damageable() const override;
    void SetDamageable(bool damageable) override;
    bool OdometerEnabled() const override;
    void SetOdometerEnabled(bool enabled) override;
    int OdometerReading() const override;
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;
    void StartEngine(float delay) override { engine.StartEngine(delay); }
    void StopEngine() override;
    void ShiftUp() override;
    void ShiftDown() override;
    void OnReset() override { _reset = true; }
    void Repair() override;

    // --- ISceneObject, IInput ---
    engine::GameObject& gameObject() const override { return Component::gameObject(); }
    engine::Transform& transform() const override { return Component::transform(); }
    void EnableControl() override { _hasControl = true; }
    void DisableControl() override;
    bool HasControl() const override { return _hasControl; }

    // The inputs as written, before gating on read and the reverse swap.
    float StoredHandbrakeInput() const { return _handbrakeInput; }
    float StoredNitrousInput() const { return _nitrousInput; }
    // The entity's speed in km/h; 0 without an entity.
    float SpeedKmh() const;
    // The vehicle's own body (the engine's, on this object).
    engine::Rigidbody* Body() const;
    MeshDeformation* Deformer() const { return _meshDeformer.get(); }
    VOXA::Odometer* Odometer() const { return _odometer.get(); }

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    VOXA::Engine engine;
    VOXA::Dynamics dynamics;
    VOXA::Brake brakes;
    VehicleSounds sound;
    VOXA::Nitrous nitrous;
    VehicleExtras extra;
    VehicleLightController lights;
    VehicleCollisionFX collision;

    bool Burnout = false;
    bool IsAutoReverse = false;

private:
    void AutoReverse();
    void ApplyReset();

    bool _isInitialized = false;
    bool _hasControl = false;
    VehicleComponent* _components[8] = {};
    mutable engine::Ref<VehicleDefiner> _vehicleDefiner;
    mutable bool _definerLooked = false;
    engine::Ref<VOXA::Odometer> _odometer;
    engine::Ref<MeshDeformation> _meshDeformer;
    mutable engine::Ref<engine::Rigidbody> _body;
    float _throttleInput = 0.0f;
    float _throttleInput2 = 0.0f;
    float _brakeInput = 0.0f;
    float _brakeInput2 = 0.0f;
    float _handbrakeInput = 0.0f;
    float _steerInput = 0.0f;
    float _nitrousInput = 0.0f;
    bool _reset = false;
    bool _hornActive = false;
};

}  // namespace VOXA
