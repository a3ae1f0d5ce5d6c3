// The odometer's counting: whole 10 m steps, one step per frame at most, and only the player's
// vehicle adding to the kit save's total distance.
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/Odometer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/PlayerVehicleInput.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveData.h"
#include "support/KitWorld.h"
#include "support/TestVehicle.h"

namespace {

// Member order matters: the kit's world has to exist before the object is created, and the object
// before its two components are added.
struct OdometerWorld {
    testing_support::KitWorld kit;
    engine::GameObject& object = engine::GameObject::Create("Vehicle");
    testing_support::TestVehicle& vehicle = object.AddComponent<testing_support::TestVehicle>();
    VOXA::Odometer& odometer = object.AddComponent<VOXA::Odometer>();

    OdometerWorld() {
        kit.UseCodeHub();
        // Comes before the first step, so the odometer knows its vehicle when it records the
        // starting position.
        odometer.Initialize(vehicle);
        kit.world.Step(1, 0.02);  // Start: the first position
    }
    // Moves the vehicle by `step` metres along X each frame, `frames` times.
    void Drive(float step, int frames) {
        for (int i = 0; i < frames; ++i) {
            object.transform().SetPosition(object.transform().position() +
                                           engine::Vector3{step, 0.0f, 0.0f});
            kit.world.Step(1, 0.02);
        }
    }
};

TEST(OdometerTest, CountsWholeStepsOfTenMetres) {
    struct Case {
        const char* name;
        float step;
        int frames;
        int counted;
    };
    // In the first case the distance passes 10 m at 10.5 (frame 21) and again at 21 (frame 42),
    // leaving 4 m uncounted: 20.
    const std::vector<Case> cases = {
        {"25 m in small steps", 0.5f, 50, 20},
        {"a 500 m teleport", 500.0f, 1, 10},
        {"10.8 m in one frame", 10.8f, 1, 10},
        {"exactly 10 m is not past the step", 10.0f, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so that distance and last position start afresh.
        OdometerWorld world;
        world.Drive(c.step, c.frames);
        EXPECT_EQ(world.odometer.Distance(), c.counted);
    }
}

TEST(OdometerTest, TheDroppedRemainderIsNotCarriedOver) {
    OdometerWorld world;
    // The next step is measured from 10.8, not from 10. With the 0.8 carried over, the following
    // 9.5 would make 10.3 and count too early.
    world.Drive(10.8f, 1);  // counts 10, drops 0.8
    world.Drive(9.5f, 1);   // 9.5 from the last counted step: nothing yet
    EXPECT_EQ(world.odometer.Distance(), 10);
    world.Drive(0.6f, 1);  // 10.1 past it
    EXPECT_EQ(world.odometer.Distance(), 20);
}

TEST(OdometerTest, SwitchedOffAndOnTheWholeGapCountsOneStepAtMost) {
    OdometerWorld world;
    world.Drive(4.0f, 1);
    world.odometer.SetEnabled(false);
    // With the 4 m from before, the gap is 104 m when counting resumes.
    world.Drive(10.0f, 10);  // 100 m unseen
    EXPECT_EQ(world.odometer.Distance(), 0);
    world.odometer.SetEnabled(true);
    // Standing still for three frames: the first closes the whole gap with one step of 10, and the
    // others find nothing left to count.
    world.Drive(0.0f, 3);
    EXPECT_EQ(world.odometer.Distance(), 10);
}

TEST(OdometerTest, OnlyThePlayersVehicleAddsToTheSavedTotal) {
    OdometerWorld ai;
    auto& input =
        engine::GameObject::Create("PlayerInput").AddComponent<VOXA::PlayerVehicleInput>();
    // The save data is shared beyond this world, so the test compares against its present total
    // and does not assume zero.
    const int before = VOXA::SaveData::Instance().playerData.totalDistance;
    // Counts at 11 m and 22 m, with 3 m left over.
    ai.Drive(1.0f, 25);
    EXPECT_EQ(ai.odometer.Distance(), 20);
    EXPECT_EQ(VOXA::SaveData::Instance().playerData.totalDistance, before);

    input.Bind(ai.object);
    // From 22 m on, it counts at 33 and 44. Only these 20 m reach the save: the 20 driven before
    // binding are not added afterwards.
    ai.Drive(1.0f, 25);
    EXPECT_EQ(ai.odometer.Distance(), 40);
    EXPECT_EQ(VOXA::SaveData::Instance().playerData.totalDistance, before + 20);
}

}  // namespace
