/*
 * Checks a colour gradient whose colour keys and alpha keys are separate lists, each with its own
 * times. The tests set both lists together, optionally switch the mode, and then compare evaluated
 * colours at chosen times, including times outside 0..1 and empty lists.
 */
#include "engine/math/Gradient.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

void ExpectColorNear(const Color& actual, const Color& expected, float time) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << "at " << time;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << "at " << time;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << "at " << time;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << "at " << time;
}

struct Sample {
    float time;
    Color expected;
};

// Alpha reaches 0 at the midpoint while the colour is still blending, so the two lists cannot be
// mistaken for one.
Gradient RedToBlueFading() {
    Gradient g;
    g.SetKeys({{Color::blue, 1.0f}, {Color::red, 0.0f}},  // out of order on purpose
              {{1.0f, 0.0f}, {0.0f, 0.5f}});
    return g;
}

TEST(Gradient, DefaultIsOpaqueWhite) {
    const Gradient g;
    ExpectColorNear(g.Evaluate(0), Color::white, 0);
    ExpectColorNear(g.Evaluate(0.7f), Color::white, 0.7f);
}

TEST(Gradient, BlendsColourAndAlphaKeysSeparately) {
    const Gradient g = RedToBlueFading();
    // At 0.25 the colour is a quarter of the way to blue, but alpha is halfway from 1 at time 0 to
    // 0 at time 0.5.
    const Sample samples[] = {
        {0, {1, 0, 0, 1}},          {0.25f, {0.75f, 0, 0.25f, 0.5f}},
        {0.5f, {0.5f, 0, 0.5f, 0}}, {0.75f, {0.25f, 0, 0.75f, 0}},
        {1, {0, 0, 1, 0}},          {-3, {1, 0, 0, 1}},
        {4, {0, 0, 1, 0}},  // time clamped to 0..1
    };
    for (const auto& s : samples) {
        ExpectColorNear(g.Evaluate(s.time), s.expected, s.time);
    }
    // The red key was passed second, so finding time 0 in front shows that the keys are kept
    // sorted.
    EXPECT_EQ(g.colorKeys().front().time, 0.0f);
}

TEST(Gradient, FixedModeStepsAtEachKey) {
    Gradient g;
    g.SetKeys({{Color::red, 0.25f}, {Color::green, 0.5f}, {Color::blue, 1.0f}}, {{1.0f, 0.0f}});
    g.SetMode(GradientMode::Fixed);
    // Fixed mode takes the first key at or after the time: 0.3 reads the green key at 0.5, and a
    // time exactly on a key still reads that key.
    const Sample samples[] = {
        {0, Color::red},      {0.25f, Color::red},  {0.3f, Color::green},
        {0.5f, Color::green}, {0.51f, Color::blue}, {1, Color::blue},
    };
    for (const auto& s : samples) {
        ExpectColorNear(g.Evaluate(s.time), s.expected, s.time);
    }
}

TEST(Gradient, EmptyKeyListsReadAsOpaqueWhite) {
    Gradient g;
    g.SetKeys({}, {});
    ExpectColorNear(g.Evaluate(0.5f), Color::white, 0.5f);
    // A single key colours the whole range, and the empty alpha list still counts as opaque.
    g.SetKeys({{Color::black, 0.3f}}, {});
    ExpectColorNear(g.Evaluate(0.9f), Color::black, 0.9f);
}

}  // namespace
