// The tyre friction curve: zero at no slip, a flat peak at the extremum, a smooth fall to the
// asymptote and flat beyond; odd sizes of settings do not divide by zero.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/WheelFrictionCurve.h"

namespace {

using engine::WheelFrictionCurve;

// These tests sample the curve by slip and compare value and slope with figures worked out by
// hand. They share one constant curve that peaks at 1.0 at slip 0.2 and settles at 0.75 from slip
// 0.5. Fixed points come first, then the shape of the rise, then the slope against a numeric one.
// The last test builds its own curve, with both slips at zero.
const WheelFrictionCurve kCurve{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};

struct Point {
    float slip;
    float value;
};

class FrictionCurvePoints : public ::testing::TestWithParam<Point> {};

TEST_P(FrictionCurvePoints, PassThroughTheirDefiningPoints) {
    EXPECT_NEAR(kCurve.Evaluate(GetParam().slip), GetParam().value, 1e-6f);
    EXPECT_NEAR(kCurve.Evaluate(-GetParam().slip), GetParam().value, 1e-6f);  // by size
}

INSTANTIATE_TEST_SUITE_P(Cases, FrictionCurvePoints,
                         ::testing::Values(Point{0.0f, 0.0f}, Point{0.1f, 0.75f}, Point{0.2f, 1.0f},
                                           Point{0.35f, 0.875f}, Point{0.5f, 0.75f},
                                           Point{3.0f, 0.75f}));

TEST(WheelFrictionCurve, PeaksAtTheExtremumWithAFlatTopAndRisesMonotonically) {
    float value = 0.0f;
    float slope = 0.0f;
    kCurve.Evaluate(0.2f, value, slope);
    EXPECT_NEAR(slope, 0.0f, 1e-6f);
    kCurve.Evaluate(0.0f, value, slope);
    // A parabola with its top at the peak starts with slope 2 * 1.0 / 0.2 = 10. The same parabola
    // gives the 0.75 expected at slip 0.1.
    EXPECT_NEAR(slope, 2.0f * 1.0f / 0.2f, 1e-5f);
    // Starts below any value of the rise, so the first sample, 0 at slip 0, passes.
    float previous = -1.0f;
    float best = 0.0f;
    float bestSlip = 0.0f;
    for (int i = 0; i <= 1000; ++i) {
        const float slip = 0.001f * i;
        const float at = kCurve.Evaluate(slip);
        if (slip <= 0.2f) {
            EXPECT_GE(at, previous);
        }
        if (at > best) {
            best = at;
            bestSlip = slip;
        }
        previous = at;
    }
    EXPECT_NEAR(bestSlip, 0.2f, 1e-3f);
}

TEST(WheelFrictionCurve, SlopeMatchesTheValuesChange) {
    for (float slip : {0.05f, 0.15f, 0.25f, 0.4f, 0.45f}) {
        float value = 0.0f;
        float slope = 0.0f;
        kCurve.Evaluate(slip, value, slope);
        // The nearest join of the curve (0, 0.2 or 0.5) is 0.05 from each slip, so a step of 0.001
        // to either side stays on one piece.
        const float h = 1e-3f;
        const float numeric = (kCurve.Evaluate(slip + h) - kCurve.Evaluate(slip - h)) / (2 * h);
        EXPECT_NEAR(slope, numeric, 2e-2f) << "at slip " << slip;
    }
}

TEST(WheelFrictionCurve, DegenerateSettingsStayFinite) {
    const WheelFrictionCurve flat{0.0f, 1.0f, 0.0f, 0.5f, 1.0f};
    for (float slip : {0.0f, 1e-7f, 0.5f, 10.0f}) {
        EXPECT_TRUE(std::isfinite(flat.Evaluate(slip)));
    }
    // With both slips at zero, a slip of 1 is past the fall, so the asymptote's 0.5 is expected
    // and not the peak's 1.0.
    EXPECT_FLOAT_EQ(flat.Evaluate(1.0f), 0.5f);
}

}  // namespace
