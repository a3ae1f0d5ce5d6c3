// The countdown timeline and its two signals: the countdown begins and the race starts; with
// the pre-race state skipped and after a rolling start the countdown still starts the racers,
// at its start signal; a restart stops it and the next pre-race plays it again.
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceCountdownSequence.h"

#include <gtest/gtest.h>

#include "game/Library/VOXA/Core/Scripts/Runtime/Race/CountdownTimeline.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceStartCountdownSignal.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceStartSignal.h"
#include "game/support/RaceWorld.h"

namespace {

using VOXA::RaceState;

class CountdownTest : public ::testing::Test {
protected:
    CountdownTest() {
        engine::GameObject& sequenceObject = engine::GameObject::Create("CountdownSequence");
        engine::GameObject& timelineObject = engine::GameObject::Create("Countdown Timeline");
        timelineObject.transform().SetParent(&sequenceObject.transform());
        timeline = &timelineObject.AddComponent<VOXA::CountdownTimeline>();
        timelineObject.AddComponent<VOXA::RaceStartCountdownSignal>();
        timelineObject.AddComponent<VOXA::RaceStartSignal>();
        timelineObject.SetActive(false);
        sequenceObject.AddComponent<VOXA::RaceCountdownSequence>().sequence = *timeline;
    }
    void Initialize(const std::function<void(VOXA::RaceSession&)>& edit = nullptr) {
        auto session = race.Session(2, 3, &race.StandingTemplate());
        if (edit) {
            edit(*session);
        }
        race.Initialize(session, race.Circuit());
    }
    // Frames until the race is in `state`; -1 when it never gets there. The timeline runs on
    // summed frame times, so a signal may fall one frame either side of its exact time.
    int FramesUntil(RaceState state, int limit = 1000) {
        for (int frame = 0; frame < limit; ++frame) {
            if (race.manager.CurrentState() == state) {
                return frame;
            }
            race.Step();
        }
        return -1;
    }

    game_test::RaceWorld race;
    VOXA::CountdownTimeline* timeline = nullptr;
};

TEST_F(CountdownTest, ThePreRaceCountdownCallsTheStartTwice) {
    Initialize();
    race.manager.ShowCountdown();
    EXPECT_TRUE(timeline->IsPlaying());
    EXPECT_TRUE(timeline->gameObject().activeSelf());
    EXPECT_NEAR(FramesUntil(RaceState::Countdown), 25, 1);  // the countdown signal at 0.5 s
    EXPECT_EQ(race.CompetitorOf("Player").RaceState(), RaceState::Countdown);
    EXPECT_NEAR(FramesUntil(RaceState::Racing), 150, 1);  // the start signal at 3.5 s
    EXPECT_EQ(race.CompetitorOf("Player").RaceState(), RaceState::Racing);
    EXPECT_EQ(race.EventsNamed({"OnCompetitorStarted"}).size(), 3u);
}

TEST_F(CountdownTest, WithThePreRaceStateSkippedTheCountdownStillStartsTheRacers) {
    race.hub.raceSettings->skipPreRaceState = true;
    Initialize();
    race.manager.ShowCountdown();
    EXPECT_EQ(race.manager.CurrentState(), RaceState::Countdown);
    EXPECT_TRUE(timeline->IsPlaying());
    // Not at the countdown signal, only at the start signal.
    race.Step(30);
    EXPECT_EQ(race.manager.CurrentState(), RaceState::Countdown);
    EXPECT_EQ(race.CompetitorOf("Player").RaceState(), RaceState::Countdown);
    EXPECT_NEAR(FramesUntil(RaceState::Racing), 145, 1);
    EXPECT_EQ(race.EventsNamed({"OnCompetitorStarted"}).size(), 3u);
}

TEST_F(CountdownTest, ARollingStartStopsTheCountdownAndPlaysItAgainForTheStart) {
    race.hub.raceSettings->rollingStartCountdownWait = 2.0f;
    Initialize(
        [](VOXA::RaceSession& session) { session.startMode = VOXA::RaceStartMode::RollingStart; });
    race.manager.ShowCountdown();
    EXPECT_NEAR(FramesUntil(RaceState::RollingStart), 25, 1);
    EXPECT_FALSE(timeline->IsPlaying());
    EXPECT_FALSE(timeline->gameObject().activeSelf());
    EXPECT_NEAR(FramesUntil(RaceState::Countdown), 100, 1);
    EXPECT_TRUE(timeline->IsPlaying());
    EXPECT_EQ(race.CompetitorOf("Player").RaceState(), RaceState::RollingStart);
    EXPECT_NEAR(FramesUntil(RaceState::Racing), 175, 1);
    EXPECT_EQ(race.CompetitorOf("Player").RaceState(), RaceState::Racing);
}

TEST_F(CountdownTest, ARestartStopsTheCountdownAndThePreRacePlaysItAgain) {
    Initialize();
    race.manager.ShowCountdown();
    race.Step(10);
    race.ClearEvents();
    race.manager.RestartRace();
    // The restart stops it, the pre-race that follows plays it from the beginning.
    EXPECT_TRUE(timeline->IsPlaying());
    EXPECT_FLOAT_EQ(timeline->time(), 0.0f);
    EXPECT_NEAR(FramesUntil(RaceState::Racing), 175, 1);
}

TEST_F(CountdownTest, TheCountdownSignalOutsideThePreRaceDoesNothing) {
    Initialize();
    race.Start();
    race.ClearEvents();
    timeline->gameObject().GetComponent<VOXA::RaceStartCountdownSignal>()->Trigger();
    EXPECT_EQ(race.manager.CurrentState(), RaceState::Racing);
    EXPECT_TRUE(race.events.empty());
}

TEST_F(CountdownTest, ThePostRaceStopsTheCountdown) {
    Initialize();
    race.manager.ShowCountdown();
    race.Step(5);
    race.manager.ForceFinishRace(false);
    race.manager.SetState(RaceState::PostRace);
    EXPECT_FALSE(timeline->IsPlaying());
    EXPECT_FALSE(timeline->gameObject().activeSelf());
}

}  // namespace
