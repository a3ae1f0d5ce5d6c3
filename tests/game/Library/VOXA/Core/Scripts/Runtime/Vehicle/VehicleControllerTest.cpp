// The kit vehicle controller: input gating, automatic reverse, burnout, the reset's one-step
// hold (with wheels that stay finite under the reset's unbounded brake) and a car without a
// driven wheel.
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "KitCarWorld.h"
#include "engine/physics/WheelCollider.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/Wheel.h"

namespace {

using testing_support::KitCarWorld;
using VOXA::Engine;

// Until control is enabled the brake, steering and nitrous read 0 whatever is set, and the
// handbrake reads 1 even after being set to 0. The throttle passes, so the engine can rev while
// the car is held.
TEST(KitVehicleControllerTest, WithoutControlOnlyTheThrottleGetsThrough) {
    KitCarWorld w;
    VOXA::VehicleController& car = w.Car();
    car.SetThrottleInput(0.7f);
    car.SetBrakeInput(0.5f);
    car.SetSteerInput(0.5f);
    car.SetHandbrakeInput(0.0f);
    car.SetNitrousInput(1.0f);
    EXPECT_FLOAT_EQ(car.ThrottleInput(), 0.7f);
    EXPECT_FLOAT_EQ(car.BrakeInput(), 0.0f);
    EXPECT_FLOAT_EQ(car.SteerInput(), 0.0f);
    EXPECT_FLOAT_EQ(car.HandbrakeInput(), 1.0f);
    EXPECT_FLOAT_EQ(car.NitrousInput(), 0.0f);
    // The engine revs on the grid.
    w.Step(50);
    EXPECT_GT(car.EngineRPM(), 3000.0f);
    car.EnableControl();
    car.SetSteerInput(-0.5f);
    EXPECT_FLOAT_EQ(car.SteerInput(), -0.5f);
}

TEST(KitVehicleControllerTest, BrakeAtAStandstillReversesAndThrottleShiftsBack) {
    KitCarWorld w;
    VOXA::VehicleController& car = w.Car();
    car.EnableControl();
    // The handbrake is let go first so that the car is free to roll once it is in reverse.
    car.SetHandbrakeInput(0.0f);
    car.SetBrakeInput(1.0f);
    w.Step(1);
    EXPECT_TRUE(car.IsAutoReverse);
    EXPECT_EQ(car.CurrentGear(), Engine::kReverse);
    // The brake pedal drives backwards, the throttle brakes.
    EXPECT_FLOAT_EQ(car.ThrottleInput(), 1.0f);
    EXPECT_FLOAT_EQ(car.BrakeInput(), 0.0f);
    w.Step(100);
    const engine::Vector3 velocity = car.Body()->velocity();
    // The velocity is turned into the car's own space, where negative z is backwards whichever way
    // the car faces in the world.
    EXPECT_LT(car.transform().InverseTransformDirection(velocity).z, -1.0f);
    car.SetBrakeInput(0.0f);
    car.SetThrottleInput(1.0f);
    // While the car rolls backwards the throttle only slows it. First gear comes back once it is
    // nearly stopped, and the further step lets the controller see that low speed.
    w.StepUntilSlow(car);
    w.Step(1);
    EXPECT_EQ(car.CurrentGear(), Engine::kFirst);
    EXPECT_FALSE(car.IsAutoReverse);
}

TEST(KitVehicleControllerTest, ManualGearboxWithoutAutoReverseNeverReverses) {
    KitCarWorld w;
    VOXA::VehicleController& car = w.Car();
    // Both conditions matter here: the gearbox is manual and the setting that would let a manual
    // car reverse by itself is off. Full brake at a standstill then stays a plain brake.
    VOXA::VOXACore::Instance()->VehicleSettings().autoReverseManual = false;
    car.SetTransmissionType(VOXA::TransmissionType::Manual);
    car.EnableControl();
    car.SetBrakeInput(1.0f);
    w.Step(5);
    EXPECT_FALSE(car.IsAutoReverse);
    EXPECT_EQ(car.CurrentGear(), Engine::kFirst);
}

TEST(KitVehicleControllerTest, BothPedalsAtAStandstillAreABurnoutThatBlocksReverse) {
    KitCarWorld w;
    VOXA::VehicleController& car = w.Car();
    car.EnableControl();
    // The brake alone would select reverse at a standstill, as in the automatic reverse test.
    // Holding the throttle as well has to win over that and keep first gear.
    car.SetThrottleInput(1.0f);
    car.SetBrakeInput(1.0f);
    w.Step(1);
    EXPECT_TRUE(car.Burnout);
    EXPECT_FALSE(car.IsAutoReverse);
    EXPECT_EQ(car.CurrentGear(), Engine::kFirst);
}

TEST(KitVehicleControllerTest, ResetHoldsTheCarForOneStepInFirstWithFiniteWheels) {
    KitCarWorld w;
    VOXA::VehicleController& car = w.Car();
    car.EnableControl();
    car.SetThrottleInput(1.0f);
    w.Step(100);
    // Two gears above first, so that finding first gear one step later shows the reset's own
    // shift.
    car.engine.ShiftToGear(Engine::kFirst + 2);
    car.OnReset();
    // The step of the reset holds the car where it is; the next one lets it go.
    const engine::Vector3 before = car.transform().position();
    w.Step(1);
    EXPECT_EQ(car.CurrentGear(), Engine::kFirst);
    // The comparison is exact: after 100 steps at full throttle, any speed left over during the
    // held step would move the car and fail it.
    EXPECT_EQ(car.transform().position(), before);
    EXPECT_FALSE(car.Body()->isKinematic());
    for (VOXA::Wheel* wheel : car.GetComponentsInChildren<VOXA::Wheel>()) {
        // -1 means the wheel has no tyre-mark chain to continue. Keeping the old index would join
        // the next mark to one laid before the reset.
        EXPECT_EQ(wheel->LastMarkIndex(), -1);
        EXPECT_LE(wheel->Collider()->brakeTorque(), VOXA::Wheel::kMaxBrakeTorque);
    }
    w.Step(50);
    for (VOXA::Wheel* wheel : car.GetComponentsInChildren<VOXA::Wheel>()) {
        // A NaN or an infinity in a wheel's speed or slip would feed into its forces and from
        // there into the body, so wheels and position are both checked well after the brake was
        // applied.
        EXPECT_TRUE(std::isfinite(wheel->Rpm()));
        EXPECT_TRUE(std::isfinite(wheel->Hit().forwardSlip));
    }
    const engine::Vector3 p = car.transform().position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
}

TEST(KitVehicleControllerTest, UnboundedBrakeOnASpinningWheelStaysFinite) {
    KitCarWorld w;
    VOXA::VehicleController& car = w.Car();
    car.EnableControl();
    car.SetThrottleInput(1.0f);
    w.Step(100);
    for (VOXA::Wheel* wheel : car.GetComponentsInChildren<VOXA::Wheel>()) {
        // The wheels are still turning from the full-throttle run when the largest float arrives
        // as brake torque.
        wheel->SetBrakeTorque(std::numeric_limits<float>::max());
        EXPECT_TRUE(std::isfinite(wheel->Collider()->brakeTorque()));
    }
    // This time the extreme value sits in the car's brake settings, so it reaches the wheels by
    // way of the pedal during the steps and not through a direct call.
    car.brakes.brakeTorque = std::numeric_limits<float>::infinity();
    car.SetThrottleInput(0.0f);
    car.SetBrakeInput(1.0f);
    w.Step(20);
    for (VOXA::Wheel* wheel : car.GetComponentsInChildren<VOXA::Wheel>()) {
        EXPECT_TRUE(std::isfinite(wheel->Rpm()));
    }
    EXPECT_TRUE(std::isfinite(car.Body()->velocity().z));
}

TEST(KitVehicleControllerTest, CarWithoutADrivenWheelSendsNoTorque) {
    KitCarWorld w;
    engine::GameObject& bare = engine::GameObject::Create("Bare");
    // The object gets a body and a controller but no wheels, so the drivetrain finds nothing to
    // drive.
    bare.AddComponent<engine::Rigidbody>().SetMass(500.0f);
    VOXA::VehicleController& car = bare.AddComponent<VOXA::VehicleController>();
    car.EnableControl();
    car.SetThrottleInput(1.0f);
    w.Step(20);
    EXPECT_EQ(car.dynamics.DriveWheelCount(), 0);
    // An average over no wheels would be 0 / 0, which is NaN. The speed has to be a plain 0 so
    // that the engine's revs and torque computed from it stay finite.
    EXPECT_FLOAT_EQ(car.dynamics.GetWheelRPM(), 0.0f);
    EXPECT_TRUE(std::isfinite(car.engine.Rpm));
    EXPECT_TRUE(std::isfinite(car.engine.WheelTorque()));
}

TEST(KitVehicleControllerTest, DrivetrainChoosesDrivenAndSteeredWheels) {
    KitCarWorld w;
    VOXA::VehicleController& car = w.Car();
    struct Case {
        VOXA::Drivetrain drivetrain;
        bool frontDrives;
        bool rearDrives;
    };
    const Case cases[] = {{VOXA::Drivetrain::RWD, false, true},
                          {VOXA::Drivetrain::FWD, true, false},
                          {VOXA::Drivetrain::AWD, true, true}};
    // One car goes through all the cases, so each change must also clear what the last one set:
    // going from RWD to FWD has to take the drive off the rear wheels. The steered wheels stay the
    // front ones throughout.
    for (const Case& c : cases) {
        car.dynamics.SetDrivetrain(c.drivetrain);
        for (VOXA::Wheel* wheel : car.GetComponentsInChildren<VOXA::Wheel>()) {
            const bool front = wheel->axle == VOXA::WheelAxle::Front;
            EXPECT_EQ(wheel->drive, front ? c.frontDrives : c.rearDrives);
            EXPECT_EQ(wheel->steer, front);
        }
    }
    // The speed is given in km/h and the force grows with m/s: 100 / 3.6 = 27.78 m/s, times 12.5
    // is about 347.2.
    EXPECT_NEAR(car.dynamics.Downforce(100.0f), 12.5f * 100.0f / 3.6f, 0.1f);
}

}  // namespace
