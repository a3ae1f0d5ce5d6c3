// The template for a further physics package: the kit's input gating, neutral stubs (an engine
// that always runs, so the AI never starts it) and its odometer.
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/CustomVehiclePhysicsTemplate.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/Odometer.h"
#include "support/KitWorld.h"

namespace {

TEST(CustomVehiclePhysicsTemplateTest, GatesInputsAndAnswersNeutralStubs) {
    testing_support::KitWorld kit;
    kit.UseCodeHub();
    engine::GameObject& object = engine::GameObject::Create("Package");
    auto& vehicle = object.AddComponent<VOXA::CustomVehiclePhysicsTemplate>();
    // The first frame initializes the vehicle, which also brings its own odometer: the test never
    // adds one.
    kit.world.Step(1, 0.02);
    EXPECT_TRUE(vehicle.IsInitialized());
    EXPECT_NE(object.GetComponent<VOXA::Odometer>(), nullptr);
    EXPECT_TRUE(vehicle.OdometerEnabled());

    // Control is still off here. Throttle passes through, while brake, steering and nitrous are
    // held at 0 and the handbrake at 1, whatever is asked for.
    vehicle.SetThrottleInput(0.6f);
    vehicle.SetBrakeInput(1.0f);
    vehicle.SetSteerInput(1.0f);
    vehicle.SetHandbrakeInput(0.0f);
    vehicle.SetNitrousInput(1.0f);
    EXPECT_FLOAT_EQ(vehicle.ThrottleInput(), 0.6f);
    EXPECT_FLOAT_EQ(vehicle.BrakeInput(), 0.0f);
    EXPECT_FLOAT_EQ(vehicle.SteerInput(), 0.0f);
    EXPECT_FLOAT_EQ(vehicle.HandbrakeInput(), 1.0f);
    EXPECT_FLOAT_EQ(vehicle.NitrousInput(), 0.0f);
    // With control on, the requested values get through, negative steering included.
    vehicle.EnableControl();
    vehicle.SetSteerInput(-0.4f);
    vehicle.SetBrakeInput(0.3f);
    EXPECT_FLOAT_EQ(vehicle.SteerInput(), -0.4f);
    // Disabling also clears what was stored: throttle drops from 0.6 and brake from 0.3 to 0.
    vehicle.DisableControl();
    EXPECT_FLOAT_EQ(vehicle.ThrottleInput(), 0.0f);
    EXPECT_FLOAT_EQ(vehicle.BrakeInput(), 0.0f);

    EXPECT_TRUE(vehicle.IsEngineOn());
    EXPECT_EQ(vehicle.CurrentGear(), 0);
    // The setter has no effect, so the gear stays 0.
    vehicle.SetCurrentGear(3);
    EXPECT_EQ(vehicle.CurrentGear(), 0);
    EXPECT_FLOAT_EQ(vehicle.EngineRPM(), 0.0f);
    EXPECT_FLOAT_EQ(vehicle.CurrentSpeed(), 0.0f);
    EXPECT_FALSE(vehicle.HasNitrous());
    EXPECT_FALSE(vehicle.Damageable());
    // Code that works with any vehicle must allow for a null definition.
    EXPECT_EQ(vehicle.VehicleDefinition(), nullptr);
    // Unlike the gear, this switch keeps what it is given.
    vehicle.SetOdometerEnabled(false);
    EXPECT_FALSE(vehicle.OdometerEnabled());
}

}  // namespace
