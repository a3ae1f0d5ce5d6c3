// The AI rider's eyes: a bike parked on the line ahead is passed on its far side (the left when
// it is dead ahead), on the near side when the road has no room there, the speed is capped close
// behind it, and a bike alongside pushes the rider's line away from it.
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIAvoidance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/HeadlessRace.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefinition.h"
#include "game/Scenes/GameServiceSet.h"
#include "game/support/AIRiderRig.h"

namespace {

using ai_test::AIRiderRig;

class AIAvoidanceTest : public ::testing::Test {
protected:
    AIAvoidanceTest() {
        rig.Riding();
        rig.vehicle->speedKmh = 60.0f;
    }

    // A parked bike `ahead` metres down the road and `right` metres right of the rider.
    engine::GameObject& Park(float ahead, float right) {
        engine::GameObject& parked = engine::GameObject::Create("Parked");
        parked.SetLayer(ai_test::kObstacleLayer);
        parked.transform().SetPositionAndRotation(
            rig.bike->transform().TransformPoint({right, 0.0f, ahead}),
            rig.bike->transform().rotation());
        auto& body = parked.AddComponent<engine::Rigidbody>();
        body.SetIsKinematic(true);
        auto& box = parked.AddComponent<engine::BoxCollider>();
        box.SetSize({0.8f, 1.2f, 2.0f});
        box.SetCenter({0.0f, 0.6f, 0.0f});
        return parked;
    }
    VOXA::AIAvoidance& avoidance() { return *rig.ai->AvoidanceController; }
    float Width() const { return rig.ai->Dimensions.x; }

    AIRiderRig rig;
};

TEST_F(AIAvoidanceTest, ABikeParkedDeadAheadIsPassedOnItsLeftAndSlowedFor) {
    Park(8.0f, 0.0f);
    avoidance().Update();
    const float w = Width();
    ASSERT_GT(w, 0.0f);
    // Aimed 2w left of it, give or take the random spread of 2w.
    EXPECT_LE(rig.ai->TravelOffset(), 1e-3f);
    EXPECT_GE(rig.ai->TravelOffset(), -4.0f * w - 1e-3f);
    EXPECT_GT(rig.ai->TravelOffsetHoldUntil(), engine::Time::time());
    EXPECT_FLOAT_EQ(avoidance().OverrideSpeed, VOXA::AIAvoidance::kMinOverrideSpeed);
    EXPECT_NEAR(avoidance().ObstacleHitPosition.x, rig.bike->transform().position().x + 7.0f,
                0.05f);
}

TEST_F(AIAvoidanceTest, WithNoRoomOnTheLeftItIsPassedOnItsRight) {
    const float left = rig.ai->GetRouteWidth().first;
    const float w = Width();
    // The parked bike sits one width inside the left edge: 2w further left is off the road.
    rig.bike->transform().SetPosition(rig.bike->transform().TransformPoint({-left + w, 0, 0}));
    Park(20.0f, 0.0f);
    avoidance().Update();
    const float at = -left + w;
    EXPECT_GE(rig.ai->TravelOffset(), at - 1.0f);
    EXPECT_LE(rig.ai->TravelOffset(), at + 4.0f * w + 1.0f);
    // 20 m off at 60 km/h is no reason to slow down yet.
    EXPECT_EQ(avoidance().OverrideSpeed, -1.0f);
}

TEST_F(AIAvoidanceTest, NothingAheadOrASlowerRiderFarOffLeavesTheLineAlone) {
    avoidance().Update();
    EXPECT_EQ(avoidance().OverrideSpeed, -1.0f);
    const float held = rig.ai->TravelOffsetHoldUntil();
    rig.vehicle->speedKmh = 5.0f;
    Park(60.0f, 0.0f);  // 60 m at 5 km/h: 12 > 2 "seconds" to impact
    avoidance().Update();
    EXPECT_EQ(rig.ai->TravelOffsetHoldUntil(), held);
}

TEST_F(AIAvoidanceTest, ABikeAlongsideMovesTheLineAwayFromIt) {
    const float w = Width();
    rig.ai->SetTravelOffset(3.0f, 10.0f);  // aiming well right of the centre
    ASSERT_GT(rig.ai->TravelOffset(), 3.0f - 2.0f * w - 1e-3f);
    Park(0.0f, w * 0.9f);  // touching the rider's right side
    // The sides are swept once in every cycle of forward sweeps.
    for (int i = 0; i < VOXA::AIAvoidance::kForwardSweepEvery; ++i) {
        avoidance().Update();
    }
    // h - w for the obstacle on the right, give or take 2w: back left of it.
    EXPECT_LT(rig.ai->TravelOffset(), w * 0.5f + 2.0f * w);
}

TEST_F(AIAvoidanceTest, WithoutControlOrWithAvoidanceOffNothingIsSwept) {
    Park(8.0f, 0.0f);
    rig.vehicle->DisableControl();
    avoidance().OverrideSpeed = 42.0f;
    avoidance().Update();
    EXPECT_EQ(avoidance().OverrideSpeed, 42.0f);
    rig.vehicle->EnableControl();
    rig.behaviour->canAvoid = false;
    avoidance().Update();
    EXPECT_EQ(avoidance().OverrideSpeed, 42.0f);
}

}  // namespace

// On physical bikes: the player's bike, ridden by its AI rider down the start straight of level
// 1, meets a bike parked on its line and goes round it.
namespace physical {

TEST(AIAvoidanceRideTest, ARiderGoesRoundABikeParkedInItsLane) {
    testing_support::KitWorld kit;
    GameServiceSet::Install();
    VOXA::HeadlessRace race;
    VOXA::HeadlessRaceOptions options;
    options.level = 1;
    options.levelsFolder = BIKERACE_LEVELS_DIR;
    options.laps = 1;
    options.opponents = 0;
    ASSERT_TRUE(race.Begin(options)) << race.error();
    VOXA::Competitor* rider = race.Player();
    ASSERT_NE(rider, nullptr);
    auto* ai = rider->gameObject().GetComponent<VOXA::AIController>();
    ASSERT_NE(ai, nullptr);
    ASSERT_GT(ai->Dimensions.x, 0.0f);
    const VOXA::AIRoute& route = *ai->ActiveRoute();

    // Under way, on the line it holds from the grid for its first seconds.
    ASSERT_TRUE(kit.world.StepUntil([&] { return rider->IsRacing() && ai->IsActive(); }, 600,
                                    VOXA::HeadlessRace::kFrameSeconds));
    kit.world.Step(50, VOXA::HeadlessRace::kFrameSeconds);
    ASSERT_GT(ai->TravelOffsetHoldUntil(), engine::Time::time() + 5.0f);
    // Along the lap from the line, the grid behind it negative.
    const auto along = [&route](const engine::Vector3& point) {
        const float d = route.GetDistanceAtPosition(point);
        return d > route.Distance() * 0.5f ? d - route.Distance() : d;
    };
    // On that line, 60 m further down the straight.
    const float lane = ai->TravelOffset();
    const float at = along(rider->transform().position()) + 60.0f;
    const engine::Vector3 centre = route.GetPositionAtDistance(at);
    const engine::Vector3 ahead = route.GetPositionAtDistance(at + 1.0f) - centre;
    const engine::Quaternion facing = engine::Quat::LookRotation({ahead.x, 0.0f, ahead.z});
    const VOXA::VOXACore& hub = *VOXA::VOXACore::Instance();
    const engine::GameObject* bikeTemplate =
        engine::Resources::LoadTemplate(hub.ContentSettings().vehicles.front()->prefab.path);
    ASSERT_NE(bikeTemplate, nullptr);
    engine::GameObject& parked = engine::Instantiate(
        *bikeTemplate, centre + facing * engine::Vector3{lane, 0.6f, 0.0f}, facing);
    parked.GetComponent<engine::Rigidbody>()->SetIsKinematic(true);

    float closest = 1e9f;
    const bool passed = kit.world.StepUntil(
        [&] {
            const engine::Vector3 a = rider->transform().position();
            const engine::Vector3 b = parked.transform().position();
            closest = std::min(closest, std::hypot(a.x - b.x, a.z - b.z));
            return along(a) > at + 30.0f;
        },
        60 * 60, VOXA::HeadlessRace::kFrameSeconds);
    EXPECT_TRUE(passed);
    EXPECT_GT(race.Manager()->GetRaceTime(), 5.0f);
    // Wider than the two half-widths of the bikes: it went round, not through.
    EXPECT_GT(closest, ai->Dimensions.x);
}

}  // namespace physical
