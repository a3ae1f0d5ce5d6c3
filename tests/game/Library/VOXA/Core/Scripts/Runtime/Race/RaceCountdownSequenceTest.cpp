// The countdown timeline and its two signals: the countdown begins and the race starts; with
// the pre-race state skipped and after a rolling start the countdown still starts the racers,
// at its start signal; a restart stops it and the next pre-race plays it again.
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceCountdownSequence.h"

#include <gtest/gtest.h>

#include "engine/anim/PlayableDirector.h"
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
        timeline = &VOXA::RaceCountdownSequence::AddCountdown(timelineObject);
        sequenceObject.AddComponent<VOXA::RaceCountdownSequence>().director = *timeline;
    }
    bool Playing() const { return timeline->state() == engine::PlayState::Playing; }
    void Initialize(const std::function<void(VOXA::RaceSession&)>& edit = nullptr) {
        auto session = race.Session(2, 3, &race.StandingTemplate());
        if (edit) {
            edit(*session);
        }
        race.Initialize(session, race.Circuit());
    }
    // Frames until the race is in `state`; -1 when it never gets there. The timeline runs on
    // summed frame times, so a signal may fall one frame either side of its exact time; and a
    // director that starts to play shows its start time for a frame, and its object, switched
    // on to play, wakes a frame later: its signals come two frames after their times.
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
    engine::PlayableDirector* timeline = nullptr;
};

TEST_F(CountdownTest, ThePreRaceCountdownCallsTheStartTwice) {
    Initialize();
    race.manager.ShowCountdown();
    EXPECT_TRUE(Playing());
    EXPECT_TRUE(timeline->gameObject().activeSelf());
    EXPECT_NEAR(FramesUntil(RaceState::Countdown), 27, 1);  // the countdown signal at 0.5 s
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
    EXPECT_TRUE(Playing());
    // Not at the countdown signal, only at the start signal.
    race.Step(30);
    EXPECT_EQ(race.manager.CurrentState(), RaceState::Countdown);
    EXPECT_EQ(race.CompetitorOf("Player").RaceState(), RaceState::Countdown);
    EXPECT_NEAR(FramesUntil(RaceState::Racing), 147, 1);
    EXPECT_EQ(race.EventsNamed({"OnCompetitorStarted"}).size(), 3u);
}

TEST_F(CountdownTest, ARollingStartStopsTheCountdownAndPlaysItAgainForTheStart) {
    race.hub.raceSettings->rollingStartCountdownWait = 2.0f;
    Initialize(
        [](VOXA::RaceSession& session) { session.startMode = VOXA::RaceStartMode::RollingStart; });
    race.manager.ShowCountdown();
    EXPECT_NEAR(FramesUntil(RaceState::RollingStart), 27, 1);
    EXPECT_FALSE(Playing());
    EXPECT_FALSE(timeline->gameObject().activeSelf());
    EXPECT_NEAR(FramesUntil(RaceState::Countdown), 100, 1);
    EXPECT_TRUE(Playing());
    EXPECT_EQ(race.CompetitorOf("Player").RaceState(), RaceState::RollingStart);
    EXPECT_NEAR(FramesUntil(RaceState::Racing), 177, 1);
    EXPECT_EQ(race.CompetitorOf("Player").RaceState(), RaceState::Racing);
}

TEST_F(CountdownTest, ARestartStopsTheCountdownAndThePreRacePlaysItAgain) {
    Initialize();
    race.manager.ShowCountdown();
    race.Step(10);
    race.ClearEvents();
    race.manager.RestartRace();
    // The restart stops it, the pre-race that follows plays it from the beginning.
    EXPECT_TRUE(Playing());
    EXPECT_DOUBLE_EQ(timeline->time(), 0.0);
    EXPECT_NEAR(FramesUntil(RaceState::Racing), 177, 1);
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
    EXPECT_FALSE(Playing());
    EXPECT_FALSE(timeline->gameObject().activeSelf());
}

}  // namespace
