/*
 * Steps an Animator through a small hand-built controller in a test world and checks parameters,
 * state changes, blending, events and clocks. Locomotion() builds the controller that
 * MakeAnimator() hands over by default; tests that need clips or events build their own. A test
 * sets parameters or calls Play or CrossFade, lets world.Step() advance time, then reads back the
 * state, the normalized time or the animated position. Parameter-driven transitions are taken
 * during a step, while Play shows its effect at once. The time scale is global, so the test that
 * changes it puts it back to 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

// Seconds per frame. Ten frames make one pass of the 1 s Idle, so each frame adds 0.1 to its
// normalized time.
constexpr double kFrame = 0.1;
using Type = AnimatorControllerParameterType;

// Idle (loops, 1 s) and Run (2 s, loops); Jump (0.5 s) on the trigger "Jump", back to Idle at
// its end; Run while the float "Speed" is above 0.5; Hit from any state on the trigger "Hit".
std::shared_ptr<AnimatorController> Locomotion() {
    auto c = std::make_shared<AnimatorController>("Rider");
    c->AddParameter("Speed", Type::Float).defaultFloat = 0.25f;
    c->AddParameter("Gear", Type::Int).defaultInt = 1;
    c->AddParameter("Grounded", Type::Bool).defaultBool = true;
    c->AddParameter("Jump", Type::Trigger);
    c->AddParameter("Hit", Type::Trigger);
    c->AddState("Idle", 1.0f, true);
    c->AddState("Run", 2.0f, true);
    c->AddState("Jump", 0.5f, false);
    c->AddState("Hit", 0.4f, false);
    // Each returned transition is filled in before the next one is added, so no reference has to
    // outlive a later AddTransition. The zero durations make a switch complete within one step,
    // which lets tests read the new state straight after it.
    auto& toRun = c->AddTransition("Idle", "Run");
    // Speed starts at 0.25, below this limit, so a fresh animator stays in Idle until a test
    // raises it.
    toRun.conditions = {{AnimatorConditionMode::Greater, "Speed", 0.5f}};
    toRun.duration = 0.0f;
    auto& toJump = c->AddTransition("Idle", "Jump");
    toJump.conditions = {{AnimatorConditionMode::If, "Jump", 0.0f}};
    toJump.duration = 0.0f;
    auto& land = c->AddTransition("Jump", "Idle");
    // There is no condition here: the exit time alone ends Jump. It is in normalized time, so 1.0
    // means one whole pass, 0.5 s or five frames.
    land.hasExitTime = true;
    land.exitTime = 1.0f;
    land.duration = 0.0f;
    // Hit has no transition of its own leading out, so a test that enters it stays there.
    auto& hit = c->AddTransition("", "Hit");
    hit.conditions = {{AnimatorConditionMode::If, "Hit", 0.0f}};
    hit.duration = 0.0f;
    return c;
}

// GoogleTest builds a new fixture for each test, so objects and log lines are gathered in a world
// of the test's own.
class AnimatorTest : public ::testing::Test {
protected:
    // The default argument is evaluated on each call, so two animators made this way do not share
    // a controller. The controller is taken as const: a test must finish building it before
    // passing it in.
    Animator& MakeAnimator(std::shared_ptr<const AnimatorController> controller = Locomotion()) {
        Animator& animator = GameObject::Create("Rider").AddComponent<Animator>();
        animator.SetController(std::move(controller));
        return animator;
    }
    std::string State(const Animator& a) const { return a.GetCurrentAnimatorStateInfo().name; }

    testing_support::TestWorld world;
};

TEST_F(AnimatorTest, ParametersStartAtTheirDefaultsAndKeepWhatIsSet) {
    Animator& a = MakeAnimator();
    EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 0.25f);
    EXPECT_EQ(a.GetInteger("Gear"), 1);
    EXPECT_TRUE(a.GetBool("Grounded"));
    // A trigger is read through GetBool; one that was not set reads false.
    EXPECT_FALSE(a.GetBool("Jump"));
    a.SetFloat("Speed", 0.4f);
    a.SetInteger("Gear", 3);
    a.SetBool("Grounded", false);
    EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 0.4f);
    EXPECT_EQ(a.GetInteger("Gear"), 3);
    EXPECT_FALSE(a.GetBool("Grounded"));
    // By id, computed once and kept (as the bike's controller does).
    const int gear = Animator::StringToHash("Gear");
    // The id depends on the name alone and on its case, which is what allows it to be computed
    // once and stored.
    EXPECT_EQ(gear, Animator::StringToHash("Gear"));
    EXPECT_NE(gear, Animator::StringToHash("gear"));
    // Written by id and read by name, to show that both reach the same parameter.
    a.SetInteger(gear, 5);
    EXPECT_EQ(a.GetInteger("Gear"), 5);
    a.SetFloat(Animator::StringToHash("Speed"), 0.1f);
    EXPECT_FLOAT_EQ(a.GetFloat(Animator::StringToHash("Speed")), 0.1f);
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersWarnOnceAndChangeNothing) {
    Animator& a = MakeAnimator();
    // Both mistakes are made three times, so a count of 1 below shows that repeats stay quiet.
    for (int i = 0; i < 3; ++i) {
        a.SetFloat("Sped", 1.0f);
        a.SetBool("Speed", true);  // a float, not a bool
    }
    // An unknown name reads as 0. The read comes before the log is counted, so it must not add a
    // second warning either.
    EXPECT_FLOAT_EQ(a.GetFloat("Sped"), 0.0f);
    EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 0.25f);
    int missing = 0;
    int mistyped = 0;
    for (const auto& line : world.logLines()) {
        // The comparison yields a bool, which adds 1 for a matching line and 0 otherwise.
        missing += line.find("'Sped' does not exist") != std::string::npos;
        mistyped += line.find("'Speed' is of another type") != std::string::npos;
    }
    EXPECT_EQ(missing, 1);
    EXPECT_EQ(mistyped, 1);
}

TEST_F(AnimatorTest, AnimatorWithoutControllerIgnoresEverything) {
    // Built by hand because MakeAnimator would set a controller.
    Animator& a = GameObject::Create("Bare").AddComponent<Animator>();
    a.Play("Idle");
    a.SetTrigger("Jump");
    world.Step(3, kFrame);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().name.empty());
    EXPECT_FALSE(a.IsInTransition());
}

TEST_F(AnimatorTest, DampedFloatsApproachTheirTarget) {
    struct Case {
        const char* what;
        float dampTime;
        float deltaTime;
        int steps;
        float low;
        float high;
    };
    // The bounds are ranges, so the exact smoothing curve stays open. The third case runs 60 steps
    // of 1/60 s, 1 s in all or twenty damping times. The last takes steps ten times as long as the
    // damping time, where a plain proportional step would shoot past 1.
    const Case cases[] = {
        {"no time passing: no move", 0.2f, 0.0f, 10, 0.0f, 0.0f},
        {"one small step: a little way", 0.2f, 1.0f / 60.0f, 1, 0.001f, 0.3f},
        {"after a few damping times: there", 0.05f, 1.0f / 60.0f, 60, 0.999f, 1.0f},
        {"never past the target", 0.05f, 0.5f, 5, 0.999f, 1.0f},
    };
    for (const Case& c : cases) {
        Animator& a = MakeAnimator();
        // The undamped overload sets the start value directly; otherwise the run would begin at
        // the default 0.25.
        a.SetFloat("Speed", 0.0f);
        for (int i = 0; i < c.steps; ++i) {
            a.SetFloat("Speed", 1.0f, c.dampTime, c.deltaTime);
        }
        EXPECT_GE(a.GetFloat("Speed"), c.low) << c.what;
        EXPECT_LE(a.GetFloat("Speed"), c.high) << c.what;
    }
}

TEST_F(AnimatorTest, DampingDependsOnTheTimeNotOnHowItIsCut) {
    Animator& coarse = MakeAnimator();
    Animator& fine = MakeAnimator();
    coarse.SetFloat("Speed", 0.0f);
    fine.SetFloat("Speed", 0.0f);
    // 30 steps of 1/30 s here and 120 steps of 1/120 s below both cover 1 s, so the frame rate
    // must not show in the result.
    for (int i = 0; i < 30; ++i) {
        coarse.SetFloat("Speed", 1.0f, 0.3f, 1.0f / 30.0f);
    }
    for (int i = 0; i < 120; ++i) {
        fine.SetFloat("Speed", 1.0f, 0.3f, 1.0f / 120.0f);
    }
    EXPECT_NEAR(coarse.GetFloat("Speed"), fine.GetFloat("Speed"), 0.01f);
}

TEST_F(AnimatorTest, StatesRunInNormalizedTime) {
    Animator& a = MakeAnimator();
    // Idle is current before any step has run, so setting the controller is enough to have a
    // state.
    EXPECT_EQ(State(a), "Idle");
    world.Step(5, kFrame);
    AnimatorStateInfo info = a.GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Idle"));
    EXPECT_NEAR(info.normalizedTime, 0.5f, 1e-4f);
    EXPECT_TRUE(info.loop);
    world.Step(10, kFrame);
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo().normalizedTime, 1.5f, 1e-4f);  // passes count up
    // Speed scales the time a frame adds: 0.1 s at speed 2 moves the 1 s state on by 0.2, from 1.5
    // to 1.7.
    a.speed = 2.0f;
    world.Step(1, kFrame);
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo().normalizedTime, 1.7f, 1e-4f);
}

TEST_F(AnimatorTest, PlaySwitchesAtOnceAndKeepsTheCurrentStateUnlessTimed) {
    Animator& a = MakeAnimator();
    world.Step(3, kFrame);
    a.Play("Idle");  // already playing: goes on
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo().normalizedTime, 0.3f, 1e-4f);
    // An explicit time restarts the state even though it is already playing.
    a.Play("Idle", 0.0f);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
    // The offset is normalized, so 0.5 is 1 s into the 2 s Run. Both values are visible without a
    // step.
    a.Play("Run", 0.5f);
    EXPECT_EQ(State(a), "Run");
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
    // An unknown state is logged and the current one goes on.
    a.Play("Fly");
    EXPECT_EQ(State(a), "Run");
    EXPECT_TRUE(world.Logged("state 'Fly' could not be found"));
}

TEST_F(AnimatorTest, TransitionsByParameterTriggerAndExitTime) {
    Animator& a = MakeAnimator();
    world.Step(2, kFrame);
    EXPECT_EQ(State(a), "Idle");

    a.SetTrigger("Jump");
    EXPECT_TRUE(a.GetBool("Jump"));
    world.Step(1, kFrame);
    EXPECT_EQ(State(a), "Jump");
    EXPECT_FALSE(a.GetBool("Jump"));  // used up by the transition
    // The step that took the trigger left Jump at time 0. Four more frames bring it to 0.4 s,
    // normalized 0.8, still short of the exit time.
    world.Step(4, kFrame);
    EXPECT_EQ(State(a), "Jump");
    world.Step(1, kFrame);  // 0.5 s: its exit time
    EXPECT_EQ(State(a), "Idle");

    // Above the limit of 0.5, so the next step leaves Idle for Run.
    a.SetFloat("Speed", 0.6f);
    world.Step(1, kFrame);
    EXPECT_EQ(State(a), "Run");

    // A trigger no transition tests stays set; any-state transitions take it from anywhere.
    a.SetTrigger("Jump");
    // The Jump transition starts from Idle, so while Run plays nothing uses the trigger up.
    world.Step(3, kFrame);
    EXPECT_EQ(State(a), "Run");
    EXPECT_TRUE(a.GetBool("Jump"));
    a.ResetTrigger("Jump");
    EXPECT_FALSE(a.GetBool("Jump"));
    a.SetTrigger("Hit");
    world.Step(1, kFrame);
    EXPECT_EQ(State(a), "Hit");
    // Ten frames are 1 s, two and a half times Hit's 0.4 s. Time keeps counting past the end of a
    // state that does not loop.
    world.Step(10, kFrame);
    EXPECT_EQ(State(a), "Hit");  // no way out, and any-state does not restart it
    EXPECT_GT(a.GetCurrentAnimatorStateInfo().normalizedTime, 1.0f);
}

TEST_F(AnimatorTest, CrossFadesBlendTheTwoStates) {
    auto c = std::make_shared<AnimatorController>();
    auto left = std::make_shared<AnimationClip>("Left");
    // Constant curves at -10 and 10 turn x into a reading of the blend: with weight w for Right, x
    // = -10 * (1 - w) + 10 * w.
    left->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Constant(0, 1, -10));
    auto right = std::make_shared<AnimationClip>("Right");
    right->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Constant(0, 1, 10));
    c->AddState("Left", 1.0f, true).motion = left;
    c->AddState("Right", 1.0f, true).motion = right;
    Animator& a = MakeAnimator(c);
    world.Step(1, kFrame);
    EXPECT_FLOAT_EQ(a.transform().localPosition().x, -10.0f);

    a.CrossFadeInFixedTime("Right", 0.4f);
    EXPECT_TRUE(a.IsInTransition());
    // During the fade the source remains the current state and the target is the next one; they
    // change over when the fade ends.
    EXPECT_EQ(State(a), "Left");
    EXPECT_EQ(a.GetNextAnimatorStateInfo().name, "Right");
    world.Step(2, kFrame);  // half way
    EXPECT_NEAR(a.transform().localPosition().x, 0.0f, 1e-4f);
    world.Step(2, kFrame);
    EXPECT_FALSE(a.IsInTransition());
    EXPECT_EQ(State(a), "Right");
    EXPECT_FLOAT_EQ(a.transform().localPosition().x, 10.0f);

    // CrossFade measures its length in passes of the current state, CrossFadeInFixedTime in
    // seconds. Here that gives 0.5 s, or five frames.
    a.CrossFade("Left", 0.5f);  // half of Right's 1 s
    world.Step(5, kFrame);
    EXPECT_EQ(State(a), "Left");
}

TEST_F(AnimatorTest, TimedEventsCallBackOncePerPass) {
    auto c = std::make_shared<AnimatorController>();
    AnimatorState& idle = c->AddState("Idle", 1.0f, true);
    AnimationEvent step;
    // Lies between the second frame (0.2 s) and the third (0.3 s), so the event must fire on
    // crossing, not on an exact match.
    step.time = 0.25f;
    step.functionName = "Footstep";
    idle.events.push_back(step);
    auto wave = std::make_shared<AnimationClip>("Wave");
    wave->SetLength(0.5f);
    // Placed at the very end of the clip, where a one-shot must still reach it.
    wave->AddEvent(0.5f, "Waved");
    c->AddState("Wave", 0.0f, false).motion = wave;
    Animator& a = MakeAnimator(c);
    int footsteps = 0;
    int waves = 0;
    a.AddEventHandler("Footstep", [&](const AnimationEvent&) { ++footsteps; });
    a.AddEventHandler("Waved", [&](const AnimationEvent&) { ++waves; });
    world.Step(2, kFrame);
    EXPECT_EQ(footsteps, 0);
    world.Step(1, kFrame);
    EXPECT_EQ(footsteps, 1);
    // The second pass crosses the event at 1.25 s.
    world.Step(10, kFrame);  // 1.3 s: the second pass's step too
    EXPECT_EQ(footsteps, 2);
    a.Play("Wave");
    // 1 s is twice the clip's length, so a repeat after the end would show in the count.
    world.Step(10, kFrame);
    EXPECT_EQ(waves, 1);  // a one-shot's event fires once, at its time
}

TEST_F(AnimatorTest, UpdatesOnScaledTimeRealTimeOrThePhysicsStep) {
    struct Case {
        AnimatorUpdateMode mode;
        float timeScale;
        float expected;  // normalized time of Idle after 10 frames of 0.05 s
    };
    const Case cases[] = {
        {AnimatorUpdateMode::Normal, 1.0f, 0.5f},
        {AnimatorUpdateMode::Normal, 0.0f, 0.0f},
        {AnimatorUpdateMode::UnscaledTime, 0.0f, 0.5f},
        {AnimatorUpdateMode::AnimatePhysics, 1.0f, 0.5f},  // 25 steps of 0.02 s
        {AnimatorUpdateMode::AnimatePhysics, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        Animator& a = MakeAnimator();
        a.updateMode = c.mode;
        Time::SetTimeScale(c.timeScale);
        world.Step(10, 0.05);
        // Reset before the next case, since the scale is global and would otherwise slow or stop
        // whatever runs afterwards.
        Time::SetTimeScale(1.0f);
        EXPECT_NEAR(a.GetCurrentAnimatorStateInfo().normalizedTime, c.expected, 1e-3f)
            << static_cast<int>(c.mode) << " at " << c.timeScale;
    }
}

TEST_F(AnimatorTest, ADisabledAnimatorStandsStill) {
    Animator& a = MakeAnimator();
    world.Step(2, kFrame);
    a.SetEnabled(false);
    // These five frames are neither counted nor caught up later: after enabling, time goes on from
    // 0.2 to 0.3.
    world.Step(5, kFrame);
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo().normalizedTime, 0.2f, 1e-4f);
    a.SetEnabled(true);
    world.Step(1, kFrame);
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo().normalizedTime, 0.3f, 1e-4f);
}

}  // namespace
}  // namespace engine
