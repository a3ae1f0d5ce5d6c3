/*
 * Checks the generated loop's length, closure, speed limits and nearest-point search against
 * values worked out from its geometry.
 */
#include "game/Library/Torvel/Scripts/support/RacingLine.h"

#include <gtest/gtest.h>

#include "game/Library/Torvel/Scripts/support/LineDriver.h"

namespace torvel_test {
namespace {

TEST(RacingLineTest, TheTestLoopClosesAndSlowsForItsBends) {
    RacingLine line = TestLoop();
    // Straights add up to 2 * (300 + 120) = 840, and the four quarter bends to pi * (60 + 25).
    EXPECT_NEAR(line.length, 840.0f + 3.14159265f * 85.0f, 2.0f);
    EXPECT_LT(engine::Vec3::Distance(line.points.back(), line.points.front()), 2.5f);
    line.ComputeSpeeds(7.0f, 5.0f, 60.0f);
    const float tight = *std::min_element(line.speeds.begin(), line.speeds.end());
    EXPECT_NEAR(tight, std::sqrt(7.0f * 25.0f), 1.0f);
    EXPECT_GT(*std::max_element(line.speeds.begin(), line.speeds.end()), 50.0f);
    // Points lie 2 m apart, so z = 100 on the first straight is index 50.
    EXPECT_EQ(line.Nearest({2.0f, 0.0f, 100.0f}, 45), 50);
}

}  // namespace
}  // namespace torvel_test
