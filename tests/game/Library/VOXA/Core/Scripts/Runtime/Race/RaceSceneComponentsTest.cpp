// The small race-scene components: the control switch that follows the camera, the object
// shown in one race state, the track-bound objects, the arrow drawing and the bounding box.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/PlayerVehicleInput.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/BoundingBox.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/DrawArrow.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/PlayerControlSwitcher.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceStateObjectActivator.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/TrackObjectEnabler.h"
#include "game/support/RaceWorld.h"
#include "support/FocusCamera.h"

namespace {

using VOXA::RaceState;

// Starts each test with a race already running on the first circuit, with the player, Bot_1 and
// Bot_2. Tests that need another state or track move on from there.
class SceneComponentsTest : public ::testing::Test {
protected:
    SceneComponentsTest() {
        track = &race.Circuit();
        race.Initialize(race.Session(2, 3, &race.StandingTemplate()), *track);
        race.Start();
    }

    testing_support::FocusCamera camera;
    game_test::RaceWorld race;
    // Members are built in declaration order, so this object is created after the camera and the
    // race world, but before the constructor body starts the race.
    VOXA::PlayerVehicleInput& playerInput =
        engine::GameObject::Create("PlayerInput").AddComponent<VOXA::PlayerVehicleInput>();
    VOXA::Track* track = nullptr;
};

TEST_F(SceneComponentsTest, TheRacerTheCameraFollowsBecomesThePlayersAndTheOthersKeepTheirAI) {
    // The switcher must exist before the camera event is raised, since nothing else in the test
    // hands over control.
    engine::GameObject::Create("Switcher").AddComponent<VOXA::PlayerControlSwitcher>();
    VOXA::VOXAEntity& rider = *race.Racer("Bot_1");
    // Records who is ridden by AI before the switch, so the other racers are compared with their
    // own earlier state and not with an assumed one.
    std::map<const VOXA::VOXAEntity*, bool> riddenByAI;
    for (VOXA::VOXAEntity* racer : race.Racers()) {
        riddenByAI[racer] = racer->gameObject().GetComponent<VOXA::AIController>()->IsActive();
    }
    // Without at least one AI rider beforehand, the check that the others keep their AI could pass
    // with every AI switched off.
    ASSERT_TRUE(riddenByAI[race.Racer("Bot_2")]);
    // Raises the event directly with the rider's transform, so the test does not depend on how a
    // camera picks its target.
    VOXA::VOXAEvents::OnCameraTargetChanged.Invoke(&rider.transform());
    for (VOXA::VOXAEntity* racer : race.Racers()) {
        SCOPED_TRACE(racer->gameObject().name());
        const bool ai = racer->gameObject().GetComponent<VOXA::AIController>()->IsActive();
        if (racer == &rider) {
            EXPECT_FALSE(ai);
            EXPECT_TRUE(racer->Vehicle()->HasControl());
        } else {
            EXPECT_EQ(ai, riddenByAI[racer]);
            // Control has to match the AI state for everyone else. A racer whose AI was off before
            // the switch, and so is off still, must no longer have control.
            EXPECT_EQ(racer->Vehicle()->HasControl(), ai);
        }
    }
    EXPECT_EQ(playerInput.Vehicle(), rider.Vehicle());
}

TEST_F(SceneComponentsTest, AStateActivatorShowsItsObjectInItsStateAtTheFocusedRacer) {
    // The focus is set before the race ends, because the activator places its object at the
    // focused racer when the state is reached.
    camera.Focus(race.Racer("Bot_2"));
    engine::GameObject& shot = engine::GameObject::Create("Shot");
    auto& activator =
        engine::GameObject::Create("Activator").AddComponent<VOXA::RaceStateObjectActivator>();
    activator.activeState = RaceState::PostRace;
    activator.targetObject = shot;
    activator.Awake();  // as when created with its target set
    // The race is running and not in PostRace, so Awake has to hide the object at once instead of
    // waiting for a state change.
    EXPECT_FALSE(shot.activeSelf());
    race.manager.ForceFinishRace(false);
    EXPECT_TRUE(shot.activeSelf());
    EXPECT_EQ(shot.transform().position(), race.Racer("Bot_2")->transform().position());
    // Restarting leaves PostRace, so the object must be hidden again and not stay on from the
    // first showing.
    race.manager.RestartRace();
    EXPECT_FALSE(shot.activeSelf());
}

TEST_F(SceneComponentsTest, TrackObjectsShowOnlyWhenTheirTrackIsRaced) {
    // The fixture's race on the first circuit has to be taken down before the second circuit can
    // be raced.
    race.manager.DeInitializeRace();
    race.Step();
    VOXA::TestCircuitOptions far;
    far.radius = 300.0f;
    VOXA::Track& other = race.Circuit(far);
    engine::GameObject& ownGrid = engine::GameObject::Create("StartGrid_1");
    engine::GameObject& otherGrid = engine::GameObject::Create("StartGrid_2");
    // Both enablers are bound before Initialize, so each one has its track and object when the new
    // race begins. The first stays tied to the fixture's circuit, the second to the new one.
    engine::GameObject::Create("Enabler_1")
        .AddComponent<VOXA::TrackObjectEnabler>()
        .UpdateTrack(track, &ownGrid);
    engine::GameObject::Create("Enabler_2")
        .AddComponent<VOXA::TrackObjectEnabler>()
        .UpdateTrack(&other, &otherGrid);
    race.Initialize(race.Session(1, 3, &race.StandingTemplate()), other);
    EXPECT_FALSE(ownGrid.activeSelf());
    EXPECT_TRUE(otherGrid.activeSelf());
}

TEST(DrawArrowTest, ARayWithTwoHeadStrokesBackFromItsTip) {
    // The ray starts at (1, 0, 0) and runs 2 along z, so its tip is (1, 0, 2). Each head stroke is
    // 0.5 long at 30 degrees to the ray, ending at z = 2 - 0.5 * cos(30°), about 1.567, and 0.25
    // to either side in x.
    const auto lines = VOXA::DrawArrow::Lines({1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 2.0f}, 0.5f, 30.0f);
    EXPECT_EQ(lines[0].from, (engine::Vector3{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(lines[0].to, (engine::Vector3{1.0f, 0.0f, 2.0f}));
    for (int i = 1; i <= 2; ++i) {
        const auto& stroke = lines[static_cast<std::size_t>(i)];
        EXPECT_EQ(stroke.from, lines[0].to);
        EXPECT_NEAR(engine::Vec3::Distance(stroke.from, stroke.to), 0.5f, 1e-5f);
        EXPECT_NEAR(stroke.to.z, 2.0f - 0.5f * std::cos(30.0f * 3.14159265f / 180.0f), 1e-4f);
    }
    // The stroke ends lie at x 0.75 and 1.25. Checking their sum avoids fixing which side is drawn
    // first.
    EXPECT_NEAR(lines[1].to.x + lines[2].to.x, 2.0f, 1e-4f);  // mirrored about the ray
    std::vector<VOXA::DrawArrow::Line> drawn;
    // The sink captures the local vector by reference and is set on the class, not on an object.
    // It has to be removed before the test returns, or a later arrow would write to a vector that
    // no longer exists.
    VOXA::DrawArrow::SetDebugSink(
        [&](const VOXA::DrawArrow::Line& line, const engine::Color&) { drawn.push_back(line); });
    VOXA::DrawArrow::ForDebug({}, {0.0f, 0.0f, 1.0f});
    VOXA::DrawArrow::ForGizmo({}, {0.0f, 0.0f, 1.0f});  // no gizmo sink: nothing drawn
    VOXA::DrawArrow::SetDebugSink(nullptr);
    // The three lines are the shaft and two head strokes from ForDebug; a gizmo arrow reaching
    // this sink would make it six.
    EXPECT_EQ(drawn.size(), 3u);
}

TEST(BoundingBoxTest, ReadsTheBoxColliderOnItsObjectAndZeroWithoutOne) {
    testing_support::TestWorld world;
    engine::GameObject& bounds = engine::GameObject::Create("Bounds");
    auto& box = bounds.AddComponent<VOXA::BoundingBox>();
    EXPECT_EQ(box.Size(), (engine::Vector3{}));
    EXPECT_EQ(box.Box(), nullptr);
    // The collider arrives after Box() has already returned null, so the component has to look for
    // it again and not hold on to the first answer.
    auto& collider = bounds.AddComponent<engine::BoxCollider>();
    collider.SetSize({0.8f, 1.2f, 2.1f});
    collider.SetCenter({0.0f, 0.6f, 0.1f});
    EXPECT_EQ(box.Box(), &collider);
    EXPECT_EQ(box.Size(), (engine::Vector3{0.8f, 1.2f, 2.1f}));
    EXPECT_EQ(box.Center(), (engine::Vector3{0.0f, 0.6f, 0.1f}));
}

// The expected box is worked out in the racer's own axes and joins two solid parts, while a
// trigger and three disabled colliders would each enlarge it if they were counted.
TEST(BoundingBoxTest, AutoCalculateBoundsEnclosesTheRacersCollidersAsIfItWereUnturned) {
    testing_support::TestWorld world;
    engine::GameObject& racer = engine::GameObject::Create("Racer");
    // A quarter turn about y swaps width and length in world axes. Measuring there would give
    // about 2.5 by 0.8 instead of 0.8 by 2.5, and the offset position would show up in the centre.
    racer.transform().SetPositionAndRotation({10.0f, 2.0f, -5.0f},
                                             engine::Quat::Euler(0.0f, 90.0f, 0.0f));
    auto& body = racer.AddComponent<engine::BoxCollider>();
    body.SetSize({0.8f, 1.0f, 2.0f});
    body.SetCenter({0.0f, 0.5f, 0.0f});
    engine::GameObject& front = engine::GameObject::CreateChild(racer, "Front");
    front.transform().SetLocalPosition({0.0f, 0.3f, 1.2f});
    // The sphere spans z 0.9 to 1.5 and y 0 to 0.6, so it lengthens the box at the front without
    // making it taller or wider.
    front.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
    // Triggers are not the racer's body.
    engine::GameObject& sensor = engine::GameObject::CreateChild(racer, "Sensor");
    auto& trigger = sensor.AddComponent<engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    // Large enough that counting the trigger would push every dimension to about 10.
    trigger.SetSize({10.0f, 10.0f, 10.0f});
    // Nor are disabled colliders, such as a seated rider's ragdoll, of every shape.
    engine::GameObject& rider = engine::GameObject::CreateChild(racer, "Rider");
    rider.transform().SetLocalPosition({0.0f, 1.0f, -0.5f});
    auto& pelvis = rider.AddComponent<engine::BoxCollider>();
    pelvis.SetSize({0.4f, 0.3f, 0.3f});
    auto& torso = rider.AddComponent<engine::CapsuleCollider>();
    torso.SetRadius(0.2f);
    torso.SetHeight(1.6f);
    auto& head = rider.AddComponent<engine::SphereCollider>();
    head.SetCenter({0.0f, 0.9f, 0.0f});
    // The head's top is at 1 + 0.9 + 0.15 = 2.05, so counting the rider would roughly double the
    // expected height of 1.
    head.SetRadius(0.15f);
    for (engine::Collider* limb :
         std::initializer_list<engine::Collider*>{&pelvis, &torso, &head}) {
        limb->SetEnabled(false);
    }

    // AddTo both creates the box and measures it, so the results below need no separate
    // AutoCalculateBounds call.
    VOXA::BoundingBox& box = VOXA::BoundingBox::AddTo(racer);
    EXPECT_EQ(&VOXA::BoundingBox::AddTo(racer), &box);  // one per racer
    ASSERT_NE(box.Box(), nullptr);
    // The collider holding the result is disabled, so it carries the measurements without acting
    // as a solid part of the racer.
    EXPECT_FALSE(box.Box()->enabled());
    // From the racer's position (y 0) to the top of the body; back of the body to the sphere.
    const engine::Vector3 size = box.Size();
    EXPECT_NEAR(size.x, 0.8f, 1e-4f);
    EXPECT_NEAR(size.y, 1.0f, 1e-4f);
    // The body spans z -1 to 1 and the sphere reaches 1.5, so the length is 2.5 and the centre
    // lies at (-1 + 1.5) / 2 = 0.25.
    EXPECT_NEAR(size.z, 2.5f, 1e-4f);
    EXPECT_NEAR(box.Center().y, 0.5f, 1e-4f);
    EXPECT_NEAR(box.Center().z, 0.25f, 1e-4f);

    // Without a parent there is nothing to measure.
    engine::GameObject& alone = engine::GameObject::Create("Alone");
    alone.AddComponent<engine::BoxCollider>().SetSize({1.0f, 1.0f, 1.0f});
    auto& lonely = alone.AddComponent<VOXA::BoundingBox>();
    // The size set by hand must survive the call; with nothing to measure, the box is left as it
    // was and not reset to zero.
    lonely.AutoCalculateBounds();
    EXPECT_EQ(lonely.Size(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
}

}  // namespace
