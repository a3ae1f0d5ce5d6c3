// The AI rider's way out: a rider held against a wall at full throttle backs out after the stuck
// time for the reverse time, and after more attempts than allowed, close together, is
// respawned; attempts far apart are forgotten, and a rider without control is cleared.
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIRecovery.h"

#include <gtest/gtest.h>

#include "game/support/AIRiderRig.h"

namespace {

using ai_test::AIRiderRig;

class AIRecoveryTest : public ::testing::Test {
protected:
    AIRecoveryTest() {
        rig.Riding();
        rig.vehicle->speedKmh = 0.0f;  // against the wall
    }
    VOXA::AIRecovery& recovery() { return *rig.ai->RecoverController; }

    AIRiderRig rig;
};

TEST_F(AIRecoveryTest, AWalledRiderBacksOutThenIsRespawnedAfterRepeatedFailures) {
    const VOXA::AICommonSettings& common = *rig.common;
    rig.Seconds(common.stuckReverseTime - 0.1f);
    EXPECT_FALSE(recovery().IsStuck);
    rig.Seconds(0.2f);
    EXPECT_TRUE(recovery().IsStuck);
    EXPECT_EQ(rig.vehicle->BrakeInput(), 1.0f);
    EXPECT_EQ(rig.vehicle->ThrottleInput(), 0.0f);
    rig.Seconds(common.reverseDuration);
    EXPECT_FALSE(recovery().IsStuck);
    EXPECT_EQ(recovery().ReverseAttempts(), 1);
    EXPECT_GT(rig.vehicle->ThrottleInput(), 0.1f);
    EXPECT_EQ(rig.respawner->Respawns(), 0);

    // Every further attempt comes some four seconds after the last: still within ten seconds.
    const float cycle = common.stuckReverseTime + common.reverseDuration;
    rig.Seconds(cycle * static_cast<float>(common.maxReverseAttempts) + 0.2f);
    EXPECT_EQ(rig.respawner->Respawns(), 1);
    EXPECT_EQ(recovery().ReverseAttempts(), 0);
}

TEST_F(AIRecoveryTest, AttemptsTenSecondsApartAreForgotten) {
    rig.Seconds(rig.common->stuckReverseTime + rig.common->reverseDuration + 0.1f);
    ASSERT_EQ(recovery().ReverseAttempts(), 1);
    rig.vehicle->speedKmh = 40.0f;  // free again
    rig.Seconds(VOXA::AIRecovery::kAttemptMemory + 0.2f);
    EXPECT_EQ(recovery().ReverseAttempts(), 0);
    EXPECT_FALSE(recovery().IsStuck);
}

TEST_F(AIRecoveryTest, AMovingRiderIsNeverStuckAndLosingControlClearsEverything) {
    rig.vehicle->speedKmh = 40.0f;
    rig.Seconds(10.0f);
    EXPECT_FALSE(recovery().IsStuck);
    rig.vehicle->speedKmh = 0.0f;
    rig.Seconds(rig.common->stuckReverseTime + 0.5f);
    ASSERT_TRUE(recovery().IsStuck);
    rig.vehicle->DisableControl();
    recovery().Update();
    EXPECT_FALSE(recovery().IsStuck);
    EXPECT_EQ(recovery().ReverseAttempts(), 0);
}

}  // namespace
