// The route test driver: it holds still without control and while its body is held, rides its
// AI route at its pace keeping its lane, and counts a checkpoint as it enters the trigger box of
// its next checkpoint.
#include "game/support/RouteTestDriver.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/AIRoute.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointNode.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/Track.h"
#include "game/support/RaceWorld.h"

namespace {

class RouteTestDriverTest : public ::testing::Test {
protected:
    RouteTestDriverTest() {
        track = &race.Circuit();
        race.Initialize(race.Session(1, 3, &race.RiderTemplate(108.0f)), *track);
        player = race.Racer("Player");
        driver = player->gameObject().GetComponent<game_test::RouteTestDriver>();
    }

    game_test::RaceWorld race;
    VOXA::Track* track = nullptr;
    VOXA::VOXAEntity* player = nullptr;
    game_test::RouteTestDriver* driver = nullptr;
};

TEST_F(RouteTestDriverTest, ItHoldsStillUntilTheRaceGivesItControl) {
    const engine::Vector3 slot = player->transform().position();
    race.manager.ShowCountdown();
    race.Step(100);
    EXPECT_EQ(player->transform().position(), slot);
    EXPECT_EQ(driver->CurrentSpeed(), 0.0f);
    // Without control the gated inputs read as the interface says.
    driver->SetSteerInput(0.5f);
    driver->SetHandbrakeInput(0.0f);
    EXPECT_EQ(driver->SteerInput(), 0.0f);
    EXPECT_EQ(driver->HandbrakeInput(), 1.0f);
}

TEST_F(RouteTestDriverTest, ItRidesItsRouteAtItsPaceInItsLane) {
    race.Start();
    const float lane = driver->LateralOffset();
    // The grid's lanes are 4 m either side of the circle, a little less off the route's chords.
    EXPECT_NEAR(std::fabs(lane), 4.0f, 0.2f);
    race.Step(250);  // 7 m/s² to 30 m/s takes under 5 s
    EXPECT_NEAR(driver->CurrentSpeed(), 108.0f, 0.01f);
    EXPECT_NEAR(player->CurrentSpeed(), 108.0f, 0.01f);
    EXPECT_FLOAT_EQ(driver->LateralOffset(), lane);
    const float before = driver->RouteDistance();
    race.Step(50);
    EXPECT_NEAR(driver->RouteDistance() - before, 30.0f, 0.05f);
    const VOXA::AIController& ai = *player->gameObject().GetComponent<VOXA::AIController>();
    EXPECT_NEAR(ai.GetLateralPositionFromCenter(player->transform().position()).x, lane, 0.2f);
}

TEST_F(RouteTestDriverTest, ItCountsEachCheckpointOnceAsItEntersItsBox) {
    race.Start();
    VOXA::Competitor& competitor = *player->Competitor();
    const float lap = track->GetAIRoute(0)->Distance();
    race.StepUntil([&] { return competitor.CurrentLap == 2; });
    EXPECT_EQ(competitor.TotalCheckpointsPassed, 8);
    EXPECT_EQ(race.EventsNamed({"OnHitCheckpoint"}).size(), 16u);  // both racers
    // About a lap of riding at 30 m/s after the start.
    EXPECT_NEAR(competitor.LapTimes[0], lap / 30.0f + 2.1f, 1.0f);
}

}  // namespace
