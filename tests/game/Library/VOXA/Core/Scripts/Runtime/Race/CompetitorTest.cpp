// A racer's race record: which checkpoint counts next, laps and their event order, sectors,
// speed traps, lap times, positions, the game's riding hints and checkpoint analytics.
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointNode.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/RouteProgressTracker.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/Track.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Timer.h"
#include "game/support/RaceWorld.h"
#include "support/TestBody.h"

namespace {

using VOXA::CheckpointNode;
using VOXA::CheckpointType;
using VOXA::Competitor;
using VOXA::RaceState;

// Checkpoint and Pass work on a running race, so a test calls StartRace first or, as the recommend
// zone and time extension tests do, sets up track and race itself. Until then track is null.
class CompetitorTest : public ::testing::Test {
protected:
    // The player and two riders standing on a circuit of eight checkpoints, racing.
    void StartRace(VOXA::TestCircuitOptions options = {}, int laps = 3) {
        track = &race.Circuit(options);
        race.Initialize(race.Session(2, laps, &race.StandingTemplate()), *track);
        race.Start();
        // This step already runs on the lap clock: 50 further steps in a test give a lap time of
        // 51 * 0.02 s.
        race.Step();
    }
    CheckpointNode& Checkpoint(int index) {
        // The index is not range-checked. On the default circuit it must lie between 0, the line,
        // and 7.
        return *track->CheckpointRoute()->checkpoints()[static_cast<std::size_t>(index)];
    }
    // Passes the next `count` checkpoints in order.
    void Pass(Competitor& competitor, int count) {
        // The next checkpoint is read again on each turn because a counted pass moves it on. No
        // time passes and the racer is not moved, so lap and split times come from the race.Step
        // calls between passes.
        for (int i = 0; i < count; ++i) {
            competitor.HitCheckpoint(*competitor.NextCheckpoint());
        }
    }
    void SetSpeed(Competitor& competitor, float kmh) {
        // The racer must carry a TestBody. Its velocity is in metres a second, so 100 km/h goes in
        // as 27.8.
        competitor.gameObject().GetComponent<testing_support::TestBody>()->SetVelocity(
            {0.0f, 0.0f, kmh / 3.6f});
    }

    game_test::RaceWorld race;
    VOXA::Track* track = nullptr;
};

TEST_F(CompetitorTest, TwoRacersAcrossTheLineInOneStepGetTwoPlaces) {
    StartRace({}, 1);
    Competitor& first = race.CompetitorOf("Bot_1");
    Competitor& second = race.CompetitorOf("Bot_2");
    const int perLap = static_cast<int>(track->CheckpointRoute()->checkpoints().size());
    // Both racers start with checkpoint 1 ahead, so seven passes take them to checkpoint 7 and
    // leave the line as the eighth and last of this one-lap race.
    Pass(first, perLap - 1);
    Pass(second, perLap - 1);
    // Measured a little further on than the first across the line, in the same step.
    second.DistanceTravelled = first.DistanceTravelled + 5.0f;
    // No step runs between these two calls, so both racers finish at the same race time. The
    // places must follow the order of crossing: the second racer has the larger distance and still
    // gets place 2.
    Pass(first, 1);
    Pass(second, 1);
    ASSERT_TRUE(first.IsFinished());
    ASSERT_TRUE(second.IsFinished());
    EXPECT_EQ(first.FinalPosition, 1);
    EXPECT_EQ(second.FinalPosition, 2);
}

TEST_F(CompetitorTest, OnALoopingRouteTheFirstCountedCheckpointIsTheOneAfterTheLine) {
    StartRace();
    Competitor& player = race.CompetitorOf("Player");
    // The field stands at the line, so checkpoint 0 counts as already behind and closes the lap
    // when it comes round again.
    EXPECT_EQ(player.NextCheckpoint(), &Checkpoint(1));
    EXPECT_EQ(player.PreviousCheckpoint(), &Checkpoint(0));
    EXPECT_EQ(player.CheckpointsPerLap, 8);
    EXPECT_EQ(player.CurrentLap, 1);
    // The final position stays at -1 until the racer has finished.
    EXPECT_EQ(player.FinalPosition, -1);
    // Eight checkpoints a lap over three laps. The total distance below is built the same way,
    // three route lengths.
    EXPECT_EQ(player.TotalRaceCheckpoints(), 24);
    EXPECT_NEAR(player.TotalRaceDistance(), 3.0f * track->CheckpointRoute()->Distance(), 0.01f);
}

TEST_F(CompetitorTest, OnAnOpenRouteTheFirstCheckpointCountsFirst) {
    VOXA::TestCircuitOptions open;
    open.loop = false;
    StartRace(open, 1);
    const Competitor& player = race.CompetitorOf("Player");
    EXPECT_EQ(player.NextCheckpoint(), &Checkpoint(0));
    // Nothing lies behind the racer on an open route, so code that reads the previous checkpoint
    // must accept null before the first pass.
    EXPECT_EQ(player.PreviousCheckpoint(), nullptr);
    // A point-to-point track is one lap.
    EXPECT_EQ(player.TotalLaps, 1);
}

TEST_F(CompetitorTest, OnlyTheNextCheckpointCountsAndOnlyBeforeTheFinish) {
    StartRace();
    Competitor& player = race.CompetitorOf("Player");
    // Checkpoint 1 is due, so hitting 2 is a skipped checkpoint and must leave the count alone.
    player.HitCheckpoint(Checkpoint(2));
    EXPECT_EQ(player.TotalCheckpointsPassed, 0);

    struct Case {
        RaceState state;
        bool counts;
    };
    // The states are set directly on the competitor, without running the race through them. The
    // three that count come first and advance the racer to checkpoint 3, far from a lap end, so no
    // lap or finish logic mixes in.
    for (const Case& c : {Case{RaceState::PreRace, true}, Case{RaceState::RollingStart, true},
                          Case{RaceState::Racing, true}, Case{RaceState::Countdown, false},
                          Case{RaceState::PostRace, false}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        player.SetState(c.state);
        // The difference is compared and not the total, because the passes of earlier cases stay
        // on the record.
        const int before = player.TotalCheckpointsPassed;
        player.HitCheckpoint(*player.NextCheckpoint());
        EXPECT_EQ(player.TotalCheckpointsPassed - before, c.counts ? 1 : 0);
    }
}

TEST_F(CompetitorTest, ARacersColliderEnteringACheckpointTriggerHandsItToTheCompetitor) {
    StartRace();
    Competitor& player = race.CompetitorOf("Player");
    // A collider on a part below the racer's object, as on a bike's body.
    engine::GameObject& part = engine::GameObject::Create("Fairing");
    // The collider sits on a child object, so the trigger has to find the racer through the
    // parent. A lookup on the collider's own object alone would miss it.
    part.transform().SetParent(&player.transform(), false);
    auto& fairing = part.AddComponent<engine::SphereCollider>();
    engine::GameObject& cone = engine::GameObject::Create("Cone");
    auto& stray = cone.AddComponent<engine::SphereCollider>();

    Checkpoint(2).OnTriggerEnter(fairing);  // not the next one
    Checkpoint(1).OnTriggerEnter(stray);    // not a racer
    EXPECT_EQ(player.TotalCheckpointsPassed, 0);
    // The same collider that was refused at checkpoint 2 counts here, so the refusal above was
    // about the order and not about the collider.
    Checkpoint(1).OnTriggerEnter(fairing);
    EXPECT_EQ(player.TotalCheckpointsPassed, 1);
    EXPECT_EQ(player.NextCheckpoint(), &Checkpoint(2));

    // A racer whose competitor record is gone is ignored.
    race.Racer("Player")->SetCompetitor(nullptr);
    // Checkpoint 2 is now the next one and would count. The entity's missing link to its
    // competitor is what stops it, while the record itself still exists and is read below.
    Checkpoint(2).OnTriggerEnter(fairing);
    EXPECT_EQ(player.TotalCheckpointsPassed, 1);
}

TEST_F(CompetitorTest, GapsBetweenRacersInMetresSecondsAndWholeLaps) {
    using VOXA::Helpers::GeneralHelper;
    StartRace();
    Competitor& player = race.CompetitorOf("Player");
    Competitor& rider = race.CompetitorOf("Bot_1");
    const float lap = track->CheckpointRoute()->Distance();
    ASSERT_GT(lap, 0.0f);
    struct Case {
        float laps;  // the player's lead over the rider
        int lapsAhead;
    };
    // The distance gap keeps its sign, but the lap gap is a size cut down to whole laps: 2.5 and
    // -2.5 both give 2, and 0.99 gives 0.
    for (const Case& c : {Case{2.5f, 2}, Case{-2.5f, 2}, Case{0.99f, 0}, Case{0.0f, 0}}) {
        SCOPED_TRACE(c.laps);
        // The 1000 m base keeps the rider away from zero, so the result has to come from the
        // difference of the two distances and not from one of them.
        player.DistanceTravelled = 1000.0f + c.laps * lap;
        rider.DistanceTravelled = 1000.0f;
        EXPECT_NEAR(GeneralHelper::GetDistanceGapBetween(&player, &rider), c.laps * lap, 0.01f);
        EXPECT_EQ(GeneralHelper::GetLapsAhead(&player, &rider), c.lapsAhead);
    }
    player.DistanceTravelled = 1100.0f;
    SetSpeed(rider, 50.0f);
    EXPECT_NEAR(GeneralHelper::GetTimeGapBetween(&player, &rider), 100.0f / 50.0f, 0.01f);
    // With the rider almost standing still the time gap reads 0 instead of growing huge through
    // division by a tiny speed.
    SetSpeed(rider, 0.5f);
    EXPECT_EQ(GeneralHelper::GetTimeGapBetween(&player, &rider), 0.0f);
    // A missing racer gives a zero gap, so a caller can ask before both racers are known. Null is
    // tried on either side, though not on both sides for every helper.
    EXPECT_EQ(GeneralHelper::GetDistanceGapBetween(&player, nullptr), 0.0f);
    EXPECT_EQ(GeneralHelper::GetTimeGapBetween(nullptr, &rider), 0.0f);
    EXPECT_EQ(GeneralHelper::GetLapsAhead(&player, nullptr), 0);
    // A race with no laps to count in gives no lap gap (not a division by zero).
    player.TotalLaps = 0;
    EXPECT_EQ(GeneralHelper::GetLapsAhead(&player, &rider), 0);
}

TEST_F(CompetitorTest, TheLapCompletesBeforeTheCheckpointPassThatCausedItIsTold) {
    StartRace();
    Competitor& player = race.CompetitorOf("Player");
    race.Step(50);
    // Seven passes leave the line as the next checkpoint. Clearing the events afterwards drops
    // those seven, so the list below holds what the line alone causes.
    Pass(player, 7);
    race.ClearEvents();
    Pass(player, 1);
    // The order is part of the contract: a listener to the checkpoint event may rely on the lap
    // having been announced. The number in the lap event is the lap just done, while CurrentLap
    // reads 2 afterwards.
    EXPECT_EQ(
        race.EventsNamed({"OnLapCompleted", "OnHitCheckpoint"}),
        (std::vector<std::string>{"OnLapCompleted Player 1", "OnHitCheckpoint CP_node_0 Player"}));
    EXPECT_EQ(player.CurrentLap, 2);
    EXPECT_EQ(player.CurrentCheckpoint, 0);
    ASSERT_EQ(player.LapTimes.size(), 1u);
    EXPECT_NEAR(player.LapTimes[0], 51 * 0.02f, 0.03f);
    // The progress is anchored at the lap's end: one whole lap.
    EXPECT_FLOAT_EQ(player.LapTracker()->TotalPercentage(), 1.0f);
}

TEST_F(CompetitorTest, SectorsStoreTheBestSplitAndTellTheGapToIt) {
    VOXA::TestCircuitOptions options;
    // The position in this list is the checkpoint index, so checkpoint 2 becomes the sector.
    options.checkpointTypes = {CheckpointType::None, CheckpointType::None, CheckpointType::Sector};
    StartRace(options);
    Competitor& player = race.CompetitorOf("Player");
    std::vector<float> gaps;
    VOXA::VOXAEvents::OnHitSector.AddListener(this,
                                              [&](Competitor&, float gap) { gaps.push_back(gap); });

    // With the step from StartRace this makes 101 steps, a first split of about 2.02 s.
    race.Step(100);
    Pass(player, 2);  // the first sector pass: the gap is the whole running lap time
    const float first = *player.GetSplitTime(Checkpoint(2));
    EXPECT_NEAR(first, player.GetLapTime(), 1e-5f);
    ASSERT_EQ(gaps.size(), 1u);
    EXPECT_FLOAT_EQ(gaps[0], first);
    EXPECT_EQ(player.CurrentSector, 1);

    // Checkpoints 3 to 7 and then the line make six passes. The lap clock starts again there, so
    // the next split counts from zero.
    Pass(player, 6);  // lap done
    // About 3 s against the stored 2.02 s: the gap is positive, close to +0.98 s, and the stored
    // split must not change.
    race.Step(150);   // slower to the sector this time
    Pass(player, 2);
    ASSERT_EQ(gaps.size(), 2u);
    EXPECT_GT(gaps[1], 0.0f);
    EXPECT_FLOAT_EQ(*player.GetSplitTime(Checkpoint(2)), first);

    Pass(player, 6);
    // About 0.2 s to the sector, a gap near -1.8 s. The gap has to be taken against the old best
    // before the new split replaces it, or it would read 0.
    race.Step(10);  // faster: a new best split, a negative gap
    Pass(player, 2);
    EXPECT_LT(gaps[2], 0.0f);
    EXPECT_LT(*player.GetSplitTime(Checkpoint(2)), first);
    // The listener refers to the local vector and the event outlives this test, so it has to be
    // removed before the function returns.
    VOXA::VOXAEvents::OnHitSector.RemoveListener(this);
}

TEST_F(CompetitorTest, SpeedTrapsKeepTheTopSpeedOfEveryCheckpointAndAddUpOnlyOnTraps) {
    VOXA::TestCircuitOptions options;
    options.checkpointTypes = {CheckpointType::None, CheckpointType::Speedtrap};
    StartRace(options, 3);
    Competitor& player = race.CompetitorOf("Player");
    SetSpeed(player, 100.0f);
    // Both checkpoints store the speed of 100, but just the trap adds it to the total, which is
    // why the sum is 100 and not 200.
    Pass(player, 2);  // the trap at 1, a plain checkpoint at 2
    EXPECT_NEAR(player.TotalSpeedtrapSpeed, 100.0f, 1e-3f);
    EXPECT_NEAR(*player.GetSpeedtrap(Checkpoint(2)), 100.0f, 1e-3f);
    Pass(player, 6);  // round again to the trap, slower
    // The speed drops after the line and before the trap, so the second trap pass adds 80 to the
    // 100 from the first lap. Checkpoint 2 is not reached again and keeps its 100.
    SetSpeed(player, 80.0f);
    Pass(player, 1);
    EXPECT_NEAR(player.TotalSpeedtrapSpeed, 180.0f, 1e-3f);
    EXPECT_NEAR(*player.GetSpeedtrap(Checkpoint(2)), 100.0f, 1e-3f);
    // Nine checkpoints were passed, two of them over the trap, and those two raise the event.
    EXPECT_EQ(race.EventsNamed({"OnHitSpeedtrap"}).size(), 2u);
}

TEST_F(CompetitorTest, LapTimesBestAndLast) {
    StartRace();
    Competitor& player = race.CompetitorOf("Player");
    // With no lap done the best time is infinity, so a first lap of whatever length beats it. The
    // last lap time reads 0 instead, so the two need different checks for "no lap yet".
    EXPECT_EQ(player.GetBestLapTime(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(player.GetLastLapTime(), 0.0f);
    race.Step(100);
    Pass(player, 8);
    // The first lap took 101 steps with the one from StartRace, the second takes 50, so the second
    // is both the best and the last.
    race.Step(50);
    Pass(player, 8);
    ASSERT_EQ(player.LapTimes.size(), 2u);
    EXPECT_LT(player.LapTimes[1], player.LapTimes[0]);
    EXPECT_EQ(player.GetBestLapTime(), player.LapTimes[1]);
    EXPECT_EQ(player.GetLastLapTime(), player.LapTimes[1]);
}

TEST_F(CompetitorTest, StateQueries) {
    StartRace();
    Competitor& player = race.CompetitorOf("Player");
    player.SetState(RaceState::RollingStart);
    EXPECT_TRUE(player.IsPreRace());
    player.SetState(RaceState::Racing);
    EXPECT_FALSE(player.IsPreRace());
    // Sixteen passes finish two of the three laps and put the racer on the last one.
    Pass(player, 8 * 2);
    EXPECT_TRUE(player.IsFinalLap());
    // Now 23 of 24 checkpoints are passed and the line alone remains.
    Pass(player, 7);
    EXPECT_TRUE(player.IsFinalCheckpoint());
}

TEST_F(CompetitorTest, AFinishSetsTheRaceToAHundredPercentUnlessDisqualified) {
    StartRace();
    Competitor& player = race.CompetitorOf("Player");
    Competitor& rider = race.CompetitorOf("Bot_1");
    race.Step(10);
    // The flag has to be set before the state changes, because entering PostRace is the moment the
    // percentage is filled in. The 12 is a marker that shows whether it was overwritten.
    rider.IsDisqualified = true;
    rider.RacePercentage = 12.0f;
    rider.SetState(RaceState::PostRace);
    EXPECT_FLOAT_EQ(rider.RacePercentage, 12.0f);
    player.SetState(RaceState::PostRace);
    EXPECT_FLOAT_EQ(player.RacePercentage, 100.0f);
}

TEST_F(CompetitorTest, PositionsCountOvertakesWhileRacingAndAlwaysTellTheChange) {
    StartRace();
    Competitor& player = race.CompetitorOf("Player");
    race.ClearEvents();
    const int overtakes = player.Overtakes;
    // Setting the same position again still raises the general event, but neither a gain nor a
    // loss.
    player.SetPosition(player.Position);
    // A larger number is a worse place, so this call loses a position and the next one wins it
    // back, which counts as one overtake.
    player.SetPosition(player.Position + 1);
    player.SetPosition(player.Position - 1);
    // The expected list reads as three calls: an unchanged place, a loss and a gain. The gain or
    // loss is told before the general event that closes each call.
    EXPECT_EQ(race.EventsNamed({"OnRacePositionsChanged", "OnPositionGained", "OnPositionLost"}),
              (std::vector<std::string>{"OnRacePositionsChanged", "OnPositionLost Player",
                                        "OnRacePositionsChanged", "OnPositionGained Player",
                                        "OnRacePositionsChanged"}));
    EXPECT_EQ(player.Overtakes, overtakes + 1);
    player.SetState(RaceState::PostRace);
    // A better place after the finish, as when positions are sorted again, no longer counts as an
    // overtake.
    player.SetPosition(player.Position - 1);
    EXPECT_EQ(player.Overtakes, overtakes + 1);
}

TEST_F(CompetitorTest, ThePlayerInsideARecommendZoneGetsOneHintPerZoneType) {
    track = &race.Circuit();
    // A zone stores its type as a bit, so the enum value is used as a shift and not written into
    // the field as it is.
    const float brake = 1 << static_cast<int>(VOXA::RecommendZoneType::BrakeSuggestion);
    const float left = 1 << static_cast<int>(VOXA::RecommendZoneType::TurnLeftSuggestion);
    auto& zones = track->CheckpointRoute()->recommendZones;
    zones.resize(3);
    zones[0].startDistance = 10.0f;
    zones[0].endDistance = 30.0f;
    zones[1].startDistance = 40.0f;
    zones[1].endDistance = 60.0f;
    zones[2].startDistance = 70.0f;
    zones[2].endDistance = 90.0f;
    using ZoneType = decltype(zones[0].type);
    zones[0].type = static_cast<ZoneType>(brake);
    zones[1].type = static_cast<ZoneType>(brake);
    zones[2].type = static_cast<ZoneType>(left);
    race.Initialize(race.Session(1, 3, &race.StandingTemplate()), *track);
    race.Start();
    Competitor& player = race.CompetitorOf("Player");
    const VOXA::Route& route = *track->CheckpointRoute();
    // Posts from the start are dropped, so the list below holds what the four positions cause.
    race.bus.posts.clear();
    // 20 m is in the first brake zone and shows the hint. 50 m is in the second, and since the
    // racer jumps there without a step in the gap and the type is the same, nothing is posted. 65
    // m is outside both and hides it, and 80 m shows the left turn hint.
    for (const float at : {20.0f, 50.0f, 65.0f, 80.0f}) {
        player.transform().SetPosition(route.GetPositionAtDistance(at));
        race.Step(2);
    }
    EXPECT_EQ(race.bus.posts, (std::vector<std::string>{"OnRecommendTrigger{type=1,show=true}",
                                                        "OnRecommendTrigger{show=false}",
                                                        "OnRecommendTrigger{type=2,show=true}"}));
}

// One world per case (one engine at a time).
TEST(CompetitorAnalytics, ThePlayersPassesOfTheFirstSevenLevelsAreSentToAnalytics) {
    struct Case {
        int levelIndex;  // -1: none selected
        bool sent;
    };
    // Indexes 6 and 7 sit on either side of the limit of seven levels. Without a selected level
    // there is nothing to name in the metric, so none is sent.
    for (const Case& c : {Case{0, true}, Case{6, true}, Case{7, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.levelIndex);
        game_test::RaceWorld world;
        if (c.levelIndex >= 0) {
            world.gameFlow.SelectLevel(c.levelIndex);
        }
        VOXA::Track& circuit = world.Circuit();
        world.Initialize(world.Session(1, 3, &world.StandingTemplate()), circuit);
        world.Start();
        Competitor& player = world.CompetitorOf("Player");
        player.HitCheckpoint(*player.NextCheckpoint());
        // The checkpoint the player has just passed is the one this rider needs next. The rider
        // then passes another as well, and neither may add a metric, since analytics follows the
        // player alone.
        world.CompetitorOf("Bot_1").HitCheckpoint(*player.PreviousCheckpoint());
        world.CompetitorOf("Bot_1").HitCheckpoint(*world.CompetitorOf("Bot_1").NextCheckpoint());
        std::vector<std::string> expected;
        if (c.sent) {
            // The level number in the metric counts from one, so index 6 gives "lv7_cp_2" for the
            // player's first pass.
            expected.push_back("lv" + std::to_string(c.levelIndex + 1) + "_cp_2");
        }
        EXPECT_EQ(world.analytics.metrics, expected);
    }
}

TEST_F(CompetitorTest, ATimeExtensionCheckpointAddsToTheRidersOwnClock) {
    VOXA::TestCircuitOptions options;
    // On this looping circuit checkpoint 1 is the first that counts, so a single pass reaches the
    // extension.
    options.checkpointTypes = {CheckpointType::None, CheckpointType::TimeExtend};
    track = &race.Circuit(options);
    auto session = race.Session(1, 3, &race.StandingTemplate());
    session->raceType->raceDurationMode = VOXA::RaceDurationMode::LapAndTime;
    // This gives every competitor a timer of its own, which is then looked up by entity ID and not
    // by name.
    session->raceType->timerMode = VOXA::RaceTimerMode::PerCompetitor;
    session->sessionTimeLimit = 20.0f;
    race.Initialize(session, *track);
    race.Start();
    Competitor& player = race.CompetitorOf("Player");
    const VOXA::Timer* own = race.manager.GetCompetitorTimer(player.Entity()->ID());
    ASSERT_NE(own, nullptr);
    // Read directly before the pass with no step in between, so the difference is the extension
    // alone and does not depend on how much of the 20 s has already run.
    const float before = own->Value();
    player.HitCheckpoint(*player.NextCheckpoint());
    EXPECT_FLOAT_EQ(own->Value(), before + 30.0f);
    EXPECT_EQ(race.EventsNamed({"OnTimerExtended"}),
              (std::vector<std::string>{"OnTimerExtended Player 30"}));
}

}  // namespace
