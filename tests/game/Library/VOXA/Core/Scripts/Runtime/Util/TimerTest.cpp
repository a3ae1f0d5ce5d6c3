/*
 * Checks a timer's value together with the exact order of its callbacks. The fixture creates one
 * stopped countdown whose callbacks append words to a journal, and most tests advance it by hand
 * through Run, which takes the seconds to pass. A countdown that has reached zero elapses only on
 * the following step, so those tests need one more Run. The last two tests step the world instead,
 * to see which clock moves a timer and that a stopped one stays put.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "support/KitWorld.h"

namespace {

using VOXA::Timer;
using VOXA::Helpers::GeneralHelper;

class TimerTest : public ::testing::Test {
protected:
    TimerTest() {
        kit.UseCodeHub();
        // Counts down from 1 s without auto reset. The callbacks go in the order elapsed, start,
        // stop, restart, and the final false selects frames over physics steps.
        timer = &GeneralHelper::CreateTimer(
            1.0f, true, false, [this] { journal.push_back("elapsed"); },
            [this] { journal.push_back("start"); }, [this] { journal.push_back("stop"); },
            [this] { journal.push_back("restart"); }, "Timer_Test", false);
    }

    testing_support::KitWorld kit;
    std::vector<std::string> journal;
    // Not owned: the timer is a component on its own game object.
    Timer* timer = nullptr;
};

TEST_F(TimerTest, ACreatedTimerIsStoppedAndHangsUnderTheRuntimeParent) {
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_EQ(timer->Value(), 1.0f);
    EXPECT_EQ(timer->gameObject().name(), "Timer_Test");
    const engine::Transform* parent = timer->transform().parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->gameObject().name(), "[VOXA] Runtime Objects");
}

TEST_F(TimerTest, ACountdownElapsesOnTheStepAfterReachingZeroAndStops) {
    timer->StartTimer();
    timer->Run(0.6f);
    timer->Run(0.6f);
    // 1.0 - 0.6 - 0.6 = -0.2: the value is not clamped at zero, and nothing is announced yet.
    EXPECT_NEAR(timer->Value(), -0.2f, 1e-6f);
    EXPECT_EQ(journal, (std::vector<std::string>{"start"}));
    timer->Run(0.6f);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "elapsed", "stop"}));
    EXPECT_FALSE(timer->IsRunning());
}

TEST_F(TimerTest, StartingARunningTimerAnnouncesNothing) {
    timer->StartTimer();
    timer->StartTimer();
    EXPECT_EQ(journal, (std::vector<std::string>{"start"}));
}

TEST_F(TimerTest, ResetStopsSilentlyAndALaterStartAnnouncesAgain) {
    timer->StartTimer();
    timer->Run(0.4f);
    // Neither "stop" nor "restart" is journalled, unlike with StopTimer and RestartTimer.
    timer->ResetTimer();
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_EQ(timer->Value(), 1.0f);
    timer->StartTimer();
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "start"}));
}

TEST_F(TimerTest, AnAutoResettingCountdownRestartsOnTheElapsingStepAndKeepsRunning) {
    timer->autoReset = true;
    timer->StartTimer();
    // Lands exactly on 0, which already counts as run out for the next step.
    timer->Run(1.0f);
    timer->Run(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "elapsed", "restart"}));
    EXPECT_TRUE(timer->IsRunning());
    // Exactly 1.0, not 0.9: the elapsing step restores the value without also subtracting its own
    // 0.1.
    EXPECT_EQ(timer->Value(), 1.0f);
}

TEST_F(TimerTest, AnElapsedHandlerThatStopsTheTimerSuppressesTheStepsOwnStop) {
    timer->OnTimerElapsed.AddListener(
        &journal, [this] { timer->StopTimer(); }, 1);
    timer->StartTimer();
    // Reaches -1.0 but does not elapse; the handler runs in the next step. It stops the timer
    // there, so the step finds it stopped and "stop" appears once, not twice.
    timer->Run(2.0f);
    timer->Run(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "elapsed", "stop"}));
}

TEST_F(TimerTest, RestartKeepsTheRunningStateAndAddingExtendsACountdown) {
    timer->StartTimer();
    timer->Run(0.5f);
    timer->RestartTimer();
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_EQ(timer->Value(), 1.0f);
    // Adding may lift the value above its starting point: 1.0 + 2.0 = 3.0. Neither this nor
    // SetValue is journalled.
    timer->AddTimerValue(2.0f);
    EXPECT_EQ(timer->Value(), 3.0f);
    timer->SetValue(0.25f);
    EXPECT_EQ(timer->Value(), 0.25f);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "restart"}));
}

TEST_F(TimerTest, CountUpTimersFollowFramesOrPhysicsSteps) {
    Timer& frames =
        GeneralHelper::CreateTimer(0.0f, false, false, {}, {}, {}, {}, "Timer_Race", false);
    Timer& steps =
        GeneralHelper::CreateTimer(0.0f, false, false, {}, {}, {}, {}, "Timer_Steps", true);
    frames.StartTimer();
    steps.StartTimer();
    kit.world.Step(3, 0.05);  // 3 frames of 0.05 s, each holding 2.5 physics steps of 0.02 s
    EXPECT_NEAR(frames.Value(), 0.15f, 1e-5f);
    EXPECT_NEAR(steps.Value(), 0.14f, 1e-5f);  // 7 whole steps so far
}

TEST_F(TimerTest, AStoppedTimerDoesNotMove) {
    kit.world.Step(10);
    EXPECT_EQ(timer->Value(), 1.0f);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
