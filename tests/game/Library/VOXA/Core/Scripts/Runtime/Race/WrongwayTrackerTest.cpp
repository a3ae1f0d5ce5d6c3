// Wrong-way tracking of the player: falling back along the route or not facing the next
// checkpoint for over 2 s starts it, getting back on course stops it at once; a respawn pauses
// it for 1 s; AI racers are never tracked.
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/WrongwayTracker.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointNode.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/Track.h"
#include "game/support/RaceWorld.h"

namespace {

using VOXA::Competitor;

class WrongwayTest : public ::testing::Test {
protected:
    WrongwayTest() {
        track = &race.Circuit();
        race.Initialize(race.Session(1, 3, &race.StandingTemplate()), *track);
        race.Start();
        race.Step();
    }
    // Turns the racer to face its next checkpoint (or away from it).
    void Face(Competitor& competitor, bool towards) {
        engine::Vector3 to =
            competitor.NextCheckpoint()->transform().position() - competitor.transform().position();
        to.y = 0.0f;
        competitor.transform().SetRotation(engine::Quat::LookRotation(towards ? to : -to));
    }
    std::vector<std::string> Told() const {
        return race.EventsNamed({"OnWrongwayStart", "OnWrongwayStop"});
    }

    game_test::RaceWorld race;
    VOXA::Track* track = nullptr;
};

TEST_F(WrongwayTest, FacingAwayForOverTwoSecondsStartsItAndTurningBackStopsItAtOnce) {
    Competitor& player = race.CompetitorOf("Player");
    Face(player, false);
    race.Step(100);  // exactly 2 s: not yet
    EXPECT_TRUE(Told().empty());
    race.Step(2);
    EXPECT_EQ(Told(), (std::vector<std::string>{"OnWrongwayStart Player"}));
    EXPECT_TRUE(player.WrongwayTracker()->IsGoingWrongway());
    Face(player, true);
    race.Step();
    EXPECT_EQ(Told(),
              (std::vector<std::string>{"OnWrongwayStart Player", "OnWrongwayStop Player"}));
}

TEST_F(WrongwayTest, RidingBackwardsStartsItAndRidingOnBeyondTheLowestPointStopsIt) {
    Competitor& player = race.CompetitorOf("Player");
    const VOXA::Route& route = *track->CheckpointRoute();
    for (float at = 5.0f; at <= 90.0f; at += 1.0f) {
        player.transform().SetPosition(route.GetPositionAtDistance(at));
        Face(player, true);
        race.Step();
    }
    // Turned round, riding back half a metre a frame.
    float at = 90.0f;
    for (int frame = 0; frame < 100; ++frame) {
        at -= 0.5f;
        player.transform().SetPosition(route.GetPositionAtDistance(at));
        Face(player, false);
        race.Step();
    }
    EXPECT_TRUE(Told().empty());
    at -= 0.5f;
    player.transform().SetPosition(route.GetPositionAtDistance(at));
    race.Step(2);
    EXPECT_EQ(Told(), (std::vector<std::string>{"OnWrongwayStart Player"}));
    // Still facing back, but moving on beyond the lowest point again.
    player.transform().SetPosition(route.GetPositionAtDistance(at + 1.0f));
    race.Step(2);
    EXPECT_EQ(Told().back(), "OnWrongwayStop Player");
}

TEST_F(WrongwayTest, AfterARespawnTheTrackerWaitsASecond) {
    Competitor& player = race.CompetitorOf("Player");
    Face(player, false);
    player.WrongwayTracker()->SetFurthestDistance(0.0f);
    race.Step(149);  // the first second is ignored, then 2 s of suspicion
    EXPECT_TRUE(Told().empty());
    race.Step(5);
    EXPECT_EQ(Told().size(), 1u);
}

TEST_F(WrongwayTest, AIRidersAndASwitchedOffTrackerTellNothing) {
    Face(race.CompetitorOf("Bot_1"), false);
    race.Step(150);
    EXPECT_TRUE(Told().empty());
    race.hub.raceSettings->wrongwayTracking = false;
    Face(race.CompetitorOf("Player"), false);
    race.Step(150);
    EXPECT_TRUE(Told().empty());
}

TEST_F(WrongwayTest, OutsideRacingNoSuspicionBuildsUp) {
    Competitor& player = race.CompetitorOf("Player");
    player.SetState(VOXA::RaceState::Countdown);
    Face(player, false);
    race.Step(150);
    EXPECT_TRUE(Told().empty());
}

}  // namespace
