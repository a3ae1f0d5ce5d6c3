#pragma once
// The kit vehicle's wheels as a whole: axles, which wheels drive and steer, the handling data
// of the current mode on every tyre, speed-dependent steering, downforce and anti-roll per
// axle; it hands the engine's and the brakes' torques to the wheels.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/VehicleEnums.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleComponent.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/WheelAxle.h"

namespace VOXA {

class Wheel;
struct VehicleHandlingData;

class Dynamics : public VehicleComponent {
public:
    void Initialize(VehicleController& vc) override;
    void Update() override;

    void SetDrivetrain(VOXA::Drivetrain d);
    void SetHandling(std::shared_ptr<const VehicleHandlingData> data);
    std::shared_ptr<const VehicleHandlingData> GetHandlingData(VehicleHandlingMode mode) const;
    void ApplySteer(float value);
    void ApplyDownforce();
    void Antiroll(const std::vector<engine::Ref<Wheel>>& wheels);
    void ApplyMotorTorque(float value);
    void ApplyBrakeTorque(float value, WheelAxle axle);
    // Mean RPM of the driven wheels; 0 without one.
    float GetWheelRPM() const;
    bool AllWheelsGrounded() const;
    bool IsDrivenWheelSlipping(float value) const;
    void ResetTyremarks();
    // Downforce in newtons at this speed.
    float Downforce(float speedKmh) const;
    int DriveWheelCount() const { return _driveWheelCount; }
    float CurrentSteerAngle() const { return _currentSteerAngle; }

    VehicleHandlingMode handlingMode = VehicleHandlingMode::Grip;
    VOXA::Drivetrain drivetrain = Drivetrain::RWD;
    float antiRollAmount = 2500.0f;
    engine::AnimationCurve downForceCurve{engine::Keyframe{0.0f, 0.0f, 0.125f, 0.125f},
                                          engine::Keyframe{200.0f, 25.0f, 0.125f, 0.125f}};

    std::vector<engine::Ref<Wheel>> AllWheels;
    std::vector<engine::Ref<Wheel>> FrontAxleWheels;
    std::vector<engine::Ref<Wheel>> RearAxleWheels;

private:
    std::vector<engine::Ref<Wheel>> _drivenWheels;
    std::shared_ptr<const VehicleHandlingData> _handling;
    int _driveWheelCount = 0;
    float _targetSteerAngle = 0.0f;
    float _currentSteerAngle = 0.0f;
};

}  // namespace VOXA
