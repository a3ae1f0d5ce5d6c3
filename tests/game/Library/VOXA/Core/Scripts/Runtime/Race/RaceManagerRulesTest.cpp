// The race manager's rules once racing: finishing by laps (and its event order), finishing,
// disqualifying and knocking out, elimination each lap, the session clocks and their expiry
// actions, the track record, the counting queries, and whole races ridden to every finish.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/HeadlessRace.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RacePositioningSystem.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointNode.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Timer.h"
#include "game/support/RaceWorld.h"
#include "game/support/RouteTestDriver.h"

namespace {

using VOXA::Competitor;
using VOXA::GlobalTimerElapsedAction;
using VOXA::RaceState;

// Brings a race into a chosen situation by hand and checks which rule fires. StartStanding sets up
// and starts a field that does not ride; Pass then feeds checkpoints to a competitor, while Order
// and PlaceBehindFirstCheckpoint lay out the ranking. After that a test calls the manager or lets
// the clocks run, and reads places, states and recorded events. The second fixture, further down,
// has drivers ride whole races, so the same rules are also met in their natural order.
class RaceRulesTest : public ::testing::Test {
protected:
    // The player and `opponents` riders standing on the circuit, started.
    void StartStanding(int opponents, int laps = 3,
                       const std::function<void(VOXA::RaceSession&)>& edit = nullptr) {
        auto session = race.Session(opponents, laps, &race.StandingTemplate());
        // The edit has to come before Initialize, so that the race is set up with the changed
        // rules.
        if (edit) {
            edit(*session);
        }
        track = &race.Circuit();
        race.Initialize(session, *track);
        race.Start();
        race.Step();
    }
    // Completes checkpoints without moving the bike. The next one is asked for anew each time,
    // because a hit moves the competitor on. The circuit has 8, so 8 passes make a lap and 7 leave
    // the rider one short.
    void Pass(Competitor& competitor, int count) {
        for (int i = 0; i < count; ++i) {
            competitor.HitCheckpoint(*competitor.NextCheckpoint());
        }
    }
    // Ranks the field by laid-out distances (index 0 leads).
    void Order(const std::vector<std::string>& names) {
        // The names get 1000, 900, 800 and so on, gaps wide enough to leave no doubt about the
        // order.
        float distance = 1000.0f;
        for (const std::string& name : names) {
            Competitor& competitor = race.CompetitorOf(name);
            // Gives each rider at least one passed checkpoint, so that the field is ranked by
            // distance travelled; riders still on the grid are ranked by their distance to the
            // first checkpoint.
            competitor.TotalCheckpointsPassed = std::max(competitor.TotalCheckpointsPassed, 1);
            competitor.DistanceTravelled = distance;
            distance -= 100.0f;
        }
        // Ranks at once, without running a frame. The distances are made up, so a test that needs
        // the order to last through frames uses PlaceBehindFirstCheckpoint instead.
        race.manager.PositioningSystem()->UpdatePositions();
    }
    // Standing riders ranked on the grid by their distance to the first checkpoint (index 0
    // nearest); the ranking holds while frames run.
    void PlaceBehindFirstCheckpoint(const std::vector<std::string>& names) {
        float back = 10.0f;
        for (const std::string& name : names) {
            Competitor& competitor = race.CompetitorOf(name);
            const VOXA::CheckpointNode& first = *competitor.NextCheckpoint();
            // Moves the bike itself, back along the checkpoint's forward direction: 10 units for
            // the first name, 20 for the second. As the positions are real, later updates find the
            // same order.
            competitor.transform().SetPosition(first.transform().position() -
                                               first.transform().forward() * back);
            back += 10.0f;
        }
        race.manager.PositioningSystem()->UpdatePositions();
    }
    // Makes the session's clock decide the race. The lap count given to StartStanding then no
    // longer limits it: laps are infinite, and each competitor's TotalLaps is -1.
    static void TimeBased(VOXA::RaceSession& session, GlobalTimerElapsedAction action,
                          float limit) {
        session.raceType->raceDurationMode = VOXA::RaceDurationMode::TimeBased;
        session.raceType->globalTimerElapsedAction = action;
        session.sessionTimeLimit = limit;
    }

    game_test::RaceWorld race;
    VOXA::Track* track = nullptr;
};

TEST_F(RaceRulesTest, TheFinalCheckpointCompletesTheLapAndFinishesInsideTheLapEvent) {
    StartStanding(1, 1);
    race.Step(100);
    Competitor& player = race.CompetitorOf("Player");
    Pass(player, 7);
    // Only the last pass is of interest, so the events of the start and of the first seven
    // checkpoints are dropped.
    race.ClearEvents();
    Pass(player, 1);
    EXPECT_EQ(race.EventsNamed({"OnLapCompleted", "OnCompetitorStateChanged", "OnRaceStateChanged",
                                "OnCompetitorFinished", "OnHitCheckpoint"}),
              (std::vector<std::string>{
                  "OnLapCompleted Player 1", "OnCompetitorStateChanged Player PostRace",
                  "OnRaceStateChanged PostRace", "OnCompetitorFinished Player 1",
                  "OnHitCheckpoint CP_node_0 Player"}));
    // The player is first to finish and so takes place 1, although the other rider is still on its
    // first lap.
    EXPECT_EQ(player.FinalPosition, 1);
    EXPECT_EQ(race.audio.sounds(), (std::vector<std::string>{"race_finish@1"}));
    // The AI rides a finished bike; the other rider races on.
    EXPECT_TRUE(race.Racer("Player")->Vehicle()->HasControl());
    EXPECT_EQ(race.CompetitorOf("Bot_1").RaceState(), RaceState::Racing);
}

TEST_F(RaceRulesTest, DisqualifyingThePlayerFinishesEveryoneStillRacing) {
    StartStanding(3);
    Order({"Bot_3", "Player", "Bot_2", "Bot_1"});
    race.manager.Disqualify(race.CompetitorOf("Player"));
    EXPECT_EQ(race.manager.CurrentState(), RaceState::PostRace);
    EXPECT_TRUE(race.manager.AllCompetitorsFinished());
    EXPECT_EQ(race.manager.DisqualifiedCompetitorCount(), 1);
    // The three riders count as finished and the player as disqualified; together they make up the
    // whole field, which is why the race is over.
    EXPECT_EQ(race.manager.FinishedCompetitorCount(), 3);
    EXPECT_EQ(race.audio.sounds(), (std::vector<std::string>{"race_dq@1"}));
    EXPECT_EQ(race.BodyLayer("Player"), game_test::RaceWorld::kGhostLayer);
    EXPECT_FALSE(race.LooksGhosted("Player")) << "the player never sees its own bike ghosted";
    // The riders finish in the order they held.
    EXPECT_EQ(race.CompetitorOf("Bot_3").FinalPosition, 1);
    EXPECT_EQ(race.CompetitorOf("Bot_2").FinalPosition, 2);
    EXPECT_EQ(race.CompetitorOf("Bot_1").FinalPosition, 3);
    // The player held second place but is put behind everyone who finished, and the riders behind
    // it move up.
    EXPECT_EQ(race.CompetitorOf("Player").FinalPosition, 4);
    EXPECT_FALSE(race.manager.RaceTimer()->IsRunning());
    EXPECT_FALSE(race.manager.PositioningSystem()->enabled());
}

TEST_F(RaceRulesTest, ADisqualifiedRiderIsGhostedAndPassesThroughTheOthers) {
    StartStanding(2);
    EXPECT_EQ(race.BodyLayer("Bot_1"), game_test::RaceWorld::kVehicleLayer);
    EXPECT_FALSE(race.LooksGhosted("Bot_1"));
    race.manager.Disqualify(race.CompetitorOf("Bot_1"));
    EXPECT_EQ(race.BodyLayer("Bot_1"), game_test::RaceWorld::kGhostLayer);
    EXPECT_TRUE(race.LooksGhosted("Bot_1"));
    // Ghosting works by layers: the pair of ghost and vehicle layers ignores each other, while the
    // ghost layer still meets layer 0. Moving a bike to another layer is therefore enough to let
    // others pass through it.
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(game_test::RaceWorld::kGhostLayer,
                                                         game_test::RaceWorld::kVehicleLayer));
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(game_test::RaceWorld::kGhostLayer, 0))
        << "ghosts still ride on the ground";
    EXPECT_EQ(race.BodyLayer("Bot_2"), game_test::RaceWorld::kVehicleLayer);
    EXPECT_FALSE(race.LooksGhosted("Bot_2"));
}

TEST_F(RaceRulesTest, FinishingOrDisqualifyingEveryoneGivesEachRiderItsOwnPlace) {
    for (const bool disqualify : {false, true}) {
        SCOPED_TRACE(disqualify);
        // Clears away the race of the previous round. In the first round nothing has been set up
        // yet, so the call must also be harmless without a race. The step after it lets the old
        // racers go before new ones are made.
        race.manager.DeInitializeRace();
        race.Step();
        StartStanding(4);
        // Set order differs from rank order.
        Order({"Bot_4", "Bot_2", "Player", "Bot_3", "Bot_1"});
        race.manager.ForceFinishRace(disqualify);
        // A set drops duplicates, so two riders sharing a place would leave fewer than five
        // numbers.
        std::set<int> places;
        for (VOXA::VOXAEntity* racer : race.Racers()) {
            places.insert(racer->Competitor()->FinalPosition);
            EXPECT_EQ(racer->Competitor()->IsDisqualified, disqualify);
        }
        EXPECT_EQ(places, (std::set<int>{1, 2, 3, 4, 5}));
        // The leader keeps first place in both rounds: when everyone is disqualified together,
        // places still follow the rank and not the order in which racers are stored.
        EXPECT_EQ(race.CompetitorOf("Bot_4").FinalPosition, 1);
        EXPECT_EQ(race.CompetitorOf("Bot_1").FinalPosition, 5);
    }
}

TEST_F(RaceRulesTest, AKnockedOutRiderIsParkedOffTheTrackAndRacesAgainAfterARestart) {
    StartStanding(3, 3,
                  [](VOXA::RaceSession& session) { session.modeType = VOXA::ModeType::KnockOut; });
    // One rider finishes and another is disqualified, because in a knock-out both ways of leaving
    // the race park the bike.
    race.manager.FinishRace(race.CompetitorOf("Bot_1"));
    race.manager.Disqualify(race.CompetitorOf("Bot_2"));
    EXPECT_TRUE(race.Racer("Bot_1")->gameObject().activeSelf()) << "parked at the frame's end";
    race.Step();
    for (const char* out : {"Bot_1", "Bot_2"}) {
        // A parked racer must still be found by name: the restart below brings the same field
        // back.
        ASSERT_NE(race.Racer(out), nullptr) << out << " is parked, not destroyed";
        EXPECT_FALSE(race.Racer(out)->gameObject().activeSelf()) << out;
    }
    EXPECT_TRUE(race.Racer("Bot_3")->gameObject().activeSelf());
    // The player's own finish keeps its bike on the track.
    race.manager.FinishRace(race.CompetitorOf("Player"));
    race.Step();
    EXPECT_TRUE(race.Racer("Player")->gameObject().activeSelf());

    // A restart races with every opponent again.
    race.manager.RestartRace();
    EXPECT_EQ(race.RacerCount(), 4);
    for (VOXA::VOXAEntity* racer : race.Racers()) {
        EXPECT_TRUE(racer->gameObject().activeSelf()) << racer->gameObject().name();
        EXPECT_FALSE(racer->Competitor()->IsDisqualified) << racer->gameObject().name();
    }
    race.Start();
    race.Step(10);
    // All four count again, so neither the finish nor the disqualification of the first race is
    // carried over.
    EXPECT_EQ(race.manager.ActiveCompetitorCount(), 4);
}

TEST_F(RaceRulesTest, EliminationEachLapTakesOutTheLastRiderWhenTheOneAheadCompletesALap) {
    StartStanding(3, 5, [](VOXA::RaceSession& session) {
        session.raceType->disqualifyLastPlaceEachLap = true;
    });
    // With four riders, the one in third place decides: its completed lap means the last rider can
    // no longer avoid being last at the line.
    Order({"Player", "Bot_1", "Bot_2", "Bot_3"});
    Pass(race.CompetitorOf("Bot_1"), 8);  // second completes a lap: nothing
    EXPECT_EQ(race.manager.DisqualifiedCompetitorCount(), 0);
    Pass(race.CompetitorOf("Bot_2"), 8);  // third of four completes a lap: fourth is out
    EXPECT_TRUE(race.CompetitorOf("Bot_3").IsDisqualified);
    EXPECT_EQ(race.manager.ActiveCompetitorCount(), 3);
    // The last place still racing.
    EXPECT_EQ(race.manager.GetCompetitorInLastPlace(), &race.CompetitorOf("Bot_2"));
}

TEST_F(RaceRulesTest, TheSessionClockExpiryActions) {
    // Finish: everyone still racing finishes.
    StartStanding(2, 3, [](VOXA::RaceSession& session) {
        TimeBased(session, GlobalTimerElapsedAction::Finish, 1.0f);
    });
    EXPECT_TRUE(race.manager.InfiniteLaps());
    EXPECT_EQ(race.CompetitorOf("Player").TotalLaps, -1);
    // The clock counts down from the 1 s limit. The tolerance allows for the step StartStanding
    // has already taken.
    EXPECT_NEAR(race.manager.GetSessionTime(), 1.0f, 0.05f);
    // 60 steps of 0.02 s are 1.2 s, safely past the limit.
    race.Step(60);
    EXPECT_EQ(race.manager.CurrentState(), RaceState::PostRace);
    EXPECT_EQ(race.manager.DisqualifiedCompetitorCount(), 0);
    EXPECT_TRUE(race.manager.AllCompetitorsFinished());
}

TEST_F(RaceRulesTest, DisqualifyLastPlaceRestartsTheClockAndTakesOneRiderPerPeriod) {
    StartStanding(3, 3, [](VOXA::RaceSession& session) {
        TimeBased(session, GlobalTimerElapsedAction::DisqualifyLastPlace, 1.0f);
    });
    // The order has to hold for more than three seconds of frames, so the bikes are really placed
    // in line.
    PlaceBehindFirstCheckpoint({"Player", "Bot_1", "Bot_2", "Bot_3"});
    // The periods end near 1, 2 and 3 s. With the step from StartStanding, 56 steps reach 1.12 s,
    // then 107 reach 2.14 s and 158 reach 3.16 s, so each check falls shortly after one expiry and
    // well before the next.
    race.Step(55);
    EXPECT_TRUE(race.CompetitorOf("Bot_3").IsDisqualified);
    EXPECT_FALSE(race.CompetitorOf("Bot_2").IsDisqualified);
    // The clock has started over for the next period instead of ending the race.
    EXPECT_TRUE(race.manager.SessionTimer()->IsRunning());
    race.Step(51);
    EXPECT_TRUE(race.CompetitorOf("Bot_2").IsDisqualified);
    race.Step(51);
    // Down to one active rider: the race is over.
    EXPECT_TRUE(race.CompetitorOf("Bot_1").IsDisqualified);
    EXPECT_EQ(race.manager.CurrentState(), RaceState::PostRace);
    EXPECT_EQ(race.CompetitorOf("Player").FinalPosition, 1);
    EXPECT_FALSE(race.manager.SessionTimer()->IsRunning());
}

TEST_F(RaceRulesTest, AFinalLapExpiryMakesTheLeadersLapTheLastForEveryone) {
    StartStanding(2, 3, [](VOXA::RaceSession& session) {
        TimeBased(session, GlobalTimerElapsedAction::FinalLap, 2.0f);
    });
    // Puts the leader one lap ahead before the clock runs out, so that the last lap is counted
    // from the leader and not from the start.
    Pass(race.CompetitorOf("Bot_1"), 8);
    PlaceBehindFirstCheckpoint({"Player", "Bot_2"});
    race.ClearEvents();
    // 105 steps are 2.1 s, just past the 2 s limit.
    race.Step(105);
    // The expiry tells the lap event for every racer with the laps it has really completed, 0 or
    // 1. The order is that of the racers, not of their ranks.
    EXPECT_EQ(race.EventsNamed({"OnLapCompleted"}),
              (std::vector<std::string>{"OnLapCompleted Player 0", "OnLapCompleted Bot_1 1",
                                        "OnLapCompleted Bot_2 0"}));
    for (VOXA::VOXAEntity* racer : race.Racers()) {
        // The leader has completed 1 lap and is on its second, so 2 becomes the total for all,
        // including those who have not completed any.
        EXPECT_EQ(racer->Competitor()->TotalLaps, 2);
    }
    EXPECT_FALSE(race.manager.InfiniteLaps());
    // The session's own lap count is changed as well, so a restart has to bring back the original
    // rules; the end of this test checks that.
    EXPECT_EQ(race.manager.Session()->lapCount, 2);
    // Nobody has finished: the lap events without a lap leave no record.
    EXPECT_TRUE(VOXA::SaveData::Instance().bestLaps.empty());
    EXPECT_TRUE(race.EventsNamed({"OnSetNewBestLapTime"}).empty());
    // The leader finishes at the end of its lap.
    Pass(race.CompetitorOf("Bot_1"), 8);
    EXPECT_EQ(race.CompetitorOf("Bot_1").RaceState(), RaceState::PostRace);

    // A restart gives back the race as it was set up.
    race.manager.RestartRace();
    EXPECT_TRUE(race.manager.InfiniteLaps());
    EXPECT_EQ(race.CompetitorOf("Bot_1").TotalLaps, -1);
}

TEST_F(RaceRulesTest, APerCompetitorClockExpiryDisqualifiesOnlyThatRider) {
    StartStanding(2, 3, [](VOXA::RaceSession& session) {
        session.raceType->raceDurationMode = VOXA::RaceDurationMode::LapAndTime;
        session.raceType->timerMode = VOXA::RaceTimerMode::PerCompetitor;
        session.sessionTimeLimit = 1.0f;
    });
    // Timers are looked up by the racer's ID, while the timer's object is named after the racer.
    VOXA::Timer* bot = race.manager.GetCompetitorTimer(race.Racer("Bot_1")->ID());
    ASSERT_NE(bot, nullptr);
    EXPECT_EQ(bot->gameObject().name(), "Timer_Bot_1");
    // The player and Bot_2 now have about 11 s and Bot_1 keeps its 1 s, so after 1.2 s of steps
    // only Bot_1 has run out.
    race.manager.ExtendCompetitorTimer(race.CompetitorOf("Player"), 10.0f);
    race.manager.ExtendCompetitorTimer(race.CompetitorOf("Bot_2"), 10.0f);
    race.Step(60);
    EXPECT_TRUE(race.CompetitorOf("Bot_1").IsDisqualified);
    EXPECT_FALSE(race.CompetitorOf("Bot_2").IsDisqualified);
    EXPECT_EQ(race.CompetitorOf("Player").RaceState(), RaceState::Racing);
}

TEST_F(RaceRulesTest, OnlyABetterLapOfThePlayerIsATrackRecord) {
    StartStanding(1, 5);
    auto& bestLaps = VOXA::SaveData::Instance().bestLaps;
    Competitor& player = race.CompetitorOf("Player");
    // Checkpoints passed by hand take no time, so the steps before them make the lap time: 100
    // steps give about 2 s here, 150 give 3 s for the slower lap and 20 give 0.4 s for the faster
    // one.
    race.Step(100);
    Pass(player, 8);
    ASSERT_EQ(bestLaps.count("test_track"), 1u);
    // A copy, not a reference: the stored record changes below, and the last check needs the old
    // value.
    const float first = bestLaps["test_track"];
    EXPECT_FLOAT_EQ(first, player.LapTimes[0]);
    // The same time is no record; a rider's lap never is.
    bestLaps["test_track"] = 0.0f;
    bestLaps["test_track"] = player.GetBestLapTime();
    race.ClearEvents();
    race.Step(150);
    Pass(player, 8);  // slower: the best stays
    Pass(race.CompetitorOf("Bot_1"), 8);
    EXPECT_TRUE(race.EventsNamed({"OnSetNewBestLapTime"}).empty());
    race.Step(20);
    Pass(player, 8);  // faster
    // One event for the faster lap and none left over from the slower ones before it.
    EXPECT_EQ(race.EventsNamed({"OnSetNewBestLapTime"}).size(), 1u);
    EXPECT_LT(bestLaps["test_track"], first);
}

TEST_F(RaceRulesTest, TheCountingQueriesAndPlaces) {
    StartStanding(2);
    Order({"Bot_2", "Player", "Bot_1"});
    // Places count from 1. With three racers, 0 and 4 both lie outside the field and give null
    // instead of failing.
    EXPECT_EQ(race.manager.GetCompetitorInPosition(0), nullptr);
    EXPECT_EQ(race.manager.GetCompetitorInPosition(1), &race.CompetitorOf("Bot_2"));
    EXPECT_EQ(race.manager.GetCompetitorInPosition(4), nullptr);
    EXPECT_TRUE(race.manager.AllCompetitorsStarted());
    race.CompetitorOf("Bot_1").LapTimes = {70.0f};
    race.CompetitorOf("Player").LapTimes = {65.0f, 80.0f};
    // The best single lap decides: the player's 65 beats 70, though the player also has an 80.
    EXPECT_EQ(race.manager.GetCompetitorWithBestLap(), &race.CompetitorOf("Player"));
    race.manager.FinishRace(race.CompetitorOf("Bot_2"));
    race.manager.Disqualify(race.CompetitorOf("Bot_1"));
    // Counts everyone not disqualified, so the finished Bot_2 is included with the racing player.
    EXPECT_EQ(race.manager.ActiveCompetitorCount(), 2);
    EXPECT_EQ(race.manager.FinishedCompetitorCount(), 1);
    EXPECT_EQ(race.manager.DisqualifiedCompetitorCount(), 1);
    EXPECT_FALSE(race.manager.AllCompetitorsFinished());
    EXPECT_FALSE(race.manager.AllCompetitorsStarted());
    // Finishing again or disqualifying a finisher changes nothing.
    race.ClearEvents();
    race.manager.FinishRace(race.CompetitorOf("Bot_2"));
    race.manager.Disqualify(race.CompetitorOf("Bot_2"));
    // A racer that is already out of the race must not be announced twice or lose its result.
    EXPECT_TRUE(race.events.empty());
    EXPECT_FALSE(race.CompetitorOf("Bot_2").IsDisqualified);
    race.manager.AddCompetitorScore(race.CompetitorOf("Player"), 12.5f);
    EXPECT_FLOAT_EQ(race.CompetitorOf("Player").Score, 12.5f);
    EXPECT_EQ(race.EventsNamed({"OnScoreAdded"}),
              (std::vector<std::string>{"OnScoreAdded Player 12.5"}));
}

// Whole races ridden by the route test drivers to every finish.
class WholeRaceTest : public ::testing::Test {
protected:
    game_test::RaceWorld race;
};

TEST_F(WholeRaceTest, ThreeLapsWithEightRacersRideToEveryFinishInOrder) {
    VOXA::Track& track = race.Circuit();
    // No standing template is passed here, so the racers are ones that ride, each with a
    // RouteTestDriver.
    race.Initialize(race.Session(7, 3), track);
    int index = 0;
    for (VOXA::VOXAEntity* racer : race.Racers()) {
        auto* driver = racer->gameObject().GetComponent<game_test::RouteTestDriver>();
        driver->paceSpread = 0.1f;
        // Each racer gets its own seed, made from a fixed number and its index. The paces differ,
        // so the field spreads out, and yet a repeated run uses the same seeds.
        driver->Configure(VOXA::HeadlessRace::RacerSeed(7, index++));
    }
    race.Start();
    ASSERT_TRUE(race.RunToFinish());

    std::vector<std::pair<int, float>> finishes;
    for (VOXA::VOXAEntity* racer : race.Racers()) {
        const Competitor& competitor = *racer->Competitor();
        EXPECT_EQ(competitor.LapTimes.size(), 3u);
        // 3 laps of 8 checkpoints make 24; a missed or doubly counted pass would show here.
        EXPECT_EQ(competitor.TotalCheckpointsPassed, 24);
        EXPECT_FALSE(competitor.IsDisqualified);
        EXPECT_FLOAT_EQ(competitor.RacePercentage, 100.0f);
        finishes.emplace_back(
            competitor.FinalPosition,
            competitor.LapTimes[0] + competitor.LapTimes[1] + competitor.LapTimes[2]);
    }
    // Sorting puts the final places in order, so the loop can ask for 1 to 8 with no gap and no
    // place given twice.
    std::sort(finishes.begin(), finishes.end());
    for (std::size_t i = 0; i < finishes.size(); ++i) {
        EXPECT_EQ(finishes[i].first, static_cast<int>(i) + 1);
    }
    // The player's final pass: lap, finish, then the checkpoint.
    const auto final =
        race.EventsNamed({"OnLapCompleted", "OnCompetitorFinished", "OnHitCheckpoint"});
    const auto lap = std::find(final.begin(), final.end(), "OnLapCompleted Player 3");
    // Must stop the test when the lap is not found, because the next checks look at the two
    // entries after it.
    ASSERT_NE(lap, final.end());
    // The search is allowed to match only at index 0, which makes it a test of the beginning: the
    // player's place follows the name and depends on how the race was ridden.
    EXPECT_EQ(lap[1].rfind("OnCompetitorFinished Player", 0), 0u);
    EXPECT_EQ(lap[2], "OnHitCheckpoint CP_node_0 Player");
    EXPECT_FALSE(race.manager.RaceTimer()->IsRunning());
}

TEST_F(WholeRaceTest, ARestartAfterAFinishRacesAgainToTheFinish) {
    VOXA::Track& track = race.Circuit();
    race.Initialize(race.Session(3, 1), track);
    race.Start();
    ASSERT_TRUE(race.RunToFinish());
    // Kept before the restart, which begins a new race time.
    const float firstTime = race.manager.GetRaceTime();
    race.manager.RestartRace();
    for (VOXA::VOXAEntity* racer : race.Racers()) {
        EXPECT_EQ(racer->Competitor()->RaceState(), RaceState::PreRace);
    }
    race.Start();
    ASSERT_TRUE(race.RunToFinish());
    // The second race must take the same time to within 0.05 s; anything left over from the first,
    // such as a bike's speed or position, would shift it.
    EXPECT_NEAR(race.manager.GetRaceTime(), firstTime, 0.05f);
    for (VOXA::VOXAEntity* racer : race.Racers()) {
        // One lap time, not two: the restart has emptied the list of the first race.
        EXPECT_EQ(racer->Competitor()->LapTimes.size(), 1u);
    }
    race.manager.DeInitializeRace();
    // The racers are looked for only after a further step, as their removal need not be complete
    // when DeInitializeRace returns.
    race.Step();
    EXPECT_EQ(race.RacerCount(), 0);
}

}  // namespace
