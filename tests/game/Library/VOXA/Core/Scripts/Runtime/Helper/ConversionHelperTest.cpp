/*
 * Checks speed, distance and loudness conversions against values worked out by hand. The speed and
 * distance tests run tables of cases through one call each, while the decibel tests go both ways
 * and cover inputs that have no logarithm. No state is shared, so the tests can run in any order.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/ConversionHelper.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using VOXA::DistanceUnit;
using VOXA::SpeedUnit;
using VOXA::Helpers::ConversionHelper;

TEST(ConversionHelper, Speeds) {
    struct Case {
        float metresPerSecond;
        SpeedUnit unit;
        bool round;
        float expected;
    } const cases[] = {
        {10.0f, SpeedUnit::KMH, true, 36.0f},      {10.0f, SpeedUnit::MPH, false, 22.37f},
        {2.5f / 3.6f, SpeedUnit::KMH, true, 2.0f},  // halves go to the even neighbour
        {3.5f / 3.6f, SpeedUnit::KMH, true, 4.0f}, {1.0f, static_cast<SpeedUnit>(7), false, 0.0f},
    };
    // The half cases are built by dividing by 3.6, so the conversion lands back on 2.5 and 3.5
    // before rounding. The row with the cast value 7 expects 0 rather than an unconverted speed.
    for (const Case& c : cases) {
        EXPECT_NEAR(ConversionHelper::ConvertSpeed(c.metresPerSecond, c.unit, c.round), c.expected,
                    1e-4f);
    }
    EXPECT_FLOAT_EQ(ConversionHelper::MPStoKMH(1.0f), 3.6f);
    EXPECT_FLOAT_EQ(ConversionHelper::MPStoMPH(1.0f), 2.237f);
}

TEST(ConversionHelper, Distances) {
    struct Case {
        DistanceUnit unit;
        float expected;
    } const cases[] = {
        {DistanceUnit::Meters, 1609.0f}, {DistanceUnit::Feet, 1609.0f * 3.281f},
        {DistanceUnit::Yards, 1769.9f},  {DistanceUnit::Kilometers, 1.609f},
        {DistanceUnit::Miles, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ConversionHelper::ConvertDistance(1609.0f, c.unit), c.expected, 1e-2f);
    }
}

TEST(ConversionHelper, Decibels) {
    // Exact equality fits because -144 is a fixed floor; the logarithm of 0 would be minus
    // infinity.
    EXPECT_EQ(ConversionHelper::LinearToDecibel(0.0f), -144.0f);
    EXPECT_EQ(ConversionHelper::LinearToDecibel(1.0f), 0.0f);
    EXPECT_NEAR(ConversionHelper::LinearToDecibel(0.5f), -6.0206f, 1e-3f);
    EXPECT_NEAR(ConversionHelper::DecibelToLinear(-6.0206f), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(ConversionHelper::DecibelToLinear(0.0f), 1.0f);
}

TEST(ConversionHelper, NegativeOrNaNVolumesAreSilenceNotNaN) {
    // NaN fails every ordered comparison, so a plain "less than or equal to zero" test would let
    // it through.
    for (const float bad : {-0.5f, -1.0f, -0.0f, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_EQ(ConversionHelper::LinearToDecibel(bad), -144.0f) << bad;
    }
}

}  // namespace
