// Ranking the field in every positioning mode and order, the Distance rules (grid, finishers,
// disqualified riders), tie-breaks by registration order, and the ranking rate on game time.
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RacePositioningSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/DriftController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSpawner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointNode.h"
#include "game/support/RaceWorld.h"

namespace {

using VOXA::Competitor;
using VOXA::RacePositioningMode;
using VOXA::SortOrder;

// The constructor brings a three-rider race to its start and steps it once, so each test begins
// with a live field and changes only the values it ranks by.
class RacePositioningTest : public ::testing::Test {
protected:
    RacePositioningTest() {
        track = &race.Circuit();
        race.Initialize(race.Session(2, 3, &race.StandingTemplate()), *track);
        race.Start();
        race.Step();
        // Fetched after the set-up and good only for this race, since tearing the race down
        // removes the component.
        positioning = race.manager.PositioningSystem();
    }
    // Names in rank order.
    std::vector<std::string> Ranking() {
        // Reads the list as the last ranking left it and doesn't sort, so UpdatePositions or
        // enough steps must come first. An empty entry gets a placeholder name, which makes a test
        // fail on the comparison and not on a null pointer.
        std::vector<std::string> names;
        for (const auto& entry : positioning->SortedList()) {
            names.push_back(entry ? entry->gameObject().name() : "(gone)");
        }
        return names;
    }
    // The order is fixed and equals the registration order that the tie-break test relies on: 0 is
    // the player, 1 and 2 the bots.
    std::vector<Competitor*> Field() {
        return {&race.CompetitorOf("Player"), &race.CompetitorOf("Bot_1"),
                &race.CompetitorOf("Bot_2")};
    }

    game_test::RaceWorld race;
    VOXA::Track* track = nullptr;
    VOXA::RacePositioningSystem* positioning = nullptr;
};

TEST_F(RacePositioningTest, EveryModeRanksItsValueInEitherOrder) {
    using Set = std::function<void(Competitor&, float)>;
    // Writes the value that the mode ranks by, wherever that mode keeps it.
    struct Case {
        RacePositioningMode mode;
        Set set;
    };
    const std::vector<Case> cases = {
        {RacePositioningMode::DriftPoints,
         [](Competitor& c, float v) { c.Entity()->DriftController()->TotalPoints = int(v); }},
        {RacePositioningMode::TotalTime, [](Competitor& c, float v) { c.TotalRaceTime = v; }},
        {RacePositioningMode::BestLapTime,
         [](Competitor& c, float v) {
             // Two laps, so there is a best one to pick: with 20 the player has laps of 20 and 25,
             // and the best is 20.
             c.LapTimes = {v, v + 5};
         }},
        {RacePositioningMode::TotalSpeed,
         [](Competitor& c, float v) { c.TotalSpeedtrapSpeed = v; }},
        {RacePositioningMode::AverageSpeed, [](Competitor& c, float v) { c.AverageSpeed = v; }},
        {RacePositioningMode::Score, [](Competitor& c, float v) { c.Score = v; }},
        {RacePositioningMode::Distance,
         [](Competitor& c, float v) {
             // With no checkpoint passed the grid rule would apply and the travelled distance
             // would not decide. One passed checkpoint takes the rider out of it.
             c.TotalCheckpointsPassed = 1;
             c.DistanceTravelled = v;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        positioning->PositioningMode = c.mode;
        const std::vector<Competitor*> field = Field();
        // 20, 30 and 10 are chosen so that neither sorted order matches the registration order; a
        // ranking that did nothing would fail. No step follows before the ranking, so the running
        // race can't overwrite the values.
        c.set(*field[0], 20.0f);  // Player
        c.set(*field[1], 30.0f);  // Bot_1
        c.set(*field[2], 10.0f);  // Bot_2
        positioning->Sort = SortOrder::Descending;
        positioning->UpdatePositions();
        EXPECT_EQ(Ranking(), (std::vector<std::string>{"Bot_1", "Player", "Bot_2"}));
        EXPECT_EQ(field[1]->Position, 1);
        EXPECT_EQ(field[0]->Position, 2);
        EXPECT_EQ(field[2]->Position, 3);
        positioning->Sort = SortOrder::Ascending;
        positioning->UpdatePositions();
        EXPECT_EQ(Ranking(), (std::vector<std::string>{"Bot_2", "Player", "Bot_1"}));
        EXPECT_EQ(field[2]->Position, 1);
    }
}

TEST_F(RacePositioningTest, OnTheGridTheRiderNearestTheFirstCheckpointLeads) {
    // No rider has passed a checkpoint yet, so the player's next one is the first for the whole
    // field.
    const VOXA::CheckpointNode& first = *race.CompetitorOf("Player").NextCheckpoint();
    const engine::Vector3 at = first.transform().position();
    const std::vector<Competitor*> field = Field();
    // The riders stand 30, 50 and 10 units behind the checkpoint along its forward axis. The
    // nearest leads, which gives Bot_2, Player, Bot_1.
    field[0]->transform().SetPosition(at - first.transform().forward() * 30.0f);
    field[1]->transform().SetPosition(at - first.transform().forward() * 50.0f);
    field[2]->transform().SetPosition(at - first.transform().forward() * 10.0f);
    positioning->UpdatePositions();
    EXPECT_EQ(Ranking(), (std::vector<std::string>{"Bot_2", "Player", "Bot_1"}));
}

TEST_F(RacePositioningTest, DisqualifiedRidersRankLastAndFinishersKeepTheirPlace) {
    const std::vector<Competitor*> field = Field();
    // Passed checkpoints switch off the grid rule, leaving distance, finish place and
    // disqualification to decide.
    for (Competitor* c : field) {
        c->TotalCheckpointsPassed = 5;
    }
    field[0]->DistanceTravelled = 900.0f;  // the furthest, but disqualified
    field[0]->IsDisqualified = true;
    field[1]->DistanceTravelled = 100.0f;  // finished first a while ago
    field[1]->FinalPosition = 1;
    field[2]->DistanceTravelled = 800.0f;  // still riding, well past the finisher's line
    positioning->UpdatePositions();
    EXPECT_EQ(Ranking(), (std::vector<std::string>{"Bot_1", "Bot_2", "Player"}));
    // By distance alone the player would lead with 900 against 800. The disqualification has to
    // push the value more than two billion below the other rider's, far beyond what a ridden
    // distance could make up.
    EXPECT_LT(positioning->GetRankableValue(*field[0]->Entity()),
              positioning->GetRankableValue(*field[2]->Entity()) - 2.0e9f);
}

// Equal scores leave only the tie-break. Descending gives the exact reverse of the ascending list,
// so it doesn't keep registration order among equals.
TEST_F(RacePositioningTest, TiesKeepRegistrationOrderAscendingAndReverseItDescending) {
    positioning->PositioningMode = RacePositioningMode::Score;
    for (Competitor* c : Field()) {
        c->Score = 7.0f;
    }
    positioning->Sort = SortOrder::Ascending;
    positioning->UpdatePositions();
    EXPECT_EQ(Ranking(), (std::vector<std::string>{"Player", "Bot_1", "Bot_2"}));
    positioning->Sort = SortOrder::Descending;
    positioning->UpdatePositions();
    EXPECT_EQ(Ranking(), (std::vector<std::string>{"Bot_2", "Bot_1", "Player"}));
}

TEST_F(RacePositioningTest, BestLapAscendingPutsRidersWithoutALapLast) {
    positioning->PositioningMode = RacePositioningMode::BestLapTime;
    positioning->Sort = SortOrder::Ascending;
    // The player is left without a lap. Taken as a time of 0, that would rank first in ascending
    // order, so a missing lap has to count as slower than 61.
    const std::vector<Competitor*> field = Field();
    field[1]->LapTimes = {61.0f};
    field[2]->LapTimes = {59.0f};
    positioning->UpdatePositions();
    EXPECT_EQ(Ranking(), (std::vector<std::string>{"Bot_2", "Bot_1", "Player"}));
}

TEST_F(RacePositioningTest, VirtualCompetitorsAndBareEntitiesTakePlaces) {
    positioning->PositioningMode = RacePositioningMode::Score;
    // Takes its place by its score of 50, between the player's 60 and Bot_1's 40.
    race.manager.Spawner()->CreateVirtualCompetitor(50.0f);
    engine::GameObject& bare = engine::GameObject::Create("Bare");
    // An entity without a competitor record, and so without a score. It ranks as if it had 0.
    bare.AddComponent<VOXA::VOXAEntity>().Initialize(false);
    const std::vector<Competitor*> field = Field();
    field[0]->Score = 60.0f;
    field[1]->Score = 40.0f;
    // Negative, to put a real competitor behind the bare entity and show that the numbering runs
    // on past it.
    field[2]->Score = -5.0f;
    positioning->UpdatePositions();
    EXPECT_EQ(Ranking(), (std::vector<std::string>{"Player", "[Virtual Competitor]", "Bot_1",
                                                   "Bare", "Bot_2"}));
    // The entity without a record uses up a number without being written.
    EXPECT_EQ(field[2]->Position, 5);
}

TEST_F(RacePositioningTest, RanksTenTimesASecondOfGameTimeAndNotWhilePaused) {
    positioning->PositioningMode = RacePositioningMode::Score;
    const std::vector<Competitor*> field = Field();
    field[0]->Score = 1.0f;
    // 0.2 s of game time, enough for two rankings at 0.1 s each.
    race.Step(10);
    EXPECT_EQ(field[0]->Position, 1);
    race.Step(5);  // just after a ranking
    field[1]->Score = 5.0f;
    int frames = 0;
    // Counts the frames until the new score shows in the position. The cap of 20 ends the loop if
    // no ranking comes, and the upper bound below then fails.
    while (field[1]->Position != 1 && frames < 20) {
        race.Step();
        ++frames;
    }
    // The score alone must not change the position; that takes a step with a ranking in it.
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, 6);  // within 0.1 s (and a frame)

    engine::Time::SetTimeScale(0.0f);
    field[2]->Score = 9.0f;
    // At normal speed 50 steps would be 1 s and ten rankings. At time scale 0 no game time passes,
    // so Bot_1 stays first despite Bot_2's 9.
    race.Step(50);
    EXPECT_EQ(field[1]->Position, 1);
    // The time scale is static and not part of the fixture, so it has to be set back here. The six
    // steps below are then 0.12 s, just over one ranking interval.
    engine::Time::SetTimeScale(1.0f);
    race.Step(6);
    EXPECT_EQ(field[2]->Position, 1);
}

}  // namespace
