/*
 * Checks what the vehicle measures from its body and wheels, and how a wheel turns steering,
 * torque, brake, slip and damage into settings on its collider and view. BikeRig supplies a bike
 * with a fake body and fake wheel colliders: tests write inputs such as velocity or contact, call
 * Step, then read the bike or the fakes. Measured values are refreshed by stepping, while torque,
 * steering and brake demands are checked right after the call.
 */
#include "game/Library/Torvel/Scripts/GamePlay/VehicleController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/Library/Torvel/Scripts/support/BikeRig.h"

namespace torvel_test {
namespace {

TEST(VehicleControllerTest, VelocityAngleIsZeroWhenBarelyMovingSideways) {
    // The vertical speed of 8 does not count. The ground speed is too small to give a meaningful
    // direction, so the angle is 0 and not 45.
    EXPECT_EQ(Mek::VehicleController::VelocityAngleOf({0.05f, 8.0f, 0.05f}), 0.0f);
    EXPECT_NEAR(Mek::VehicleController::VelocityAngleOf({1.0f, 0.0f, 1.0f}), 45.0f, 1e-4f);
    EXPECT_NEAR(Mek::VehicleController::VelocityAngleOf({-1.0f, 0.0f, 1.0f}), -45.0f, 1e-4f);
}

TEST(VehicleControllerTest, MeasuresSpeedDirectionAndGrounded) {
    struct Case {
        engine::Vector3 velocity;
        int direction;
    };
    // Slow rolling counts as standing: -0.9 gives direction 0, although the speed itself is still
    // reported as 0.9.
    const Case cases[] = {{{0, 0, 10}, 1}, {{0, 0, -10}, -1}, {{0, 0, -0.9f}, 0}, {{0, 0, 0}, 0}};
    for (const Case& c : cases) {
        BikeRig rig;
        rig.body->v = c.velocity;
        rig.Step();
        EXPECT_NEAR(rig.bike->CurrentSpeed(), std::fabs(c.velocity.z), 1e-5f);
        EXPECT_EQ(rig.bike->VehicleDirection(), c.direction) << c.velocity.z;
        EXPECT_TRUE(rig.bike->VehicleIsGrounded());
        if (c.velocity.z < -1.0f) {
            // Straight backwards may come out as 180 or -180, so the sign is dropped before
            // comparing.
            EXPECT_NEAR(std::fabs(rig.bike->VelocityAngle()), 180.0f, 1e-3f);
        }
        EXPECT_NEAR(rig.bike->SpeedInHour(), rig.bike->CurrentSpeed() * 3.6f, 1e-4f);
    }
}

TEST(VehicleControllerTest, DeadOrAirborneWheelsAreNotGrounded) {
    BikeRig rig;
    rig.rear->grounded = false;
    // One wheel is in the air and the other is dead but still touching, so this fails if a dead
    // wheel's contact were counted.
    rig.bike->FrontWheel()->Kill();
    rig.Step();
    EXPECT_FALSE(rig.bike->VehicleIsGrounded());
    EXPECT_FALSE(rig.bike->FrontWheel()->enabled()) << "a dead wheel switches itself off";
    EXPECT_FALSE(rig.front->on);
}

TEST(VehicleControllerTest, RestoreWithoutDamageControllerLogs) {
    BikeRig rig;
    rig.bike->RestoreVehicle();
    EXPECT_TRUE(rig.world.Logged("VehicleDamageController component not found"));
}

TEST(WheelTest, AWheelWithoutAVehicleLogsAndRemovesItself) {
    testing_support::TestWorld world;
    engine::GameObject& loose = engine::GameObject::Create("LooseWheel");
    loose.SetActive(false);
    auto& wheel = loose.AddComponent<Mek::BikeWheel>();
    loose.SetActive(true);
    EXPECT_TRUE(world.Logged("[Wheel] Parents without CarController"));
    EXPECT_TRUE(wheel.IsDestroyPending());
}

TEST(WheelTest, SteeringShareAndDriveFlagGateTheDemands) {
    BikeRig rig;
    Mek::Wheel* front = rig.bike->FrontWheel();
    Mek::Wheel* rear = rig.bike->RearWheel();
    front->SteerPercent = -0.5f;
    front->SetSteerAngle(20.0f);
    rear->SetSteerAngle(20.0f);
    // -0.5 * 20 = -10: a negative share steers against the input. The rear wheel has no share and
    // stays at 0.
    EXPECT_FLOAT_EQ(rig.front->steer, -10.0f);
    EXPECT_EQ(rig.rear->steer, 0.0f);
    front->SetMotorTorque(50.0f);
    EXPECT_EQ(rig.front->motor, 0.0f);
    front->SetMotorTorque(50.0f, true);
    EXPECT_EQ(rig.front->motor, 50.0f) << "forced torque reaches any wheel";
    rear->SetHandBrake(true);
    front->SetHandBrake(true);
    EXPECT_EQ(rear->CurrentBrakeTorque(), 500.0f);
    EXPECT_EQ(front->CurrentBrakeTorque(), 0.0f);
    // The substeps are configured once, and the calls above do not repeat it.
    EXPECT_EQ(rig.front->substepCalls, 1);
}

TEST(WheelTest, WheelSpinCostsSideGripAndAResetClearsTheSlips) {
    BikeRig rig;
    // A slip of 0.6 divided by 0.4 gives 1.5. Slips are smoothed, so it takes a number of steps to
    // get there.
    rig.rear->hit.forwardSlip = 1.5f * 0.4f;  // normalised 1.5 once smoothed in
    for (int i = 0; i < 30; ++i) {
        rig.Step();
    }
    const Mek::Wheel* rear = rig.bike->RearWheel();
    EXPECT_NEAR(rear->ForwardSlipNormalized(), 1.5f, 1e-3f);
    // The spin leaves 65 percent of the side stiffness that the ground alone would give.
    EXPECT_NEAR(rig.rear->sideways.stiffness, rear->GroundStiffness() * 0.65f, 1e-3f);
    rig.bike->ResetVehicle();
    EXPECT_EQ(rear->CurrentForwardSlip(), 0.0f);
    EXPECT_EQ(rear->SlipNormalized(), 0.0f);
}

TEST(WheelTest, DamageBendsTheViewAndRestorePutsItBack) {
    BikeRig rig;
    Mek::Wheel* front = rig.bike->FrontWheel();
    engine::Transform& rim = front->WheelView->GetChild(0);
    front->SetDamage(50.0f);
    // Health remains after 50 damage, and the rim is bent by 2.5 degrees. The rim is a child of
    // the view, so the view's own rotation can be driven separately.
    EXPECT_NEAR(engine::Quat::EulerAngles(rim.localRotation()).y, 2.5f, 1e-3f);
    front->SetDamage(500.0f);
    EXPECT_TRUE(front->IsDead());
    EXPECT_EQ(front->WheelView->parent(), nullptr) << "the view falls off";
    front->RestoreObject();
    EXPECT_FALSE(front->IsDead());
    EXPECT_TRUE(front->enabled());
    // The restore has to reattach the view as well as straighten the rim, since the wheel's death
    // had cut it loose.
    EXPECT_EQ(front->WheelView->parent(), &front->transform());
    EXPECT_NEAR(engine::Quat::Angle(rim.localRotation(), engine::Quat::Identity), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace torvel_test
