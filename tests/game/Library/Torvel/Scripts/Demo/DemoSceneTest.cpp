// The package's demo scene, headless: its racers lap the loop, the pursuer closes on the first
// racer, and the walking character gets on the parked bike, rides it and gets off beside it.
#include "game/Library/Torvel/Scripts/Demo/DemoScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventData.h"
#include "game/Library/Torvel/Scripts/AI/AIPath.h"
#include "game/Library/Torvel/Scripts/AI/DriftAIControl.h"
#include "game/Library/Torvel/Scripts/AI/RaceAIControl.h"
#include "game/Library/Torvel/Scripts/Balance/BikeController.h"
#include "game/Library/Torvel/Scripts/Camera/CameraController.h"
#include "game/Library/Torvel/Scripts/Demo/CharacterInput.h"
#include "game/Library/Torvel/Scripts/Demo/SimpleCharacterController.h"
#include "game/Library/Torvel/Scripts/Player/PlayerController.h"
#include "game/Library/Torvel/Scripts/UI/MobileStickUI.h"
#include "game/Library/Torvel/Scripts/support/PhysicsRide.h"

namespace torvel_test {
namespace {

namespace Vec3 = engine::Vec3;

// Only queues the event: a step has to run before the scene reacts, and the key counts as held
// until a release is queued. The tests below share one pattern: build the demo inside a
// PhysicsRide, queue input, step the world, then read the scene's parts.
void Key(engine::Key key, bool down) {
    engine::InputSystem::current().QueueEvent(engine::KeyEvent{key, down});
}

// Height is left out, so the result does not depend on where the two origins sit vertically.
// Points (0, 5, 0) and (3, 0, 4) are 5 apart.
float PlanDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

class DemoSceneTest : public ::testing::Test {
protected:
    // Declared before demo because members are built in order: the world must exist when
    // DemoScene::Build creates its objects in it.
    PhysicsRide ride;
    Mek::DemoScene& demo = Mek::DemoScene::Build();
};

TEST_F(DemoSceneTest, TheRacersLapTheLoopAndThePursuerCloses) {
    ASSERT_EQ(demo.Racers.size(), 3u);
    ASSERT_TRUE(demo.Pursuer && demo.Drifter && demo.Path);
    const float length = demo.Path->Length();
    // The pursuer's target is read only after one step has let the scene start.
    ride.Step();
    const auto* target = demo.Pursuer->TargetRB.get();
    ASSERT_NE(target, nullptr);
    const auto gap = [&] {
        return Vec3::Distance(target->position(), demo.Pursuer->transform().position());
    };
    const float startGap = gap();
    float closest = startGap;
    // Ninety rounds of 50 steps are 90 s of riding. The gap is sampled once a second and its
    // smallest value kept, since the pursuer may drop back again after closing in.
    for (int second = 0; second < 90; ++second) {
        ride.Step(50);
        closest = std::min(closest, gap());
    }
    for (const auto& racer : demo.Racers) {
        ASSERT_TRUE(racer);
        // The distance keeps adding up across laps instead of wrapping at the start line, so more
        // than twice the path length means two full laps.
        EXPECT_GT(racer->ProgressDistance, 2.0f * length) << racer->gameObject().name();
        EXPECT_FALSE(racer->GetComponent<Mek::BikeController>()->InCrash());
    }
    EXPECT_TRUE(demo.Pursuer->InPursuit);
    EXPECT_LT(closest, 10.0f);
    // Needed beside the 10 m limit, which a pursuer that had started closer than that would meet
    // without gaining anything.
    EXPECT_LT(closest, startGap);
    EXPECT_GT(demo.Drifter->ProgressDistance, length);
}

TEST_F(DemoSceneTest, TheCharacterWalksToTheBikeRidesItAndGetsOff) {
    engine::InputSystem::current().AddKeyboard();
    ASSERT_TRUE(demo.Character && demo.ParkedBike);
    Mek::SimpleCharacterController& walker = *demo.Character;
    Mek::BikeController& bike = *demo.ParkedBike;
    ride.Step(50);
    Key(engine::Key::W, true);
    // Walks for at most 300 steps, or 6 s, and stops within 1.3 m of the bike. Running out of
    // steps is not checked here; it shows up below when the bike has no rider.
    for (int i = 0;
         i < 300 && PlanDistance(walker.transform().position(), bike.transform().position()) > 1.3f;
         ++i) {
        ride.Step();
    }
    Key(engine::Key::W, false);
    // Half a second for the walker to come to rest before the key is pressed.
    ride.Step(25);
    // Pressed for one step and released in the next, so it counts as a single press; the same key
    // also gets the rider off again.
    Key(engine::Key::F, true);
    ride.Step();
    Key(engine::Key::F, false);
    ride.Step();
    Mek::PlayerController* rig = Mek::PlayerController::Instance();
    ASSERT_NE(rig, nullptr);
    ASSERT_EQ(rig->Vehicle(), &bike);
    EXPECT_FALSE(walker.gameObject().activeSelf());
    auto* camera = rig->GetComponentInChildren<Mek::CameraController>(true);
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(walker.Camera);
    // Walker and rig share one camera: getting on hangs it under the rig's camera holder.
    EXPECT_EQ(walker.Camera->transform().parent(), camera->CameraParentTransform.get());

    // Ride off along the bike's nose for a few seconds.
    Key(engine::Key::W, true);
    // Three seconds of throttle; the key that walked the character now drives the bike.
    ride.Step(150);
    Key(engine::Key::W, false);
    // Read before another step runs, so the queued release has not yet slowed the bike.
    EXPECT_GT(bike.CurrentSpeed(), 2.0f);
    // Four seconds without throttle for the bike to slow down before the rider gets off.
    ride.Step(200);

    Key(engine::Key::F, true);
    ride.Step();
    Key(engine::Key::F, false);
    ride.Step();
    EXPECT_EQ(rig->Vehicle(), nullptr);
    ASSERT_TRUE(walker.gameObject().activeSelf());
    // Beside the bike on its right (a bike's bar is central), clear of it.
    const engine::Vector3 offset = walker.transform().position() - bike.transform().position();
    EXPECT_GT(Vec3::Dot(offset, bike.transform().right()), 0.3f);
    EXPECT_LT(PlanDistance(walker.transform().position(), bike.transform().position()), 1.5f);
    // Getting off has to hand the shared camera back to the walker's own holder.
    EXPECT_EQ(walker.Camera->transform().parent(), walker.CameraParent.get());
}

TEST(DemoScenePhone, TheCharacterWalksWithItsOnScreenStick) {
    {
        PhysicsRide ride;
        // Set before Build so that the scene already finds a phone when it comes up and shows the
        // on-screen controls.
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        Mek::DemoScene& demo = Mek::DemoScene::Build();
        ride.Step(10);
        Mek::SimpleCharacterController& walker = *demo.Character;
        auto* input = walker.Input.get();
        ASSERT_TRUE(input && input->PfrentForUI && input->MoveStick);
        EXPECT_TRUE(input->PfrentForUI->activeSelf());
        engine::PointerEventData drag(nullptr);
        // The stick is driven directly through its drag handlers, without an event system; pushing
        // it straight up should walk the character along +z.
        input->MoveStick->OnBeginDrag(drag);
        input->MoveStick->Move({0.0f, 200.0f});
        const engine::Vector3 start = walker.transform().position();
        ride.Step(50);
        EXPECT_GT(walker.transform().position().z - start.z, 1.0f);
        input->MoveStick->OnEndDrag(drag);
    }
    // Restored after the inner scope has closed, so the world is torn down while still on the
    // phone platform and later tests run on the desktop one.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
}

// Every bike's pose after ten seconds of the demo.
std::vector<engine::Vector3> TenSecondsOfTheDemo() {
    // Lives only for this call, so each run starts in a new world. The poses are copied out
    // because the bikes go away with it.
    PhysicsRide ride;
    Mek::DemoScene::Build();
    ride.Step(500);
    std::vector<engine::Vector3> poses;
    for (const Mek::BikeController* bike : engine::FindObjectsOfType<Mek::BikeController>()) {
        poses.push_back(bike->transform().position());
    }
    return poses;
}

TEST(DemoSceneRuns, TheSameDemoTwiceGivesTheSameRide) {
    const std::vector<engine::Vector3> first = TenSecondsOfTheDemo();
    const std::vector<engine::Vector3> second = TenSecondsOfTheDemo();
    // Six matches three racers, the pursuer, the drifter and the parked bike. A fixed count also
    // keeps two empty results from passing as equal.
    ASSERT_EQ(first.size(), 6u);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Compared exactly, with no tolerance: the same steps must give identical floats, and the
        // bikes must be found in the same order both times.
        EXPECT_EQ(first[i].x, second[i].x) << i;
        EXPECT_EQ(first[i].y, second[i].y) << i;
        EXPECT_EQ(first[i].z, second[i].z) << i;
    }
}

}  // namespace
}  // namespace torvel_test
