// Linear gains and decibels: the mixer's floor for silence and no NaN for bad gains.
#include "engine/audio/Decibels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Decibels, LinearToDecibelsAtKnownGains) {
    struct Case {
        float linear;
        float decibels;
    };
    // The ordinary rows follow 20 * log10(gain), so 0.1 gives -20. Zero, negative and NaN gains
    // have no usable logarithm and get the floor; 1e-10 would be -200 and is raised to -144.
    const Case cases[] = {
        {1.0f, 0.0f},     {0.5f, -6.0206f},  {0.1f, -20.0f},
        {2.0f, 6.0206f},  {0.0f, -144.0f},   {-0.5f, -144.0f},
        {-1.0f, -144.0f}, {1e-10f, -144.0f}, {std::numeric_limits<float>::quiet_NaN(), -144.0f},
    };
    for (const Case& c : cases) {
        const float decibels = engine::LinearToDecibels(c.linear);
        EXPECT_FALSE(std::isnan(decibels)) << c.linear;
        EXPECT_NEAR(decibels, c.decibels, 1e-3f) << c.linear;
    }
}

TEST(Decibels, DecibelsToLinearTreatsTheFloorAsSilence) {
    // Compared exactly: the plain formula would give about 6e-8 at -144 dB, which is tiny but not
    // silent.
    EXPECT_EQ(engine::DecibelsToLinear(-144.0f), 0.0f);
    EXPECT_EQ(engine::DecibelsToLinear(-200.0f), 0.0f);
    EXPECT_FLOAT_EQ(engine::DecibelsToLinear(0.0f), 1.0f);
    EXPECT_NEAR(engine::DecibelsToLinear(-6.0206f), 0.5f, 1e-4f);
    EXPECT_EQ(engine::DecibelsToLinear(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

}  // namespace
