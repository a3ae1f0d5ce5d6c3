// The package's demo controller and props: the rig bound to the scene's first bike and cycled
// through the others, the time scale kept within 0.1..2 with its readout, a platform moving back
// and forth, and the frame-rate readout.
#include "game/Library/Torvel/Scripts/Demo/GameController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/Library/Torvel/Scripts/Balance/BikeBuilder.h"
#include "game/Library/Torvel/Scripts/Balance/BikeController.h"
#include "game/Library/Torvel/Scripts/Demo/DemoProps.h"
#include "game/Library/Torvel/Scripts/Player/PlayerController.h"
#include "game/Library/Torvel/Scripts/support/BikeRig.h"

namespace torvel_test {
namespace {

// The root is inactive while BikeBuilder adds its parts, so they wake up together on a complete
// bike. The name is set again after Build because the rig's own name is later checked against it.
// The controller tests create these bikes first, then the controller, and let one step bind them.
Mek::BikeController& Bike(const std::string& name) {
    engine::GameObject& root = engine::GameObject::Create(name);
    root.SetActive(false);
    Mek::BikeController& bike = Mek::BikeBuilder::Build(root, TestBikeSetup(), ScriptedPhysics());
    root.SetName(name);
    root.SetActive(true);
    return bike;
}

struct Demo {
    testing_support::KitWorld kit;
    Demo() { kit.UseCodeHub(); }
    // Steps of 0.02 s, so 50 of them make a second.
    void Step(int steps = 1) { kit.world.Step(steps, 0.02); }
};

// Red is created before Blue, and the expected order of the bikes follows from that.
TEST(GameController, BindsTheRigToTheFirstBikeAndCyclesThroughTheOthers) {
    Demo demo;
    Mek::BikeController& first = Bike("Red");
    Mek::BikeController& second = Bike("Blue");
    auto& controller = engine::GameObject::Create("Demo").AddComponent<Mek::GameController>();
    demo.Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);  // waits paused
    ASSERT_EQ(controller.AllBikes.size(), 2u);
    ASSERT_TRUE(controller.Player);
    EXPECT_EQ(controller.Player->Vehicle(), &first);
    EXPECT_EQ(controller.Player->gameObject().name(), "PlayerController_Red");
    EXPECT_TRUE(first.IsPlayerVehicle);

    controller.SetNextCar();
    EXPECT_EQ(controller.PlayerBike.get(), &second);
    EXPECT_TRUE(second.IsPlayerVehicle);
    // The flag has to move, not just be set on the new bike, or two bikes would count as the
    // player's.
    EXPECT_FALSE(first.IsPlayerVehicle);
    // With two bikes the second call wraps round to the first.
    controller.SetNextCar();
    EXPECT_EQ(controller.PlayerBike.get(), &first);
}

TEST(GameController, TheTimeScaleStaysWithinItsRangeAndIsShownWhenNotOne) {
    Demo demo;
    engine::GameObject& object = engine::GameObject::Create("Demo");
    auto& controller = object.AddComponent<Mek::GameController>();
    engine::GameObject& label = engine::GameObject::Create("TimeScale");
    controller.TimeScaleText.Reset(&label.AddComponent<engine::Text>());
    demo.Step();
    EXPECT_FALSE(label.activeSelf());
    // The argument is added to the current scale, and the sum is held between 0.1 and 2. A change
    // of -5 therefore ends at 0.1, and +5 from there would be 5.1 but stops at 2.
    controller.ChangeTimeScale(-5.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
    controller.ChangeTimeScale(5.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
    EXPECT_TRUE(label.activeSelf());
    EXPECT_EQ(controller.TimeScaleText->text(), "Time scale: 2");
    // Taking 1 from 2 gives the normal scale of 1, at which the readout hides again.
    controller.ChangeTimeScale(-1.0f);
    EXPECT_FALSE(label.activeSelf());
}

TEST(DemoProps, APlatformTravelsToItsEndAndBack) {
    Demo demo;
    engine::GameObject& platform = engine::GameObject::Create("Platform");
    platform.AddComponent<engine::BoxCollider>();
    auto& body = platform.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(true);
    auto& move = platform.AddComponent<Mek::MoveRB>();
    move.EndPosition = {0.0f, 0.0f, 4.0f};
    move.Speed = 10.0f;
    // 0.4 s at 10 m/s to the end, never past it, and 0.4 s back to the start.
    float farthest = 0.0f;
    int stepsToEnd = 0;
    // At 0.2 m a step the 4 m take 20 steps; 30 leave some slack. The loop stops on the first step
    // that reaches the end, so the way back is timed from there.
    for (int step = 1; step <= 30 && stepsToEnd == 0; ++step) {
        demo.Step();
        farthest = std::max(farthest, body.position().z);
        stepsToEnd = body.position().z >= 4.0f - 1e-4f ? step : 0;
    }
    EXPECT_NEAR(farthest, 4.0f, 1e-4f);
    ASSERT_GT(stepsToEnd, 0);
    // Twenty steps of 0.2 m cover exactly the 4 m back, so a platform that waited or turned a step
    // late would be 0.2 m off.
    demo.Step(20);
    EXPECT_NEAR(body.position().z, 0.0f, 1e-4f);
}

TEST(DemoProps, TheFrameCounterShowsSixtyAtSixtyFramesASecond) {
    // Uses the kit directly because Demo steps at 0.02 s, which would be 50 frames a second.
    testing_support::KitWorld kit;
    engine::GameObject& readout = engine::GameObject::Create("FPS");
    auto& text = readout.AddComponent<engine::Text>();
    readout.AddComponent<Mek::FPSCounter>();
    // Sixty frames of 1/60 s add up to one second of samples.
    for (int frame = 0; frame < 60; ++frame) {
        kit.world.Step(1, 1.0 / 60.0);
    }
    EXPECT_EQ(text.text(), "60");
}

}  // namespace
}  // namespace torvel_test
