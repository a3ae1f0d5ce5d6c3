#pragma once
// The driven vehicle of the package: a vehicle with an engine, a gearbox, brakes and steering
// with driver aids, read from its control source once per physics step in a fixed order
// (measurement, engine, transmission, brakes, steering, rider animation, steering wheel). The
// arithmetic lives in the plain models it owns; this component feeds them readings of its body
// and wheels and writes their demands back. Every racing bike is one (see BikeController).
#include <cstdint>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "engine/math/Random.h"
#include "game/Library/Torvel/Scripts/GamePlay/BrakeModel.h"
#include "game/Library/Torvel/Scripts/GamePlay/DamageableObject.h"
#include "game/Library/Torvel/Scripts/GamePlay/EngineModel.h"
#include "game/Library/Torvel/Scripts/GamePlay/GearboxConfig.h"
#include "game/Library/Torvel/Scripts/GamePlay/ICarControl.h"
#include "game/Library/Torvel/Scripts/GamePlay/SteerConfig.h"
#include "game/Library/Torvel/Scripts/GamePlay/SteeringModel.h"
#include "game/Library/Torvel/Scripts/GamePlay/TransmissionModel.h"
#include "game/Library/Torvel/Scripts/GamePlay/VehicleController.h"

namespace Mek {

class TrailerController;

class CarController : public VehicleController {
public:
    float SteerWheelMaxAngle = 0.0f;
    engine::Ref<engine::Transform> SteerWheel;
    engine::Ref<ICarControl> CarControl;
    bool BlockControl = false;
    bool StartEngineInAwake = false;
    float StartEngineDellay = 0.5f;
    EngineConfig Engine;
    engine::Ref<DamageableObject> EngineDamageableObject;
    Action<float> OnStartEngineAction;
    Action<> OnStopEngineAction;
    Action<> BackFireAction;
    SteerConfig Steer;
    GearboxConfig Gearbox;
    // The rider's animator: its "Blend Tree" state plays from creation, driven by "SteerAngle".
    engine::Ref<engine::Animator> animator;
    // Towing: trailer connectors are triggers on these layers; TrailerConnectorPosition is
    // this car's hitch point.
    int TrailerConnectorMask = 0;
    engine::Ref<engine::Transform> TrailerConnectorPosition;
    Action<> OnConnectTrailer;
    bool CanConnectTrailer = false;
    engine::Ref<TrailerController> ConnectedTrailer;
    engine::Ref<TrailerController> NearestTrailer;
    // Seed of the vehicle's own random source (backfires, damaged-engine starts).
    std::uint64_t RandomSeed = 0x6d656b;

    void Awake() override;
    void FixedUpdate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;
    void ResetVehicle() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    // Releases the connected trailer, or hitches the nearest one.
    virtual void TryConnectDisconnectTrailer();

    // Control.
    float HorizontalControl() const;
    bool InHandBrake() const;
    bool HasHandbrakeSlip() const { return InHandBrake() && CurrentGear() > 0; }
    // This step's reading of the control source (all zero without one).
    const ControlInput& controlInput() const { return input_; }

    // Engine.
    void StartEngine();
    void StopEngine();
    void ResetNitro();
    void PlayBackfireWithProbability();
    void PlayBackfireWithProbability(float probability);
    float EngineHealth() const;
    float MaxRPM() const { return Engine.MaxRPM; }
    float MinRPM() const { return Engine.MinRPM; }
    float CurrentMotorTorque() const;
    float MaxMotorTorque() const { return maxMotorTorque_; }
    bool EngineIsOn() const { return engine_.EngineIsOn; }
    float EngineRPM() const { return engine_.EngineRPM; }
    void SetEngineRPM(float rpm) { engine_.EngineRPM = rpm; }
    float TargetRPM() const { return engine_.TargetRPM; }
    float EngineLoad() const { return engine_.EngineLoad; }
    bool InCutOff() const { return engine_.InCutOff; }
    float CurrentAcceleration() const { return engine_.CurrentAcceleration; }
    float CurrentTurbo() const { return engine_.CurrentTurbo; }
    float CurrentBrake() const { return engine_.CurrentBrake; }
    float BoostAmount() const { return engine_.BoostAmount; }
    void SetBoostAmount(float amount) { engine_.BoostAmount = amount; }
    bool InBoost() const { return engine_.InBoost; }
    bool NitrousActive() const { return engine_.NitrousActive; }
    void SetNitrousActive(bool active) { engine_.NitrousActive = active; }
    float TCSMultiplayer() const { return engine_.TCSMultiplayer; }
    bool InBoostRefill() const { return engine_.InBoostRefill; }
    float BoostRefillTimer() const { return engine_.BoostRefillTimer; }
    const EngineModel& engineModel() const { return engine_; }

    // Transmission.
    int CurrentGear() const { return gearbox_.CurrentGear(); }
    void SetCurrentGear(int gear) { gearbox_.SetCurrentGear(gear); }
    int CurrentGearIndex() const { return gearbox_.CurrentGearIndex(); }
    bool InChangeGear() const { return gearbox_.InChangeGear(); }
    float ChangeGearTimer() const { return gearbox_.ChangeGearTimer; }
    const std::vector<float>& AllGearsRatio() const { return gearbox_.AllGearsRatio; }
    Action<int>& OnChangeGearAction() { return gearbox_.OnChangeGearAction; }
    void NextGear();
    void PrevGear();

    // Steering and brakes.
    float CurrentSteerAngle() const { return steering_.CurrentSteerAngle; }
    float PrevSteerAngle() const { return steering_.PrevSteerAngle; }
    float WheelMaxSteerAngle() const { return wheelMaxSteerAngle_; }
    bool ABSIsActive() const { return absIsActive_; }
    // The rider animation's "SteerAngle" value (damped): the animator's when there is one.
    float RiderSteerAngle() const;
    // The hash of the rider animator's "SteerAngle", computed once.
    static int SteerAngleHash();

    const std::vector<Wheel*>& DriveWheels() const { return driveWheels_; }
    const std::vector<Wheel*>& SteeringWheels() const { return steeringWheels_; }

protected:
    void UpdateEngine(float dt);
    void UpdateTransmission(float dt);
    void UpdateBrakes();
    void UpdateSteering(float dt);
    void UpdateRiderAnimation(float dt);
    void UpdateSteerWheel();

private:
    engine::Routine StartEngineRoutine();
    void CollectWheels();

    EngineModel engine_;
    TransmissionModel gearbox_;
    SteeringModel steering_;
    engine::Random random_{0x6d656b};
    ControlInput input_{};
    bool hasControl_ = false;
    float maxMotorTorque_ = 0.0f;
    float wheelMaxSteerAngle_ = 0.0f;
    bool absIsActive_ = false;
    float riderSteerAngle_ = 0.0f;
    float riderSteerVelocity_ = 0.0f;
    float steerWheelStartXAngle_ = 0.0f;
    engine::Coroutine startEngineCoroutine_;
    // Wheel lists of this step, rebuilt from Wheels every step (the wheels are components of
    // this vehicle's own children; nothing here outlives the step that filled it).
    std::vector<Wheel*> wheels_;
    std::vector<Wheel*> driveWheels_;
    std::vector<Wheel*> steeringWheels_;
    std::vector<float> driveRpms_;
    std::vector<float> driveTorques_;
    std::vector<DriveWheelReading> driveReadings_;
    std::vector<BrakeWheelReading> brakeReadings_;
    std::vector<BrakeCommand> brakeCommands_;
};

}  // namespace Mek
