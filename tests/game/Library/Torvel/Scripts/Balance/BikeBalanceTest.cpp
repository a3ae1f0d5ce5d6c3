/*
 * Checks the balance arithmetic of the bike: crash detection, lean, roll rate, wheel offset,
 * centre of mass and reverse crawl. The functions are called without an object and get everything
 * as arguments, so no scene or physics body is needed and the tests do not depend on each other.
 * ReverseCrawl alone is run as a loop, with each result fed back in as the next speed.
 */
#include "game/Library/Torvel/Scripts/Balance/BikeBalance.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"

namespace Mek {
namespace {

using engine::Vector3;

TEST(BikeBalanceTest, CrashOnAHardVelocityChangeOrRollingBackOnTheGround) {
    struct Case {
        Vector3 previous, now;
        bool grounded, crash;
    };
    // The limit applies to the squared velocity change, so (20, 0, 11) counts as 400 + 121 = 521.
    // Rows with equal velocities have no change at all, which leaves the decision to the 5 m/s
    // backward limit, and that limit counts only on the ground.
    const Case cases[] = {
        {{0, 0, 22.4f}, {0, 0, 0}, true, true},   // 501.8 > 500
        {{0, 0, 22.3f}, {0, 0, 0}, true, false},  // 497.3
        {{20, 0, 11}, {0, 0, 0}, false, true},    // 521, in the air too
        {{20, 0, 10}, {0, 0, 0}, true, false},    // exactly 500 is no crash
        {{0, 0, -5.1f}, {0, 0, -5.1f}, true, true},   {{0, 0, -5.0f}, {0, 0, -5.0f}, true, false},
        {{0, 0, -9.0f}, {0, 0, -9.0f}, false, false},  // backwards in the air
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BikeBalance::IsCrash(c.previous, c.now, c.grounded, 5.0f), c.crash)
            << c.previous.z << " -> " << c.now.z;
    }
}

TEST(BikeBalanceTest, LeanIsNegativeWhenTheTopLeansRight) {
    const Vector3 forward{0, 0, 1};
    // Turning the up vector by -30 degrees about the forward axis gives about (0.5, 0.87, 0), so a
    // right lean has positive x but a negative angle.
    const Vector3 rightLean = engine::Quat::AngleAxis(-30.0f, forward) * Vector3{0, 1, 0};
    EXPECT_GT(rightLean.x, 0.0f) << "the top moved to the right";
    EXPECT_NEAR(BikeBalance::CurrentLean({0, 1, 0}, rightLean, forward), -30.0f, 1e-3f);
    EXPECT_NEAR(BikeBalance::CurrentLean({0, 1, 0}, {0, 1, 0}, forward), 0.0f, 1e-5f);
}

TEST(BikeBalanceTest, TargetLeanGrowsWithSpeedIntoTheTurn) {
    const engine::AnimationCurve roll = engine::AnimationCurve::Linear(0.0f, 0.0f, 40.0f, 45.0f);
    // The curve climbs 45 degrees over a speed of 40, so 20 allows 22.5. Steering scales that and
    // flips its sign: half left gives +11.25.
    EXPECT_NEAR(BikeBalance::TargetLean(roll, 20.0f, 1.0f), -22.5f, 1e-4f);
    EXPECT_NEAR(BikeBalance::TargetLean(roll, 20.0f, -0.5f), 11.25f, 1e-4f);
    EXPECT_EQ(BikeBalance::TargetLean(roll, 30.0f, 0.0f), 0.0f);
}

TEST(BikeBalanceTest, RollRateTakesTheSignOfTheError) {
    const engine::AnimationCurve limit = engine::AnimationCurve::Linear(0.0f, 0.0f, 10.0f, 2.0f);
    EXPECT_NEAR(BikeBalance::RollRate(limit, 10.0f, 5.0f), 1.0f, 1e-5f);
    // The error is -10 - 5 = -15, beyond the last key at 10, so the rate holds at 2 and takes only
    // its sign from the error.
    EXPECT_NEAR(BikeBalance::RollRate(limit, -10.0f, 5.0f), -2.0f, 1e-5f);
    EXPECT_EQ(BikeBalance::RollRate(limit, 5.0f, 5.0f), 0.0f);
}

TEST(BikeBalanceTest, WheelsShiftSidewaysWithTheLean) {
    EXPECT_FLOAT_EQ(BikeBalance::WheelOffsetX(90.0f, 0.1f), -0.1f);
    EXPECT_FLOAT_EQ(BikeBalance::WheelOffsetX(-90.0f, 0.1f), 0.1f);
    // Past 90 degrees the offset stays at its full size. Below that it is linear in the angle: 45
    // degrees gives half of 0.1, where a sine would give 0.071.
    EXPECT_FLOAT_EQ(BikeBalance::WheelOffsetX(-180.0f, 0.1f), 0.1f);
    EXPECT_FLOAT_EQ(BikeBalance::WheelOffsetX(45.0f, 0.1f), -0.05f);
}

TEST(BikeBalanceTest, PitchMovesTheCentreOfMassAndFadesWithWheelHeight) {
    const Vector3 front{0, 0.5f, 0.5f}, rear{0, 0.5f, -0.5f}, neutral{0, 0.5f, 0};
    struct Case {
        float pitch, frontY, rearY;
        Vector3 com;
    };
    // A forward shift fades as the rear wheel rises above the front one: 0.5 of the fade height 1
    // leaves half of 0.5, hence 0.25, and 1.5 leaves nothing. A backward shift fades in the same
    // way with a raised front wheel.
    const Case cases[] = {
        {1.0f, 0.3f, 0.3f, front},
        {1.0f, 0.8f, 0.3f, front},
        {1.0f, 0.0f, 0.5f, {0, 0.5f, 0.25f}},
        {1.0f, 0.0f, 1.5f, neutral},
        {-1.0f, 0.3f, 0.3f, rear},
        {-1.0f, 0.8f, 0.3f, {0, 0.5f, -0.25f}},
        {0.0f, 0.8f, 0.3f, neutral},
    };
    for (const Case& c : cases) {
        const Vector3 com =
            BikeBalance::PitchCenterOfMass(c.pitch, c.frontY, c.rearY, 1.0f, front, rear, neutral);
        EXPECT_NEAR(com.z, c.com.z, 1e-5f) << "pitch " << c.pitch << " front " << c.frontY;
    }
    const Vector3 faded =
        BikeBalance::PitchCenterOfMass(1.0f, 0.0f, 0.1f, 0.0f, front, rear, neutral);
    EXPECT_TRUE(std::isfinite(faded.z)) << "a zero fade height does not divide by zero";
    EXPECT_NEAR(faded.z, neutral.z, 1e-5f);
}

TEST(BikeBalanceTest, ReverseCrawlSettlesAtTheTargetSpeed) {
    float v = 0.0f;
    int steps = 0;
    while (v > -3.0f && steps < 1000) {
        const float before = v;
        v = BikeBalance::ReverseCrawl(v, 1.0f, 3.0f, 0.02f);
        EXPECT_LE(before - v, 0.1f + 1e-6f) << "at most 5 m/s per second";
        ++steps;
    }
    EXPECT_FLOAT_EQ(v, -3.0f);
    EXPECT_NEAR(steps, 30, 1);  // 3 m/s at 0.1 m/s a step (float steps may need one more)
    EXPECT_FLOAT_EQ(BikeBalance::ReverseCrawl(-3.0f, 1.0f, 3.0f, 0.02f), -3.0f);
    // Without brake the target is 0, and the speed returns to it by the same 0.1 per step instead
    // of jumping.
    EXPECT_NEAR(BikeBalance::ReverseCrawl(-3.0f, 0.0f, 3.0f, 0.02f), -2.9f, 1e-6f);
}

}  // namespace
}  // namespace Mek
