// The AI rider's eyes: a bike parked on the line ahead is passed on its far side (the left when
// it is dead ahead), on the near side when the road has no room there, the speed is capped close
// behind it, and a bike alongside pushes the rider's line away from it.
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIAvoidance.h"

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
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
    Park(0.0f, w * 0.9f);  // touching the rider's right side
    avoidance().Update();
    // h - w for the obstacle on the right, give or take 2w.
    EXPECT_LT(rig.ai->TravelOffset(), w * 0.5f + 2.0f * w);
    EXPECT_GT(rig.ai->TravelOffsetHoldUntil(), engine::Time::time());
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
