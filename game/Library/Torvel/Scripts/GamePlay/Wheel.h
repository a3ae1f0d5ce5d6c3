#pragma once
// One wheel of a vehicle: the only place where the controllers' demands become settings of the
// wheel collider on the same object (motor torque at once, brake torque ramped, steering by the
// wheel's share). Each physics step it measures its tyre, looks up the surface under it, sets
// the tyre stiffness, tracks suspension and temperature and pushes its anti-roll force. It is a
// damageable part: damage bends it, death drops it off the vehicle, restore puts it back.
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/Library/Torvel/Scripts/GamePlay/DamageableObject.h"
#include "game/Library/Torvel/Scripts/GamePlay/GroundConfig.h"
#include "game/Library/Torvel/Scripts/GamePlay/IWheelCollider.h"
#include "game/Library/Torvel/Scripts/GamePlay/WheelModel.h"

namespace Mek {

class VehicleController;
class CarController;

class Wheel : public MoveableDO {
public:
    // Tyre sub-steps of the wheel collider: below and above 40 m/s. Our wheel collider
    // integrates the tyre implicitly, so 12 and 8 ride the same lines as 100 and 20 would (the
    // ride tests pass with both) at well under half the cost per physics step.
    static constexpr float kSubstepSpeedThreshold = 40.0f;
    static constexpr int kSubstepsBelow = 12;
    static constexpr int kSubstepsAbove = 8;

    float SteerPercent = 0.0f;
    bool DriveWheel = false;
    float MaxBrakeTorque = 0.0f;
    bool HandBrakeWheel = false;
    engine::Ref<engine::Transform> WheelView;
    engine::Ref<engine::Transform> WheelHub;
    float MaxVisualDamageAngle = 5.0f;
    float AntiRollBar = 0.0f;
    engine::Ref<Wheel> AntiRollWheel;
    float MaxSuspensionWheelAngle = 0.0f;
    bool DependentSuspension = false;
    bool StopEmitFX = false;
    float BrakeSpeed = 2.0f;

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    void SetDamage(float damage) override;
    void DoDeath() override;
    void RestoreObject() override;

    // Controller demands.
    void SetMotorTorque(float motorTorque, bool forceSetTorque = false);
    void SetSteerAngle(float steerAngle);
    void SetHandBrake(bool handBrake);
    // A brake value 0..1 of MaxBrakeTorque.
    void SetBrakeTorque(float brakeTorque);

    bool IsGrounded() const;
    float RPM() const;
    float Radius() const;
    bool IsSteeringWheel() const { return SteerPercent != 0.0f; }
    bool HasForwardSlip() const;
    bool HasSideSlip() const;
    float CurrentMaxSlip() const { return model_.CurrentMaxSlip(); }

    float CurrentForwardSlip() const { return model_.CurrentForwardSlip; }
    float CurrentSidewaysSlip() const { return model_.CurrentSidewaysSlip; }
    float SlipNormalized() const { return model_.SlipNormalized; }
    float ForwardSlipNormalized() const { return model_.ForwardSlipNormalized; }
    float SidewaysSlipNormalized() const { return model_.SidewaysSlipNormalized; }
    float SuspensionPos() const { return model_.SuspensionPos; }
    float PrevSuspensionPos() const { return model_.PrevSuspensionPos; }
    float SuspensionPosDiff() const { return model_.SuspensionPosDiff; }
    float WheelTemperature() const { return model_.WheelTemperature; }
    const engine::Vector3& HitPoint() const { return model_.HitPoint; }
    float GroundStiffness() const { return model_.GroundStiffness; }
    float CurrentBrakeTorque() const { return model_.CurrentBrakeTorque; }
    const engine::WheelHit& GetHit() const { return hit_; }
    const engine::Vector3& LocalPositionOnAwake() const { return localPositionOnAwake_; }
    const engine::Vector3& Position() const { return position_; }
    const engine::Quaternion& Rotation() const { return rotation_; }
    const engine::Vector3& LocalPosition() const { return localPosition_; }
    float CurrentRotateAngle() const { return currentRotateAngle_; }

    const GroundConfig& CurrentGroundConfig() const { return currentGroundConfig_; }
    void SetCurrentGroundConfig(const GroundConfig& config);
    static const GroundConfig& DefaultGroundConfig();

    IWheelCollider* collider() const { return collider_.get(); }
    VehicleController* Vehicle() const { return vehicle_.get(); }

protected:
    void ReadPose();
    engine::Ref<engine::Transform> initialParent_;
    float currentRotateAngle_ = 0.0f;

private:
    void OnVehicleReset();

    WheelModel model_;
    engine::WheelHit hit_;
    engine::Ref<IWheelCollider> collider_;
    engine::Ref<VehicleController> vehicle_;
    engine::Ref<CarController> carController_;
    int resetSubscription_ = 0;
    engine::Vector3 localPositionOnAwake_{};
    engine::Vector3 position_{};
    engine::Quaternion rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 localPosition_{};
    std::vector<engine::Ref<engine::Transform>> viewChilds_;
    std::vector<engine::Quaternion> initialChildRotations_;
    GroundConfig currentGroundConfig_;
};

// The wheel of a bike: spins its view only; the fork linkage carries the view up and down.
class BikeWheel : public Wheel {
public:
    void Start() override;
    void LateUpdate() override;
    void RestoreObject() override;
    void MoveObject(const engine::Vector3& damageVelocity) override;

private:
    engine::Vector3 startLocalPos_{};
};

}  // namespace Mek
