#pragma once
// One wheel's own step as plain state: smoothed and normalised slips, suspension position,
// temperature, the side-grip loss under wheelspin and the brake ramp. The wheel component
// reads its collider into a WheelContactReading and writes back stiffness and brake torque.
#include "engine/math/Vector.h"

namespace Mek {

struct WheelContactReading {
    bool grounded = false;
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
    engine::Vector3 point{};
    // Pose position in the wheel object's own space, and the collider's suspension geometry.
    float localPoseY = 0.0f;
    float centerY = 0.0f;
    float suspensionDistance = 0.0f;
    float forwardExtremumSlip = 1.0f;
    float sidewaysExtremumSlip = 1.0f;
    float forwardAsymptoteSlip = 2.0f;
    float sidewaysAsymptoteSlip = 2.0f;
};

class WheelModel {
public:
    static constexpr float TemperatureChangeSpeed = 0.1f;

    float CurrentForwardSlip = 0.0f;
    float CurrentSidewaysSlip = 0.0f;
    float SlipNormalized = 0.0f;
    float ForwardSlipNormalized = 0.0f;
    float SidewaysSlipNormalized = 0.0f;
    float SuspensionPos = 0.0f;
    float PrevSuspensionPos = 0.0f;
    float SuspensionPosDiff = 0.0f;
    float WheelTemperature = 0.0f;
    engine::Vector3 HitPoint{};
    float CurrentBrakeTorque = 0.0f;
    float GroundStiffness = 0.0f;

    // Slips, suspension and the temperature goal from this step's contact; true when the wheel
    // should heat (slipping, or `handbrakeSlip`). Off the ground everything reads 0 at once.
    bool Measure(const WheelContactReading& contact, bool handbrakeSlip);
    void UpdateTemperature(bool heat, float dt);
    void ClearSlips();

    bool HasForwardSlip(float asymptoteSlip) const { return CurrentForwardSlip > asymptoteSlip; }
    bool HasSideSlip(float asymptoteSlip) const { return CurrentSidewaysSlip > asymptoteSlip; }
    float CurrentMaxSlip() const;

    float ForwardStiffness() const { return GroundStiffness; }
    float SidewaysStiffness() const {
        return GroundStiffness * SideStiffnessFactor(ForwardSlipNormalized);
    }

    // Full side grip up to a normalised forward slip of 1, 30 % from 2 on.
    static float SideStiffnessFactor(float forwardSlipNormalized);
    // Brakes build up at `brakeSpeed` of the gap per second and release at once.
    static float BrakeRamp(float applied, float demanded, float brakeSpeed, float dt);
    // 0 fully extended .. 1 fully compressed; 0 for a collider without travel.
    static float SuspensionPosition(float localPoseY, float centerY, float suspensionDistance);
    // A slip over a curve's extremum; 0 for a curve without one.
    static float Normalize(float slip, float extremumSlip);
};

}  // namespace Mek
