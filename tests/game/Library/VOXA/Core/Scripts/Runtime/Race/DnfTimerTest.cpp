// The did-not-finish countdown: when it starts (settings' rule, four finishers in a campaign
// race, any finisher in a knock-out), what its expiry does, and stopping it (also when there is
// no countdown at all).
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/DnfTimer.h"

#include <gtest/gtest.h>

#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Timer.h"
#include "game/support/RaceWorld.h"

namespace {

using VOXA::DnfTimerStartMode;
using VOXA::RaceState;

// The settings go into the hub before the race is initialized, and the timer is fetched from the
// manager afterwards. The limit of 1 s equals 50 steps, which gives the step counts in the tests
// their meaning.
class DnfTimerTest : public ::testing::Test {
protected:
    void StartRace(DnfTimerStartMode mode, int opponents,
                   VOXA::ModeType gameMode = VOXA::ModeType::Campaign) {
        race.hub.raceSettings->dnfTimerStartMode = mode;
        race.hub.raceSettings->dnfTimeLimit = 1.0f;
        auto session = race.Session(opponents, 3, &race.StandingTemplate());
        session->modeType = gameMode;
        race.Initialize(session, race.Circuit());
        race.Start();
        race.Step();
        dnf = race.manager.GetDnfTimer();
    }
    // Finishes a racer directly through the manager, with no checkpoints passed, so a test
    // controls exactly who finishes and in what order.
    void Finish(const std::string& name) { race.manager.FinishRace(race.CompetitorOf(name)); }
    size_t Starts() const { return race.EventsNamed({"OnDnfTimerStart"}).size(); }
    size_t Stops() const { return race.EventsNamed({"OnDnfTimerStop"}).size(); }

    game_test::RaceWorld race;
    VOXA::DnfTimer* dnf = nullptr;
};

TEST_F(DnfTimerTest, ACampaignRaceWaitsForTheFourthFinisher) {
    // Five opponents and the player make six racers, so two are still riding after the fourth
    // finish and the countdown has someone to wait for.
    StartRace(DnfTimerStartMode::AfterFirstFinish, 5);
    ASSERT_NE(dnf->Countdown(), nullptr);
    EXPECT_EQ(dnf->Countdown()->gameObject().name(), "Timer_DNF");
    for (const char* name : {"Bot_1", "Bot_2", "Bot_3"}) {
        Finish(name);
        EXPECT_EQ(Starts(), 0u) << name;
    }
    Finish("Bot_4");
    EXPECT_EQ(Starts(), 1u);
    EXPECT_TRUE(dnf->IsStarted());
    // No step has run since the start, so the whole limit is still left.
    EXPECT_FLOAT_EQ(race.manager.GetDnfTime(), 1.0f);
}

TEST_F(DnfTimerTest, AKnockOutRaceStartsAtTheFirstFinish) {
    StartRace(DnfTimerStartMode::AfterFirstFinish, 3, VOXA::ModeType::KnockOut);
    Finish("Bot_1");
    EXPECT_EQ(Starts(), 1u);
}

TEST_F(DnfTimerTest, AfterHalfFinishNeedsHalfTheActiveRidersTruncated) {
    StartRace(DnfTimerStartMode::AfterHalfFinish, 4, VOXA::ModeType::KnockOut);
    EXPECT_FALSE(dnf->ShouldTimerStart());
    race.manager.FinishRace(race.CompetitorOf("Bot_1"));  // 5 active, 1 finished
    EXPECT_FALSE(dnf->ShouldTimerStart());
    EXPECT_EQ(Starts(), 0u);
    // Half of five is 2.5, cut to 2, so the second finisher is enough. Rounding up would wait for
    // a third.
    race.manager.FinishRace(race.CompetitorOf("Bot_2"));  // 2 of 5
    EXPECT_EQ(Starts(), 1u);
}

TEST_F(DnfTimerTest, ExpiryDisqualifiesEveryoneStillRacingThePlayerIncludedAndNoFinisher) {
    StartRace(DnfTimerStartMode::AfterFirstFinish, 5);
    for (const char* name : {"Bot_1", "Bot_2", "Bot_3", "Bot_4"}) {
        Finish(name);
    }
    // 60 steps are 1.2 s, past the limit of 1 s.
    race.Step(60);
    for (const char* name : {"Bot_1", "Bot_2", "Bot_3", "Bot_4"}) {
        EXPECT_FALSE(race.CompetitorOf(name).IsDisqualified) << name;
    }
    // The player's own disqualification does not turn the rest into finishers.
    for (const char* name : {"Player", "Bot_5"}) {
        EXPECT_TRUE(race.CompetitorOf(name).IsDisqualified) << name;
        EXPECT_EQ(race.CompetitorOf(name).RaceState(), RaceState::PostRace) << name;
    }
    // With everyone finished or disqualified the race itself ends, and the countdown reports a
    // single stop.
    EXPECT_EQ(race.manager.CurrentState(), RaceState::PostRace);
    EXPECT_EQ(Stops(), 1u);
}

TEST_F(DnfTimerTest, ARestartDuringTheCountdownStopsItOnce) {
    StartRace(DnfTimerStartMode::AfterFirstFinish, 3, VOXA::ModeType::KnockOut);
    Finish("Bot_1");
    race.Step(10);
    race.manager.RestartRace();
    EXPECT_EQ(Stops(), 1u);
    EXPECT_FALSE(dnf->IsStarted());
    // Two seconds is twice the limit, so a countdown that had survived the restart would have
    // disqualified the riders by now.
    race.Step(100);
    EXPECT_EQ(race.manager.DisqualifiedCompetitorCount(), 0);
    // Taking the race down stops the timer again, but a countdown that is not running raises no
    // second stop event.
    race.manager.DeInitializeRace();
    EXPECT_EQ(Stops(), 1u);
}

TEST_F(DnfTimerTest, WithoutACountdownStartingAndStoppingDoNothing) {
    StartRace(DnfTimerStartMode::Off, 3, VOXA::ModeType::KnockOut);
    EXPECT_EQ(dnf->Countdown(), nullptr);
    Finish("Bot_1");
    // Both calls are made directly and again through the restart and the takedown, since the
    // manager does not ask whether a countdown exists. They must accept the null countdown and
    // raise no event.
    dnf->StartTimer();
    dnf->StopTimer();
    race.manager.RestartRace();
    race.manager.DeInitializeRace();
    EXPECT_EQ(Starts(), 0u);
    EXPECT_EQ(Stops(), 0u);
    EXPECT_EQ(race.manager.GetDnfTime(), 0.0f);
}

}  // namespace
