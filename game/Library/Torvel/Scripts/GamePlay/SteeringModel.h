#pragma once
// Steering with its aids, as plain state: the steering angle follows the input within a lock
// that shrinks with speed, counter-steers into slides (drift help) and against sudden rotation,
// and the yaw help and slide limit correct the body's yaw rate. The controller applies the
// returned yaw rate to the body and the angle to its steering wheels.
#include "game/Library/Torvel/Scripts/GamePlay/SteerConfig.h"

namespace Mek {

struct SteeringContext {
    float horizontal = 0.0f;
    float velocityAngle = 0.0f;
    float prevVelocityAngle = 0.0f;
    float speed = 0.0f;
    int gear = 0;
    int vehicleDirection = 0;
    float currentAcceleration = 0.0f;
    float currentBrake = 0.0f;
    bool inHandBrake = false;
    bool anySteeringWheelGrounded = false;
    int groundedWheels = 0;
    int wheelCount = 0;
    // The body's yaw rate (world vertical angular velocity), rad/s.
    float angularY = 0.0f;
    float dt = 0.02f;
};

class SteeringModel {
public:
    float PrevSteerAngle = 0.0f;
    float CurrentSteerAngle = 0.0f;

    // Steps the angle; returns the body's new yaw rate.
    float Step(const SteerConfig& steer, const SteeringContext& context);

    // The yaw-rate correction of a slide (drift resistance, handbrake help, slide limit).
    static float YawHelp(const SteerConfig& steer, const SteeringContext& context);
};

}  // namespace Mek
