/*
 * Turns one step's input and slide into a steering angle, kept in the model, and a yaw rate,
 * returned to the caller. Step decides whether drift help applies, lets YawHelp correct the yaw
 * rate, builds a target angle and moves the current angle towards it. The two stored angles carry
 * over between steps and show which way the steering last moved.
 */
#include "game/Library/Torvel/Scripts/GamePlay/SteeringModel.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Mek {

using engine::Mathf::Clamp;
using engine::Mathf::Clamp01;

float SteeringModel::YawHelp(const SteerConfig& steer, const SteeringContext& c) {
    float y = c.angularY;
    // At 10 with a maximum of 20 the help has half strength. A maximum of zero gives full strength
    // and avoids the division.
    const float speedShare = steer.MaxSpeedForMaxAngularHelp > 0.0f
                                 ? Clamp01(c.speed / steer.MaxSpeedForMaxAngularHelp)
                                 : 1.0f;
    const float k = c.horizontal * speedShare * c.dt;
    float extra = 0.0f;
    const float slide = std::fabs(c.velocityAngle);
    if (c.horizontal * c.velocityAngle >= 0.0f && slide < 150.0f) {
        // The sign is flipped by slide side, so mirrored slides read the curve at the same point.
        // The help fades in up to 60 degrees: a slide of 30 gets half.
        const float rate = c.velocityAngle < 0.0f ? y : -y;
        extra = k * steer.DriftResistanceCurve.Evaluate(rate) * Clamp01(slide / 60.0f);
    }
    if (c.inHandBrake) {
        extra += k * steer.HandBrakeAngularHelpCurve.Evaluate(-std::fabs(y));
    }
    if (steer.DriftLimitAngle > 0.0f && y * -c.velocityAngle > 0.0f && c.wheelCount > 0) {
        // With a limit of 40, a slide of 30 gives t = 0.5. With all wheels grounded and dt 0.02
        // the blend is 0.2, so a yaw rate of 1 becomes 0.9.
        const float t =
            engine::Mathf::InverseLerp(steer.DriftLimitAngle, steer.DriftLimitAngle * 0.5f, slide);
        const float share = static_cast<float>(c.groundedWheels) / static_cast<float>(c.wheelCount);
        y = engine::Mathf::Lerp(y, y * t, Clamp01(c.dt * share * 10.0f));
    }
    return extra + y;
}

float SteeringModel::Step(const SteerConfig& steer, const SteeringContext& c) {
    float angularY = c.angularY;
    const float slide = std::fabs(c.velocityAngle);
    const bool driftHelp = slide > 0.001f && slide < steer.MaxVelocityAngleForHelp &&
                           c.speed > steer.MinSpeedForHelp && c.gear > 0;
    float base = 0.0f;
    if (driftHelp) {
        if (c.anySteeringWheelGrounded) {
            angularY = YawHelp(steer, c);
        }
        // With help 0.8 and a lock of 25, a slide of 20 gives 16 degrees, while 40 would give 32
        // and is held at 25.
        base = Clamp(c.velocityAngle * steer.HelpDriftIntensity, -steer.MaxSteerAngle,
                     steer.MaxSteerAngle);
    } else if (c.speed < steer.MinSpeedForHelp && c.currentAcceleration > 0.0f &&
               c.currentBrake > 0.0f) {
        // Launch spin: the handbrake-help curve turns the standing bike.
        angularY += c.dt * steer.HandBrakeAngularHelpCurve.Evaluate(std::fabs(angularY)) *
                    c.horizontal * 5.0f;
    }

    const float counter = c.vehicleDirection == 1 ? (c.velocityAngle - c.prevVelocityAngle) *
                                                        (steer.MaxSteerAngle / 90.0f)
                                                  : 0.0f;
    const float lock = steer.EnableSteerLimit && c.vehicleDirection > 0
                           ? steer.SteerLimitCurve.Evaluate(c.speed)
                           : 1.0f;
    const float target = Clamp(base + lock * c.horizontal * steer.MaxSteerAngle,
                               -steer.MaxSteerAngle, steer.MaxSteerAngle);

    const engine::AnimationCurve* speedCurve = &steer.SteerChangeSpeedToVelocity;
    if (driftHelp) {
        // Compares the angles left by the previous step, so it must run before PrevSteerAngle is
        // overwritten below. An angle that did not move counts as not heading towards the slide.
        const bool towardSlide =
            (CurrentSteerAngle < PrevSteerAngle && CurrentSteerAngle > c.velocityAngle) ||
            (CurrentSteerAngle > PrevSteerAngle && CurrentSteerAngle < c.velocityAngle);
        if (!towardSlide) {
            speedCurve = &steer.SteerChangeSpeedFromVelocity;
        }
    }
    const float steerSpeed = speedCurve->Evaluate(std::fabs(c.velocityAngle - CurrentSteerAngle));

    PrevSteerAngle = CurrentSteerAngle;
    CurrentSteerAngle =
        engine::Mathf::MoveTowards(CurrentSteerAngle, target, lock * steerSpeed * c.dt);
    // The counter term is added after the rate-limited move, so it acts at once, and the sum needs
    // its own clamp.
    CurrentSteerAngle =
        Clamp(counter + CurrentSteerAngle, -steer.MaxSteerAngle, steer.MaxSteerAngle);
    return angularY;
}

}  // namespace Mek
