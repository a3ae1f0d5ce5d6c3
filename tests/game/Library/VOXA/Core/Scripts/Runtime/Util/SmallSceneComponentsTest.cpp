// The kit's small single-purpose scene components, each on the running engine.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/AccelerometerEnabler.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/AutoDestroyTimeline.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/BillboardObject.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/CenterOfMassAssigner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/ChildRename.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/HandPoseSync.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/RawImageScroller.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Rotator.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/SceneObjectToggler.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/TransformFollower.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/VehicleHeadlightTrigger.h"
#include "support/TestVehicle.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// googletest builds a new fixture for each test, so objects and input systems made in one test do
// not reach the next through this member.
class SmallSceneComponents : public ::testing::Test {
protected:
    // The time scale is static state that outlives the fixture. The rotator test leaves it at 0,
    // and without this reset the tests that run after it would see frozen time.
    ~SmallSceneComponents() override { engine::Time::SetTimeScale(1.0f); }
    // One frame of 0.1 s.
    void Frame(int frames = 1) { world.Step(frames, 0.1); }
    // One angle gives a single tolerance for the whole rotation. Comparing components could fail
    // on equal rotations, since q and -q turn a vector the same way.
    static float AngleBetween(const engine::Quaternion& a, const engine::Quaternion& b) {
        return engine::Quat::Angle(a, b);
    }

    testing_support::TestWorld world;
};

// The camera stays at the origin with its default rotation, so the sign's position doubles as the
// direction from camera to sign.
TEST_F(SmallSceneComponents, ABillboardFacesAwayFromTheCameraUnlessItIsBehindIt) {
    GameObject& camera = GameObject::Create("Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
    GameObject& sign = GameObject::Create("Sign");
    sign.transform().SetPosition({0, 5, 10});
    auto& billboard = sign.AddComponent<VOXA::BillboardObject>();
    Frame();
    // Forward points from the camera towards the sign.
    const Vector3 forward = sign.transform().rotation() * engine::Vec3::Forward;
    EXPECT_NEAR(glm::dot(forward, glm::normalize(Vector3{0, 5, 10})), 1.0f, 1e-4f);

    // The sign is still 5 above the camera, so without the flag its forward would keep a y of
    // about 0.45 (5 / sqrt(125)).
    billboard.ignoreYAxis = true;
    Frame();
    const Vector3 level = sign.transform().rotation() * engine::Vec3::Forward;
    EXPECT_NEAR(level.y, 0.0f, 1e-4f) << "only turned about the vertical";

    // Taken before the move, because the rule is that the rotation stays as it was. Facing away
    // from the camera at the new place would mean a turn of about 163 degrees, so a sign that
    // still followed would clearly fail.
    const engine::Quaternion before = sign.transform().rotation();
    sign.transform().SetPosition({3, 0, -10});  // behind the camera
    Frame();
    EXPECT_LT(AngleBetween(sign.transform().rotation(), before), 1e-3f);
}

TEST_F(SmallSceneComponents, ARotatorTurnsWithScaledTimeAndStopsWhileItIsFrozen) {
    GameObject& fan = GameObject::Create("Fan");
    fan.AddComponent<VOXA::Rotator>();  // 30 degrees a second about Y
    // Ten frames of 0.1 s make one second, hence 30 degrees.
    Frame(10);
    EXPECT_NEAR(fan.transform().eulerAngles().y, 30.0f, 1e-3f);
    engine::Time::SetTimeScale(0.0f);
    // Another second of real frames adds nothing at scale 0. A rotator on unscaled time would read
    // 60 here.
    Frame(10);
    EXPECT_NEAR(fan.transform().eulerAngles().y, 30.0f, 1e-3f);
}

TEST_F(SmallSceneComponents, ChildrenAreRenamedInSiblingOrder) {
    GameObject& bike = GameObject::Create("Bike");
    for (int i = 0; i < 3; ++i) {
        // The three children start with the same name, so only their sibling order can tell them
        // apart.
        GameObject::Create("child").transform().SetParent(&bike.transform());
    }
    auto& rename = bike.AddComponent<VOXA::ChildRename>();
    rename.prefix = "Wheel";
    // Numbers start at 1, not at the index: child 0 becomes Wheel1 and child 2 becomes Wheel3.
    rename.Rename();
    EXPECT_EQ(bike.transform().GetChild(0).gameObject().name(), "Wheel1");
    EXPECT_EQ(bike.transform().GetChild(2).gameObject().name(), "Wheel3");
    rename.includeSiblingIndex = false;
    // A second call replaces the earlier name and does not add to it: child 1 goes from Wheel2 to
    // plain Wheel. All siblings may then share one name.
    rename.Rename();
    EXPECT_EQ(bike.transform().GetChild(1).gameObject().name(), "Wheel");
}

TEST_F(SmallSceneComponents, AHeadlightTriggerSwitchesTheVehicleItTouchesAndIgnoresOthers) {
    GameObject& tunnelExit = GameObject::Create("TunnelExit");
    auto& trigger = tunnelExit.AddComponent<VOXA::VehicleHeadlightTrigger>();
    // The flag is the state the trigger imposes, not whether the trigger works: false switches
    // headlights off.
    trigger.on = false;

    GameObject& bike = GameObject::Create("Bike");
    auto& vehicle = bike.AddComponent<testing_support::TestVehicle>();
    vehicle.SetHeadlightsOn(true);
    // The collider sits on a child while the vehicle is on its parent, so the trigger has to
    // search up the hierarchy from the collider it is given.
    GameObject& body = GameObject::Create("Body");
    body.transform().SetParent(&bike.transform());
    auto& collider = body.AddComponent<engine::BoxCollider>();
    // Called directly, so neither collider needs to overlap and no physics step is involved.
    trigger.OnTriggerEnter(collider);
    EXPECT_FALSE(vehicle.HeadlightsOn());

    auto& crate = GameObject::Create("Crate").AddComponent<engine::BoxCollider>();
    // The lights are off by now, so the flag has to be true for the last check to mean something:
    // a trigger that wrongly reached the bike would turn them on.
    trigger.on = true;
    trigger.OnTriggerEnter(crate);  // no vehicle: nothing to switch, nothing breaks
    EXPECT_FALSE(vehicle.HeadlightsOn());
}

TEST_F(SmallSceneComponents, ATimelineDestroysItsObjectWhenItStops) {
    GameObject& intro = GameObject::Create("Intro");
    auto& director = intro.AddComponent<engine::PlayableDirector>();
    // Playback then begins only at the explicit Play below, once the asset and the destroying
    // component are in place.
    director.playOnAwake = false;
    auto timeline = std::make_shared<engine::TimelineAsset>();
    timeline->SetFixedDuration(1.0);
    director.SetPlayableAsset(timeline);
    intro.AddComponent<VOXA::AutoDestroyTimeline>();
    // The test asks this handle, not the plain reference, because intro must not be used once its
    // object is destroyed. The handle turns false at that point.
    const engine::Ref<GameObject> handle(intro);
    director.Play();
    // 0.1 s of a 1 s timeline: still playing, so the object must survive.
    Frame();
    EXPECT_TRUE(handle);
    // Stopped long before its end, which shows that stopping is enough and the full duration need
    // not pass. The next frame leaves room for the destruction to be carried out.
    director.Stop();
    Frame();
    EXPECT_FALSE(handle);
}

TEST_F(SmallSceneComponents, AHandCopiesOnlyTheFingersBothHierarchiesHave) {
    GameObject& reference = GameObject::Create("Reference");
    GameObject& hand = GameObject::Create("Hand");
    GameObject* referenceFingers[3];
    // The loop variable is a reference to the array's pointer, so each assignment fills the array
    // itself.
    for (auto*& finger : referenceFingers) {
        finger = &GameObject::Create("Finger");
        finger->transform().SetParent(&reference.transform());
        finger->transform().SetLocalRotation(engine::Quat::Euler(0, 0, 40));
    }
    // One finger against three in the reference: the two without a counterpart must be skipped
    // without harm.
    GameObject& onlyFinger = GameObject::Create("Finger");
    onlyFinger.transform().SetParent(&hand.transform());
    // Turning the reference's root leaves the fingers' local rotations at 40 degrees, but would
    // show in the hand's root if the sync copied that too.
    reference.transform().SetRotation(engine::Quat::Euler(0, 90, 0));
    auto& sync = hand.AddComponent<VOXA::HandPoseSync>();
    sync.reference = engine::Ref<engine::Transform>(reference.transform());
    Frame();
    EXPECT_LT(AngleBetween(onlyFinger.transform().localRotation(), engine::Quat::Euler(0, 0, 40)),
              1e-3f);
    EXPECT_LT(AngleBetween(hand.transform().rotation(), engine::Quat::Identity), 1e-3f)
        << "the root keeps its own pose";
}

TEST_F(SmallSceneComponents, AFollowerKeepsItsOffsetAndTakesOnlyTheTargetsHeading) {
    GameObject& racer = GameObject::Create("Racer");
    // Pitch, yaw and roll are all non-zero, so taking more than the yaw would show in the result.
    racer.transform().SetPositionAndRotation({10, 0, 20}, engine::Quat::Euler(20, 75, 10));
    GameObject& blip = GameObject::Create("Blip");
    blip.transform().SetRotation(engine::Quat::Euler(90, 0, 0));
    blip.AddComponent<VOXA::TransformFollower>().target =
        engine::Ref<engine::Transform>(racer.transform());
    Frame();
    // The follower's default offset lifts it by 5: (10, 0, 20) gives (10, 5, 20).
    EXPECT_EQ(blip.transform().position(), (Vector3{10, 5, 20}));
    // The blip's own pitch of 90 stays, the racer's yaw of 75 is taken, and its pitch of 20 and
    // roll of 10 are dropped.
    EXPECT_LT(AngleBetween(blip.transform().rotation(), engine::Quat::Euler(90, 75, 0)), 1e-2f);
}

TEST_F(SmallSceneComponents, AMarkerMovesItsBodysCentreOfMass) {
    GameObject& bike = GameObject::Create("Bike");
    // Raising the bike separates local from world space: the marker is at y = 0.7 in the world but
    // at -0.3 in the body, and the body's value is expected.
    bike.transform().SetPosition({0, 1, 0});
    auto& body = bike.AddComponent<engine::Rigidbody>();
    bike.AddComponent<engine::BoxCollider>();
    GameObject& marker = GameObject::Create("CentreOfMass");
    marker.transform().SetParent(&bike.transform(), false);
    marker.transform().SetLocalPosition({0, -0.3f, 0.2f});
    marker.AddComponent<VOXA::CenterOfMassAssigner>();
    Frame(2);
    const Vector3 centre = body.centerOfMass();
    EXPECT_NEAR(centre.y, -0.3f, 1e-4f);
    EXPECT_NEAR(centre.z, 0.2f, 1e-4f);
}

TEST_F(SmallSceneComponents, ARawImageScrollsItsTextureRectangle) {
    GameObject& background = GameObject::Create("Background");
    auto& image = background.AddComponent<engine::RawImage>();
    // A width of 2 shows two things below: scrolling leaves the size alone, and the offset is not
    // multiplied by it. The x offset may also go negative, with no wrapping into 0 to 1.
    image.SetUvRect({0, 0, 2, 1});
    background.AddComponent<VOXA::RawImageScroller>();
    Frame(10);  // one second at -0.05 and 0.05 widths a second
    EXPECT_NEAR(image.uvRect().x, -0.05f, 1e-5f);
    EXPECT_NEAR(image.uvRect().y, 0.05f, 1e-5f);
    EXPECT_EQ(image.uvRect().width, 2.0f);
}

TEST_F(SmallSceneComponents, ATogglerHidesItsTargetAtTheStartAndFlipsIt) {
    GameObject& panel = GameObject::Create("Panel");
    // The toggler lives on its own object, so hiding the panel does not switch off the component
    // that must show it again.
    auto& toggler = GameObject::Create("Button").AddComponent<VOXA::SceneObjectToggler>();
    toggler.target = engine::Ref<GameObject>(panel);
    Frame();
    EXPECT_FALSE(panel.activeSelf());
    // The flip takes effect within the call, with no frame in between.
    toggler.Toggle();
    EXPECT_TRUE(panel.activeSelf());
}

TEST_F(SmallSceneComponents, TheMotionSensorIsReadOnlyWhileItsEnablerIsOn) {
    auto& input = world.engine().AddSystem(std::make_unique<engine::InputSystem>());
    engine::Accelerometer& sensor = input.AddAccelerometer();
    GameObject& tilt = GameObject::Create("TiltSteering");
    auto& enabler = tilt.AddComponent<VOXA::AccelerometerEnabler>();
    // Events are only queued here; the following frame delivers them to the sensor.
    input.QueueEvent(engine::AccelerationEvent{{0.2f, 0, -1}});
    Frame();
    EXPECT_EQ(sensor.acceleration(), (Vector3{0.2f, 0, -1}));
    // Switching off keeps the last reading and does not reset it to zero.
    enabler.SetEnabled(false);
    input.QueueEvent(engine::AccelerationEvent{{0.9f, 0, -1}});
    Frame();
    EXPECT_EQ(sensor.acceleration(), (Vector3{0.2f, 0, -1})) << "switched off: no new reading";
    enabler.SetEnabled(true);
    // A third distinct value: it proves that new readings arrive again, and that the 0.9 sent
    // while switched off is not what remains.
    input.QueueEvent(engine::AccelerationEvent{{-0.4f, 0, -1}});
    Frame();
    EXPECT_EQ(sensor.acceleration(), (Vector3{-0.4f, 0, -1}));
}

}  // namespace
