/*
 * Drives a test vehicle through the IVehicle interface and through GeneralHelper, which is handed
 * a game object and finds the vehicle on it. The cases cover the gating of inputs by the control
 * switch, gear numbering, transmission and handling, the lookup of the definition and the one-time
 * initialisation. The fixture makes a fresh world and vehicle for each test, so control starts
 * switched off and no state carries over.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefiner.h"
#include "support/TestVehicle.h"
#include "support/TestWorld.h"

namespace {

using VOXA::IVehicle;
using VOXA::Helpers::GeneralHelper;

class VehicleInterfaceTest : public ::testing::Test {
protected:
    // Adds the concrete component but finds it again by its interface, so the tests also depend on
    // the object's lookup working for IVehicle.
    VehicleInterfaceTest()
        : object(engine::GameObject::Create("Bike")),
          vehicle(*object.AddComponent<testing_support::TestVehicle>()
                       .gameObject()
                       .GetComponent<IVehicle>()) {}

    // Declared first so that the world exists before the object is created in it. The two
    // references below are not owned by the fixture.
    testing_support::TestWorld world;
    engine::GameObject& object;
    IVehicle& vehicle;
};

// One row of the gating table. Member pointers let a single loop write and read every input
// through the same steps.
struct GatingCase {
    const char* input;
    void (IVehicle::*write)(float);
    float (IVehicle::*read)() const;
    float withoutControl;  // what a write of 0.7 stores while the vehicle has no control
};

TEST_F(VehicleInterfaceTest, InputsAreGatedWhileTheVehicleHasNoControl) {
    const GatingCase cases[] = {
        {"throttle", &IVehicle::SetThrottleInput, &IVehicle::ThrottleInput, 0.7f},
        {"brake", &IVehicle::SetBrakeInput, &IVehicle::BrakeInput, 0.0f},
        {"steer", &IVehicle::SetSteerInput, &IVehicle::SteerInput, 0.0f},
        {"handbrake", &IVehicle::SetHandbrakeInput, &IVehicle::HandbrakeInput, 1.0f},
        {"nitrous", &IVehicle::SetNitrousInput, &IVehicle::NitrousInput, 0.0f},
    };
    // Each round writes 0.7 without control, then again with it. Steering, for instance, reads 0
    // and then 0.7. Taking control away at the end sets up the next row, whose assertion expects a
    // vehicle without control.
    for (const GatingCase& gate : cases) {
        SCOPED_TRACE(gate.input);
        ASSERT_FALSE(vehicle.HasControl());
        (vehicle.*gate.write)(0.7f);
        EXPECT_FLOAT_EQ((vehicle.*gate.read)(), gate.withoutControl);

        vehicle.EnableControl();
        (vehicle.*gate.write)(0.7f);
        EXPECT_FLOAT_EQ((vehicle.*gate.read)(), 0.7f);
        vehicle.DisableControl();
    }
}

TEST_F(VehicleInterfaceTest, DisableControlZeroesThrottleAndBrake) {
    vehicle.EnableControl();
    vehicle.SetThrottleInput(1.0f);
    vehicle.SetBrakeInput(0.5f);
    vehicle.DisableControl();
    EXPECT_EQ(vehicle.ThrottleInput(), 0.0f);
    EXPECT_EQ(vehicle.BrakeInput(), 0.0f);
    EXPECT_FALSE(vehicle.HasControl());
}

// The helper receives just the game object, so it has to find the vehicle by itself, and it must
// also cope with an object that has none.
TEST_F(VehicleInterfaceTest, TheKitControlSwitchGoesThroughIInput) {
    GeneralHelper::ToggleInputControl(object, true);
    EXPECT_TRUE(vehicle.HasControl());
    GeneralHelper::ToggleInputControl(object, false);
    EXPECT_FALSE(vehicle.HasControl());

    engine::GameObject& scenery = engine::GameObject::Create("Barrier");
    GeneralHelper::ToggleInputControl(scenery, true);  // nothing to switch: no effect, no fault
}

TEST_F(VehicleInterfaceTest, TransmissionAndHandlingAreSetThroughTheInterface) {
    GeneralHelper::SetTransmission(object, VOXA::TransmissionType::Manual);
    GeneralHelper::SetHandlingMode(object, VOXA::VehicleHandlingMode::Drift);
    EXPECT_EQ(vehicle.TransmissionType(), VOXA::TransmissionType::Manual);
    EXPECT_EQ(vehicle.HandlingMode(), VOXA::VehicleHandlingMode::Drift);
}

TEST_F(VehicleInterfaceTest, DefinitionComesFromTheDefinerOnTheObject) {
    EXPECT_EQ(vehicle.VehicleDefinition(), nullptr);
    auto definition = std::make_shared<VOXA::VehicleDefinition>();
    // The definer is added after a first lookup gave null, so the vehicle must not remember that
    // earlier miss.
    object.AddComponent<VOXA::VehicleDefiner>().definition = definition;
    EXPECT_EQ(vehicle.VehicleDefinition(), definition);
}

TEST_F(VehicleInterfaceTest, GearNumbersCountReverseAndNeutralFirst) {
    vehicle.SetCurrentGear(0);
    EXPECT_EQ(vehicle.CurrentGear(), 0);  // reverse
    vehicle.ShiftUp();
    EXPECT_EQ(vehicle.CurrentGear(), 1);  // neutral
    vehicle.ShiftUp();
    EXPECT_EQ(vehicle.CurrentGear(), 2);  // first gear
    // Three shifts down from gear 2 go to 1, then 0, and the third stays at 0: reverse is the
    // lowest gear and the number never turns negative.
    vehicle.ShiftDown();
    vehicle.ShiftDown();
    vehicle.ShiftDown();
    EXPECT_EQ(vehicle.CurrentGear(), 0);
}

TEST_F(VehicleInterfaceTest, InitializeRunsOnceWhetherCalledFirstOrAtStart) {
    auto& test = *object.GetComponent<testing_support::TestVehicle>();
    // Calls Initialize ahead of the component's own start. The counter on the test vehicle then
    // tells whether the work was done a second time, which the initialised flag alone could not
    // show.
    vehicle.Initialize();
    world.Step();  // its own start calls Initialize again
    EXPECT_TRUE(vehicle.IsInitialized());
    EXPECT_EQ(test.initializeCalls, 1);
}

}  // namespace
