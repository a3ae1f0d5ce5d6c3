/*
 * Drives a camera brain frame by frame in a small test world and checks which virtual camera it
 * shows and where the view stands. The fixture puts the brain and a recording output on one
 * object. Tests place cameras along x, change priorities, blends or overrides, then step the
 * world, since a change shows only once the brain updates. The view is mostly read as a single x
 * coordinate, so a blend's progress can be worked out by hand. State carries over from step to
 * step inside a test, so the order of the calls matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/ICameraOutput.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/camera/VirtualCameraTrack.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/MathExpect.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing::Near;

// Length of one frame in seconds, so a count of frames reads as tenths of a second: 5 frames are
// 0.5 s of a blend.
constexpr double kFrame = 0.1;

// Sits on the brain's object as a component and keeps each state the brain hands out, so a test
// can compare what was delivered with what the brain reports.
struct RecordingOutput : Component, ICameraOutput {
    std::vector<CameraState> states;
    void ApplyCameraState(const CameraState& state) override { states.push_back(state); }
};

class CameraBrainTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& object = GameObject::Create("Main Camera");
        brain = &object.AddComponent<CameraBrain>();
        output = &object.AddComponent<RecordingOutput>();
        // Cuts by default, so a change of camera is complete within one frame. Tests about
        // blending set their own default.
        brain->defaultBlend = {BlendStyle::Cut, 0.0f};
    }
    // A camera that stands where it is put and looks along +Z.
    VirtualCamera& Place(const std::string& name, const Vector3& position, int priority) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        // The camera is enabled as soon as it is added to the active object, so the order of Place
        // calls decides ties between equal priorities.
        VirtualCamera& camera = object.AddComponent<VirtualCamera>();
        camera.priority = priority;
        return camera;
    }
    // Returns "-" when no camera is live, which lets a test tell that state from a camera's name
    // without touching a null pointer.
    std::string Active() const {
        VirtualCamera* camera = brain->activeVirtualCamera();
        return camera ? camera->gameObject().name() : "-";
    }
    float X() const { return brain->outputState().position.x; }

    testing_support::TestWorld world;
    // Plain pointers to components that live on the "Main Camera" object; the fixture does not
    // delete them.
    CameraBrain* brain = nullptr;
    RecordingOutput* output = nullptr;
};

// The steps build on each other and cannot be reordered. For example, B wins after A is switched
// off only because B was re-enabled later than C, both still at priority 20; dropping B to 5 then
// leaves C on top.
TEST_F(CameraBrainTest, TheHighestPriorityWinsAndTiesGoToTheLatestEnabled) {
    VirtualCamera& a = Place("A", {1, 0, 0}, 10);
    VirtualCamera& b = Place("B", {2, 0, 0}, 20);
    VirtualCamera& c = Place("C", {3, 0, 0}, 20);
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* expected;
    };
    const Step steps[] = {
        {"equal priorities: the one enabled last", [] {}, "C"},
        {"disabling it hands over to the other", [&] { c.SetEnabled(false); }, "B"},
        {"enabling again makes it the latest", [&] { c.SetEnabled(true); }, "C"},
        {"re-enabling B makes B the latest",
         [&] {
             b.SetEnabled(false);
             b.SetEnabled(true);
         },
         "B"},
        {"a higher priority wins whatever the order", [&] { a.priority = 30; }, "A"},
        {"an inactive object does not count", [&] { a.gameObject().SetActive(false); }, "B"},
        {"a lower priority loses", [&] { b.priority = 5; }, "C"},
    };
    for (const Step& step : steps) {
        step.act();
        // The brain makes its choice during a frame, so the change has to come before this step
        // and the check after it.
        world.Step(1, kFrame);
        EXPECT_EQ(Active(), step.expected) << step.what;
    }
    // C is live at the end, at x = 3. The same position must reach the reported state, the brain's
    // own transform and the output component.
    EXPECT_FLOAT_EQ(X(), 3.0f);
    EXPECT_TRUE(Near(brain->transform().position(), {3, 0, 0}));
    ASSERT_FALSE(output->states.empty());
    EXPECT_TRUE(Near(output->states.back().position, {3, 0, 0}));
}

TEST_F(CameraBrainTest, WithNoCameraTheViewStaysWhereItWas) {
    VirtualCamera& a = Place("A", {4, 0, 0}, 10);
    world.Step(1, kFrame);
    a.SetEnabled(false);
    world.Step(3, kFrame);
    // No camera is live any more, yet the last pose stays at x = 4 instead of falling back to the
    // origin.
    EXPECT_EQ(Active(), "-");
    EXPECT_FLOAT_EQ(X(), 4.0f);
}

// The expected shares are the curves at t = 0.25: linear gives t, ease in-out 3t² - 2t³ = 0.15625,
// hard in t³ = 0.015625, and hard out 1 - 0.75³ = 0.578125.
TEST_F(CameraBrainTest, BlendsProgressAlongTheirCurve) {
    struct Case {
        BlendStyle style;
        float atQuarter;  // share of the way after a quarter of the blend
    };
    const Case cases[] = {{BlendStyle::Linear, 0.25f},
                          {BlendStyle::EaseInOut, 0.15625f},
                          {BlendStyle::HardIn, 0.015625f},
                          {BlendStyle::HardOut, 0.578125f}};
    for (const Case& c : cases) {
        // Back to a cut, so this case's A is shown in full after one frame and the blend to B
        // starts from a settled view.
        brain->defaultBlend = {BlendStyle::Cut, 0.0f};
        VirtualCamera& a = Place("A", {0, 0, 0}, 10);
        VirtualCamera& b = Place("B", {10, 0, 0}, 5);
        world.Step(1, kFrame);
        ASSERT_EQ(Active(), "A");
        brain->defaultBlend = {c.style, 2.0f};
        b.priority = 20;
        world.Step(1, kFrame);  // the blend begins at the old camera
        EXPECT_TRUE(brain->isBlending());
        EXPECT_NEAR(X(), 0.0f, 1e-4f);
        // The frame that started the blend counted no time, so these five bring it to 0.5 s, a
        // quarter of the way. Between x = 0 and x = 10, ease in-out then stands at 1.5625.
        world.Step(5, kFrame);  // 0.5 of 2 s
        EXPECT_NEAR(X(), 10.0f * c.atQuarter, 1e-3f) << static_cast<int>(c.style);
        const auto blend = brain->activeBlend();
        ASSERT_TRUE(blend.has_value());
        EXPECT_EQ(blend->from, "A");
        EXPECT_EQ(blend->to, "B");
        EXPECT_NEAR(blend->elapsed, 0.5f, 1e-4f);
        // Fifteen more frames make 2.0 s, the full length, so the blend is dropped and B alone is
        // shown.
        world.Step(15, kFrame);
        EXPECT_FALSE(brain->isBlending());
        EXPECT_FLOAT_EQ(X(), 10.0f);
        // Both must go before the next case: this B still has priority 20 and would beat the next
        // A, which has 10.
        a.gameObject().SetActive(false);
        b.gameObject().SetActive(false);
    }
}

// Calls the lookup directly, with no brain or frame involved. Chase to Hood fits the exact pair
// and both wildcard entries, and the exact one is taken. Orbit to Hood falls to the wildcard
// source, Chase to Orbit to the wildcard target, and Orbit to Chase fits no entry and gets the
// fallback's 2 s.
TEST_F(CameraBrainTest, PairBlendsOverrideTheDefault) {
    const CameraBlendDefinition fallback{BlendStyle::EaseInOut, 2.0f};
    const std::vector<CustomBlend> custom = {
        {"Chase", "Hood", {BlendStyle::Linear, 0.5f}},
        {AnyCamera, "Hood", {BlendStyle::Linear, 1.0f}},
        {"Chase", AnyCamera, {BlendStyle::Cut, 0.0f}},
        {"Chase", "Hood", {BlendStyle::Linear, 9.0f}},  // a later duplicate is never reached
    };
    struct Case {
        const char* from;
        const char* to;
        float time;
        bool cut;
    };
    const Case cases[] = {{"Chase", "Hood", 0.5f, false},
                          {"Orbit", "Hood", 1.0f, false},
                          {"Chase", "Orbit", 0.0f, true},
                          {"Orbit", "Chase", 2.0f, false}};
    for (const Case& c : cases) {
        const CameraBlendDefinition found = FindBlend(custom, fallback, c.from, c.to);
        EXPECT_FLOAT_EQ(found.time, c.time) << c.from << " > " << c.to;
        EXPECT_EQ(found.IsCut(), c.cut) << c.from << " > " << c.to;
    }
}

TEST_F(CameraBrainTest, ANewBlendDuringABlendStartsFromWhatIsShown) {
    brain->defaultBlend = {BlendStyle::Linear, 1.0f};
    Place("A", {0, 0, 0}, 10);
    VirtualCamera& b = Place("B", {10, 0, 0}, 5);
    VirtualCamera& c = Place("C", {10, 10, 0}, 5);
    world.Step(1, kFrame);
    b.priority = 20;
    // One frame starts the blend at zero and five more add 0.5 s of its 1 s, which gives x = 5.
    world.Step(6, kFrame);  // half way to B
    EXPECT_NEAR(X(), 5.0f, 1e-3f);
    c.priority = 30;
    world.Step(1, kFrame);
    // The new blend has counted no time yet, so the view must still be where the broken-off one
    // left it. Starting from B instead would make it jump to x = 10.
    EXPECT_TRUE(Near(brain->outputState().position, {5, 0, 0}, 1e-3f));
    EXPECT_EQ(brain->activeBlend()->from, "");  // a frozen pose, not a camera
    world.Step(5, kFrame);
    // Half way from the frozen (5, 0, 0) to C at (10, 10, 0) is (7.5, 5, 0).
    EXPECT_TRUE(Near(brain->outputState().position, {7.5f, 5, 0}, 1e-3f));
}

TEST_F(CameraBrainTest, UpdateMethods) {
    Transform& target = GameObject::Create("Bike").transform();
    VirtualCamera& chase = Place("Chase", {}, 10);
    chase.follow = &target;
    chase.body.bindingMode = BindingMode::WorldSpace;
    // Without damping, and with an offset only along z, the camera's x equals the target's x right
    // after an update. A stale x therefore means that no update ran.
    chase.body.damping = {};
    chase.body.followOffset = {0, 0, -5};

    // After the frame's updates, on scaled time (damping frozen at time scale 0, but undamped
    // cameras still follow) or on real time.
    world.Step(1, kFrame);
    target.SetPosition({3, 0, 0});
    world.Step(1, kFrame);
    EXPECT_FLOAT_EQ(X(), 3.0f);

    // In the physics step: nothing while the time scale is 0 (no fixed steps run).
    brain->updateMethod = BrainUpdateMethod::FixedUpdate;
    Time::SetTimeScale(0.0f);
    target.SetPosition({6, 0, 0});
    world.Step(3, kFrame);
    EXPECT_FLOAT_EQ(X(), 3.0f);
    Time::SetTimeScale(1.0f);
    // With time running again, one 0.1 s frame is enough for a physics step to pick up the move
    // made while time stood still.
    world.Step(1, kFrame);
    EXPECT_FLOAT_EQ(X(), 6.0f);

    // Only when told to.
    brain->updateMethod = BrainUpdateMethod::ManualUpdate;
    target.SetPosition({9, 0, 0});
    world.Step(3, kFrame);
    EXPECT_FLOAT_EQ(X(), 6.0f);
    // Takes effect inside the call; no frame has to follow.
    brain->ManualUpdate(0.1f);
    EXPECT_FLOAT_EQ(X(), 9.0f);
}

TEST_F(CameraBrainTest, BlendsStandStillAtTimeScaleZeroUnlessTimeScaleIsIgnored) {
    brain->defaultBlend = {BlendStyle::Linear, 1.0f};
    Place("A", {0, 0, 0}, 10);
    VirtualCamera& b = Place("B", {10, 0, 0}, 5);
    world.Step(1, kFrame);
    b.priority = 20;
    // Starts the blend at zero before time is stopped, so the frames below meet a blend already
    // under way.
    world.Step(1, kFrame);
    Time::SetTimeScale(0.0f);
    world.Step(5, kFrame);
    EXPECT_NEAR(X(), 0.0f, 1e-4f);
    // Frames now count by their real length. The five frozen ones are not made up for: only the
    // next five add up, to 0.5 s and x = 5.
    brain->ignoreTimeScale = true;
    world.Step(5, kFrame);
    EXPECT_NEAR(X(), 5.0f, 1e-3f);
    Time::SetTimeScale(1.0f);
}

// The chase camera has a damping time of 2 s, so if it damped from an old place it would cover
// only a small part of the 20 units in one frame. Coming live has to put it at target plus offset,
// (20, 0, -5), at once.
TEST_F(CameraBrainTest, ACameraThatComesLiveStartsWhereItBelongs) {
    Transform& target = GameObject::Create("Bike").transform();
    VirtualCamera& chase = Place("Chase", {}, 10);
    chase.follow = &target;
    chase.body.bindingMode = BindingMode::WorldSpace;
    chase.body.damping = {2.0f, 2.0f, 2.0f};
    chase.body.followOffset = {0, 0, -5};
    VirtualCamera& other = Place("Other", {50, 0, 0}, 20);
    world.Step(1, kFrame);
    EXPECT_EQ(Active(), "Other");
    target.SetPosition({20, 0, 0});  // while the chase camera is not shown
    other.SetEnabled(false);
    world.Step(1, kFrame);
    EXPECT_TRUE(Near(brain->outputState().position, {20, 0, -5}, 1e-4f));  // no damped swoop
}

// Intro and Flyby have priority 0, below Race at 10, so they can be shown only through the
// timeline. Intro runs from 0 to 1 s and Flyby from 0.5 to 1.5 s; the overlap is the cross-fade.
TEST_F(CameraBrainTest, ATimelineShotHoldsTheViewWhilePrioritiesSayOtherwise) {
    VirtualCamera& race = Place("Race", {0, 0, 0}, 10);
    VirtualCamera& intro = Place("Intro", {10, 0, 0}, 0);
    VirtualCamera& flyby = Place("Flyby", {20, 0, 0}, 0);
    auto timeline = std::make_shared<TimelineAsset>();
    auto& shots = timeline->CreateTrack<VirtualCameraTrack>("Shots");
    shots.AddShot(0.0, 1.0, intro).easeOutDuration = 0.0;
    shots.AddShot(0.5, 1.0, flyby);  // cross-fades with the intro over 0.5 s
    auto& director = GameObject::Create("Sequence").AddComponent<PlayableDirector>();
    director.playOnAwake = false;
    director.SetPlayableAsset(timeline);
    // Ties the track to this brain, which is how the shots reach its view.
    director.SetGenericBinding(shots, brain);
    // Lets go of the view when the timeline ends, so the brain can return to Race.
    director.extrapolationMode = DirectorWrapMode::None;

    world.Step(1, kFrame);
    EXPECT_EQ(Active(), "Race");
    director.Play();
    // The first frame after Play shows time 0. Seven more reach 0.7 s, where (0.7 - 0.5) / 0.5 =
    // 0.4 of the way from x = 10 to x = 20 gives 14.
    world.Step(1, kFrame);
    EXPECT_EQ(Active(), "Intro");
    EXPECT_FLOAT_EQ(X(), 10.0f);
    world.Step(7, kFrame);  // 0.7 s: 40 % into the cross-fade
    EXPECT_NEAR(X(), 14.0f, 1e-3f);
    world.Step(5, kFrame);
    EXPECT_EQ(Active(), "Flyby");
    EXPECT_NEAR(X(), 20.0f, 1e-3f);
    world.Step(5, kFrame);  // the timeline ended: back to the brain's own choice
    EXPECT_EQ(director.state(), PlayState::Paused);
    EXPECT_EQ(Active(), "Race");
    EXPECT_FLOAT_EQ(X(), 0.0f);
    (void)race;
}

TEST_F(CameraBrainTest, AnOverrideWithPartialWeightBlendsOverTheOwnChoice) {
    Place("Race", {0, 0, 0}, 10);
    VirtualCamera& shot = Place("Shot", {10, 0, 0}, 0);
    // An id of -1 asks for a new override, and the returned id is needed to change or release it.
    // With no from camera, the shot is laid over the brain's own choice: 0.75 * 0 + 0.25 * 10 =
    // 2.5.
    const int id = brain->SetCameraOverride(-1, nullptr, &shot, 0.25f);
    world.Step(1, kFrame);
    EXPECT_NEAR(X(), 2.5f, 1e-4f);
    // Passing the known id changes that override in place instead of adding a second one.
    EXPECT_EQ(brain->SetCameraOverride(id, nullptr, &shot, 1.0f), id);
    world.Step(1, kFrame);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    brain->ReleaseCameraOverride(id);
    world.Step(1, kFrame);
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

}  // namespace
}  // namespace engine
