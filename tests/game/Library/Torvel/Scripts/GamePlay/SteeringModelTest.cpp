/*
 * Steps the steering model with hand-made contexts and compares the steer angle and yaw rate with
 * values worked out from simple curves. Step is repeated until the angle settles, because it moves
 * towards its target at a limited speed and keeps its state between calls. YawHelp is static and
 * depends on its arguments alone, so one call is enough for each case.
 */
#include "game/Library/Torvel/Scripts/GamePlay/SteeringModel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Mek {
namespace {

// The constant curves keep the arithmetic short. The limit curve falls from 1 at speed 0 to 0.2 at
// speed 40, for example 0.6 at 20 and 0.8 at 10.
SteerConfig FastSteering() {
    SteerConfig steer;
    steer.SteerLimitCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 40.0f, 0.2f);
    steer.SteerChangeSpeedToVelocity = engine::AnimationCurve::Constant(0.0f, 180.0f, 100.0f);
    steer.SteerChangeSpeedFromVelocity = engine::AnimationCurve::Constant(0.0f, 180.0f, 50.0f);
    steer.DriftResistanceCurve = engine::AnimationCurve::Constant(-10.0f, 10.0f, 1.0f);
    steer.HandBrakeAngularHelpCurve = engine::AnimationCurve::Constant(-10.0f, 10.0f, 2.0f);
    return steer;
}

SteeringContext Riding(float speed, float horizontal) {
    SteeringContext c;
    c.speed = speed;
    c.horizontal = horizontal;
    c.gear = 2;
    c.vehicleDirection = 1;
    c.anySteeringWheelGrounded = true;
    c.groundedWheels = 2;
    c.wheelCount = 2;
    return c;
}

TEST(SteeringModelTest, LockShrinksWithSpeed) {
    const SteerConfig steer = FastSteering();
    for (const float speed : {0.0f, 20.0f, 40.0f}) {
        SteeringModel model;
        for (int i = 0; i < 200; ++i) {
            model.Step(steer, Riding(speed, 1.0f));
        }
        // The full lock is 25 degrees, so the settled angles are 25 at standstill, 25 * 0.6 = 15
        // at 20 and 25 * 0.2 = 5 at 40.
        EXPECT_NEAR(model.CurrentSteerAngle, 25.0f * steer.SteerLimitCurve.Evaluate(speed), 0.01f)
            << "speed " << speed;
    }
}

TEST(SteeringModelTest, SlideBeyondTheHelpAngleGetsNoCounterSteer) {
    const SteerConfig steer = FastSteering();
    SteeringModel model;
    SteeringContext c = Riding(10.0f, 0.0f);
    c.velocityAngle = 130.0f;
    // Equal current and previous angles mean the slide is not rotating, so no rotation term mixes
    // into the result.
    c.prevVelocityAngle = 130.0f;
    c.vehicleDirection = -1;
    for (int i = 0; i < 50; ++i) {
        model.Step(steer, c);
    }
    EXPECT_EQ(model.CurrentSteerAngle, 0.0f);

    c.velocityAngle = 20.0f;
    c.prevVelocityAngle = 20.0f;
    c.vehicleDirection = 1;
    for (int i = 0; i < 100; ++i) {
        model.Step(steer, c);
    }
    // The same model goes on from angle 0. The slide of 20 degrees is scaled by the limit at speed
    // 10, giving 16.
    EXPECT_NEAR(model.CurrentSteerAngle, 20.0f * 0.8f, 0.01f) << "counter-steer into the slide";
}

TEST(SteeringModelTest, RollingBackwardsUsesFullLockAndNoRotationCounterSteer) {
    const SteerConfig steer = FastSteering();
    SteeringModel model;
    SteeringContext c = Riding(30.0f, 1.0f);
    c.vehicleDirection = -1;
    c.gear = -1;
    c.velocityAngle = 179.0f;
    c.prevVelocityAngle = 170.0f;
    for (int i = 0; i < 100; ++i) {
        model.Step(steer, c);
    }
    // Riding forwards at 30 the limit would be 25 * 0.4 = 10 degrees. Backwards the speed limit
    // does not apply, and the 9 degree change of the slide angle adds nothing.
    EXPECT_NEAR(model.CurrentSteerAngle, 25.0f, 1e-4f);
}

TEST(SteeringModelTest, YawHelpPushesIntoTheSlideAndTheLimitHoldsItBack) {
    SteerConfig steer = FastSteering();
    SteeringContext c = Riding(20.0f, 1.0f);
    c.velocityAngle = 30.0f;
    c.angularY = -1.0f;
    c.dt = 0.02f;
    // k = 1 * 1 * 0.02, curve 1, share 0.5: extra 0.01.
    EXPECT_NEAR(SteeringModel::YawHelp(steer, c), -1.0f + 0.01f, 1e-6f);
    c.inHandBrake = true;
    // The handbrake adds its own curve value on top: 0.02 * 2 = 0.04.
    EXPECT_NEAR(SteeringModel::YawHelp(steer, c), -1.0f + 0.01f + 0.04f, 1e-6f);

    steer.DriftLimitAngle = 40.0f;
    c.inHandBrake = false;
    c.velocityAngle = -40.0f;  // sliding left at the limit while rotating further into it
    c.horizontal = 0.0f;
    c.angularY = 1.0f;
    // Nothing of the rate is allowed at the limit; it closes 0.02 x 1 x 10 of the gap a step.
    EXPECT_NEAR(SteeringModel::YawHelp(steer, c), 0.8f, 1e-5f);
    // The slide is still at its limit, but the rotation now reduces it, so the rate passes through
    // unchanged.
    c.angularY = -1.0f;
    EXPECT_EQ(SteeringModel::YawHelp(steer, c), -1.0f) << "rotating out of the slide is free";

    steer.MaxSpeedForMaxAngularHelp = 0.0f;
    EXPECT_TRUE(std::isfinite(SteeringModel::YawHelp(steer, c))) << "no help speed, no NaN";
}

TEST(SteeringModelTest, LaunchSpinTurnsAStandingBike) {
    const SteerConfig steer = FastSteering();
    SteeringModel model;
    SteeringContext c = Riding(0.5f, 1.0f);
    c.currentAcceleration = 1.0f;
    c.currentBrake = 1.0f;
    // Throttle and brake are both fully held at low speed. Step returns the added yaw rate: 0.02 *
    // 2 * 5 = 0.2.
    EXPECT_NEAR(model.Step(steer, c), 0.02f * 2.0f * 5.0f, 1e-6f);
}

}  // namespace
}  // namespace Mek
