/*
 * Pins the arithmetic of WheelModel with hand-made numbers, so no vehicle or physics scene is
 * needed. Some tests call its static functions directly; the others pass contact readings to
 * Measure and read the fields it leaves behind. Measure carries state from one call to the next,
 * so the number and order of calls decide the expected values.
 */
#include "game/Library/Torvel/Scripts/GamePlay/WheelModel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Mek {
namespace {

// These numbers put the suspension at (-0.1 - 0 + 0.2) / 0.2 = 0.5 of its travel.
WheelContactReading Contact(float forwardSlip, float sidewaysSlip) {
    WheelContactReading c;
    c.grounded = true;
    c.forwardSlip = forwardSlip;
    c.sidewaysSlip = sidewaysSlip;
    c.localPoseY = -0.1f;
    c.centerY = 0.0f;
    c.suspensionDistance = 0.2f;
    c.forwardExtremumSlip = 0.4f;
    c.sidewaysExtremumSlip = 0.2f;
    c.forwardAsymptoteSlip = 0.8f;
    c.sidewaysAsymptoteSlip = 0.5f;
    return c;
}

TEST(WheelModelTest, SideGripFallsWithForwardSlip) {
    struct Case {
        float slip, factor;
    };
    // Grip holds at 1 up to a slip of 1, then falls linearly to 0.3 at 2 and stays there: 1.5
    // gives 1 - 0.7 * 0.5 = 0.65.
    const Case cases[] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.5f, 0.65f}, {2.0f, 0.3f}, {5.0f, 0.3f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(WheelModel::SideStiffnessFactor(c.slip), c.factor, 1e-6f) << c.slip;
    }
}

TEST(WheelModelTest, BrakesRampUpAndReleaseAtOnce) {
    float applied = 0.0f;
    for (int i = 0; i < 25; ++i) {
        applied = WheelModel::BrakeRamp(applied, 1000.0f, 2.0f, 0.02f);
    }
    // A step closes 2 * 0.02 = 4% of the remaining gap, so 0.96^25, about 0.36 of it, is left
    // after half a second.
    EXPECT_NEAR(applied, 1000.0f * (1.0f - std::pow(0.96f, 25.0f)), 0.01f);
    EXPECT_NEAR(applied / 1000.0f, 0.64f, 0.005f);
    EXPECT_EQ(WheelModel::BrakeRamp(applied, 100.0f, 2.0f, 0.02f), 100.0f);
}

TEST(WheelModelTest, SlipsAreSmoothedAndNormalised) {
    WheelModel wheel;
    wheel.Measure(Contact(0.4f, -0.2f), false);
    // The slip's magnitude is averaged with the previous value: 0, 0.2, 0.3 forward and 0, 0.1,
    // 0.15 sideways. Over the extremum slips 0.4 and 0.2, both end at 0.75.
    EXPECT_FLOAT_EQ(wheel.CurrentForwardSlip, 0.2f);
    EXPECT_FLOAT_EQ(wheel.CurrentSidewaysSlip, 0.1f);
    wheel.Measure(Contact(0.4f, -0.2f), false);
    EXPECT_FLOAT_EQ(wheel.CurrentForwardSlip, 0.3f);
    EXPECT_FLOAT_EQ(wheel.ForwardSlipNormalized, 0.75f);
    EXPECT_FLOAT_EQ(wheel.SidewaysSlipNormalized, 0.75f);
    EXPECT_FLOAT_EQ(wheel.SlipNormalized, 0.75f);
    EXPECT_FLOAT_EQ(wheel.SuspensionPos, 0.5f);

    WheelContactReading flat = Contact(0.4f, 0.0f);
    flat.forwardExtremumSlip = 0.0f;
    wheel.Measure(flat, false);
    EXPECT_EQ(wheel.ForwardSlipNormalized, 0.0f) << "a curve without extremum divides nothing";
}

TEST(WheelModelTest, LeavingTheGroundClearsAtOnce) {
    WheelModel wheel;
    wheel.Measure(Contact(1.0f, 1.0f), false);
    // An ungrounded reading skips the averaging, which would have left half of the old slip.
    wheel.Measure(WheelContactReading{}, false);
    EXPECT_EQ(wheel.CurrentForwardSlip, 0.0f);
    EXPECT_EQ(wheel.SlipNormalized, 0.0f);
    EXPECT_EQ(wheel.SuspensionPos, 0.0f);
    EXPECT_EQ(wheel.SuspensionPosDiff, 0.0f);
}

TEST(WheelModelTest, TemperatureClimbsAndFallsInTenSeconds) {
    WheelModel wheel;
    int steps = 0;
    // Heating adds 0.02 / 10 = 0.002 a step, hence 500 steps; the cap ends the loop if the
    // temperature stalls.
    while (wheel.WheelTemperature < 1.0f && steps < 1000) {
        const bool heat = wheel.Measure(Contact(2.0f, 0.0f), false);
        ASSERT_TRUE(heat);
        wheel.UpdateTemperature(heat, 0.02f);
        ++steps;
    }
    EXPECT_NEAR(steps, 500, 1);
    EXPECT_TRUE(wheel.Measure(Contact(0.0f, 0.0f), true)) << "handbrake slip heats";
    wheel.UpdateTemperature(false, 5.0f);
    EXPECT_NEAR(wheel.WheelTemperature, 0.5f, 1e-5f);
}

TEST(WheelModelTest, SuspensionPositionHandlesNoTravel) {
    EXPECT_FLOAT_EQ(WheelModel::SuspensionPosition(-0.3f, 0.0f, 0.3f), 0.0f);
    EXPECT_FLOAT_EQ(WheelModel::SuspensionPosition(0.0f, 0.0f, 0.3f), 1.0f);
    // Zero travel must give 0, not 0 / 0.
    EXPECT_EQ(WheelModel::SuspensionPosition(0.0f, 0.0f, 0.0f), 0.0f);
}

}  // namespace
}  // namespace Mek
