/*
 * Checks scalar maths helpers, mostly by running tables of arguments and expected results through
 * one function at a time. The tables concentrate on edges: reversed or equal ranges, zero lengths,
 * angle wrap-around, halfway rounding, and values that no int can hold. The damping tests are
 * simulations instead: they feed each result and the velocity back into the next call and check
 * every step. The noise tests check properties such as range, repeatability and continuity, since
 * individual noise values are not fixed here except on the lattice.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

using namespace engine;

// NaN compares unequal even to itself, so it serves only as an input here and not as an expected
// value.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct Binary {
    float a;
    float b;
    float expected;
};

// The arguments are passed in the order a, b, c. The third is a blend factor, a value to locate or
// a step limit, depending on the test.
struct Ternary {
    float a;
    float b;
    float c;
    float expected;
};

TEST(Mathf, LerpClampsAndLerpUnclampedExtrapolates) {
    const Ternary lerps[] = {
        {0, 10, 0.5f, 5}, {0, 10, -1, 0}, {0, 10, 2, 10}, {10, 0, 0.25f, 7.5f}, {3, 3, 0.7f, 3},
    };
    for (const auto& c : lerps) {
        EXPECT_FLOAT_EQ(Mathf::Lerp(c.a, c.b, c.c), c.expected) << c.a << " " << c.b << " " << c.c;
    }
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, -0.5f), -5);
}

TEST(Mathf, InverseLerpIsClampedAndZeroForEqualEnds) {
    // The ends may be reversed: (2.5 - 10) / (0 - 10) = 0.75. Equal ends would divide by zero, so
    // the result is 0 wherever the value lies.
    const Ternary cases[] = {
        {0, 10, 5, 0.5f}, {10, 0, 2.5f, 0.75f}, {0, 10, -5, 0},  {0, 10, 15, 1},
        {4, 4, 4, 0},     {4, 4, 100, 0},       {4, 4, -100, 0},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::InverseLerp(c.a, c.b, c.c), c.expected)
            << c.a << " " << c.b << " " << c.c;
    }
}

TEST(Mathf, ClampKeepsValuesInRangeAndLetsMinWinWhenReversed) {
    EXPECT_FLOAT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::Clamp(-5.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::Clamp(1.5f, 0.0f, 3.0f), 1.5f);
    // With the limits reversed no value satisfies both, and the lower-limit argument, 10, wins.
    EXPECT_FLOAT_EQ(Mathf::Clamp(5.0f, 10.0f, 0.0f), 10.0f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_EQ(Mathf::Clamp(-7, 0, 5), 0);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(1.2f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(-0.2f), 0.0f);
}

TEST(Mathf, RepeatWrapsIntoHalfOpenRange) {
    // Unlike fmod, the result takes no sign from the input: -1 in a length of 3 gives 2. For -1e-9
    // and 360, the sum rounds to exactly 360 in float, which lies outside the range, so 0 is
    // expected. A length of zero or less also gives 0.
    const Binary cases[] = {
        {5, 3, 2},        {-1, 3, 2},        {4.5f, 2, 0.5f},    {0, 3, 0},      {3, 3, 0},
        {-3, 3, 0},       {7.25f, 1, 0.25f}, {-0.25f, 1, 0.75f}, {370, 360, 10}, {-10, 360, 350},
        {-1e-9f, 360, 0}, {5, 0, 0},         {5, -2, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.a, c.b), c.expected, 1e-5f) << c.a << " " << c.b;
        // The tolerance above would accept a result equal to the length, so the open upper end is
        // checked strictly. Non-positive lengths are skipped because their result of 0 is not
        // below them.
        if (c.b > 0) {
            EXPECT_LT(Mathf::Repeat(c.a, c.b), c.b);
        }
    }
}

TEST(Mathf, PingPongBouncesBetweenZeroAndLength) {
    // The full cycle is twice the length: with length 2, an input of 3 is on the way back at 4 - 3
    // = 1, and -1 wraps to 3 and gives 1 as well.
    const Binary cases[] = {
        {0, 2, 0}, {1, 2, 1},  {2, 2, 2},       {3, 2, 1}, {4, 2, 0},
        {5, 2, 1}, {-1, 2, 1}, {2.5f, 2, 1.5f}, {9, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Mathf::PingPong(c.a, c.b), c.expected, 1e-5f) << c.a << " " << c.b;
    }
}

TEST(Mathf, MoveTowardsStopsAtTarget) {
    // The step limit is a positive distance in either direction, so 10 towards 0 by 4 gives 6, and
    // a limit beyond the remaining distance lands on the target.
    const Ternary cases[] = {
        {0, 10, 3, 3}, {0, 10, 30, 10}, {10, 0, 4, 6}, {5, 5, 1, 5}, {0, -1, 0.25f, -0.25f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.a, c.b, c.c), c.expected)
            << c.a << " " << c.b << " " << c.c;
    }
}

TEST(Mathf, DeltaAngleIsShortestSignedDifference) {
    // Results lie above -180 and up to 180 inclusive, so a half turn comes out as +180 even when
    // the target is -180.
    const Binary cases[] = {
        {0, 90, 90},   {0, 270, -90}, {350, 10, 20},    {10, 350, -20},
        {0, 180, 180}, {180, 0, 180}, {0, -180, 180},   {720, 0, 0},
        {0, 540, 180}, {-30, 30, 60}, {1080, 1170, 90},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.expected, 1e-4f) << c.a << " " << c.b;
    }
}

TEST(Mathf, AngleInterpolationTakesTheShortWayRound) {
    // The result is not wrapped back: 350 plus half of the 20 degree difference is 360, not 0.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(10, 350, 0.5f), 0, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(0, 90, 2), 90, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
    // Once the target is within reach it is returned as given, 10 and not the equivalent 370.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 30), 10, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(10, 350, 5), 5, 1e-4f);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    struct Case {
        float start, target, smoothTime, maxSpeed, deltaTime;
    };
    // The capped row covers at most 20 * 0.02 = 0.4 per step, so it needs at least 250 of the 2000
    // steps to cross its distance of 100.
    const Case cases[] = {
        {0, 10, 0.3f, Mathf::Infinity, 1.0f / 60},
        {10, -5, 0.1f, Mathf::Infinity, 1.0f / 30},
        {0, 10, 0.1f, Mathf::Infinity, 1.0f},  // a step much longer than the smoothing time
        {0, 100, 0.5f, 20, 0.02f},
        {0, 1, 0.0f, Mathf::Infinity, 0.02f},  // zero smoothing time is taken as tiny
    };
    for (const auto& c : cases) {
        float current = c.start;
        float velocity = 0;
        // Multiplying by the direction lets the same checks serve rising and falling cases, such
        // as 10 down to -5.
        const float direction = Mathf::Sign(c.target - c.start);
        for (int i = 0; i < 2000; ++i) {
            // The velocity is passed by reference and carries the motion from one call to the
            // next, so it has to live outside the loop.
            const float next = Mathf::SmoothDamp(current, c.target, velocity, c.smoothTime,
                                                 c.maxSpeed, c.deltaTime);
            ASSERT_GE((next - current) * direction, -1e-6f) << "moved backwards at step " << i;
            // There is no tolerance here: reaching the target exactly is fine, but passing it by
            // any amount fails.
            ASSERT_LE((next - c.target) * direction, 0.0f) << "overshot at step " << i;
            // An infinite maximum speed makes this bound infinite, so it constrains only the
            // capped row.
            ASSERT_LE(std::fabs(next - current), c.maxSpeed * c.deltaTime * 1.0001f + 1e-6f)
                << "faster than maxSpeed at step " << i;
            current = next;
        }
        EXPECT_NEAR(current, c.target, 1e-3f) << c.start << " -> " << c.target;
        EXPECT_TRUE(std::isfinite(velocity));
    }
}

TEST(Mathf, SmoothDampWithoutElapsedTimeChangesNothing) {
    // Paused time must not divide by zero, even when already at the target.
    float velocity = 0;
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(5, 5, velocity, 0.3f, Mathf::Infinity, 0), 5);
    EXPECT_FLOAT_EQ(velocity, 0);
    // With zero elapsed time a moving value keeps both its position and its velocity, so motion
    // can resume after a pause.
    velocity = 2;
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(1, 5, velocity, 0.3f, Mathf::Infinity, 0), 1);
    EXPECT_FLOAT_EQ(velocity, 2);
}

TEST(Mathf, SmoothDampAngleCrossesZeroTheShortWay) {
    float angle = 350;
    float velocity = 0;
    for (int i = 0; i < 600; ++i) {
        angle = Mathf::SmoothDampAngle(angle, 10, velocity, 0.2f, Mathf::Infinity, 1.0f / 60);
        // The target of 10 is approached as 370, so the angle rises from 350 without wrapping.
        // Falling below 350 would mean it had turned the long way round.
        ASSERT_GE(angle, 350 - 1e-3f);
    }
    EXPECT_NEAR(angle, 370, 1e-2f);
}

TEST(Mathf, ApproximatelyUsesRelativeTolerance) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // A gap of 0.5 at one million is a relative difference of 5e-7, while 1e-4 next to 1 is too
    // much. Against zero, even 1e-10 counts as different.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-10f));
}

TEST(Mathf, SignIsOneForZero) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero equals zero in comparisons, so it also counts as positive.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(3.5f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
}

TEST(Mathf, RoundingRulesTable) {
    struct Case {
        float value, toEven, halfUp, awayFromZero;
    };
    // The halves tell the rules apart: -2.5 gives -2 to even, -2 half up and -3 away from zero.
    // 0.49999997 is the float just below one half; adding 0.5 to it in float rounds to 1, so a
    // plain floor(x + 0.5) would wrongly give 1.
    const Case cases[] = {
        {0.5f, 0, 1, 1},     {1.5f, 2, 2, 2},     {2.5f, 2, 3, 3},        {-0.5f, 0, 0, -1},
        {-1.5f, -2, -1, -2}, {-2.5f, -2, -2, -3}, {0.49999997f, 0, 0, 0}, {2.4f, 2, 2, 2},
        {2.6f, 3, 3, 3},     {-2.6f, -3, -3, -3}, {3.0f, 3, 3, 3},        {1e9f, 1e9f, 1e9f, 1e9f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToEven(c.value), c.toEven) << c.value;
        EXPECT_EQ(Mathf::Round(c.value), c.toEven) << c.value;
        EXPECT_EQ(Mathf::RoundHalfUp(c.value), c.halfUp) << c.value;
        EXPECT_EQ(Mathf::RoundHalfAwayFromZero(c.value), c.awayFromZero) << c.value;
        EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int>(c.toEven)) << c.value;
    }
}

TEST(Mathf, IntConversionsSaturateInsteadOfOverflowing) {
    struct Case {
        float value;
        int floor, ceil, round;
    };
    // Casting a float that does not fit to int is undefined behaviour in C++, so large values stop
    // at the int limits and NaN becomes 0.
    const Case cases[] = {
        {1.7f, 1, 2, 2},
        {-1.2f, -2, -1, -1},
        {-0.5f, -1, 0, 0},
        {1e20f, INT_MAX, INT_MAX, INT_MAX},
        {-1e20f, INT_MIN, INT_MIN, INT_MIN},
        {Mathf::Infinity, INT_MAX, INT_MAX, INT_MAX},
        {kNaN, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil) << c.value;
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.round) << c.value;
    }
}

TEST(Mathf, PerlinNoiseIsDeterministicAndWithinZeroToOne) {
    // The extremes start at the opposite ends of the range, so real samples replace them.
    float lowest = 1;
    float highest = 0;
    for (int i = -200; i <= 200; ++i) {
        for (int j = -200; j <= 200; ++j) {
            // Fractional steps keep most samples off the integer lattice, where the noise is a
            // constant 0.5.
            const float x = i * 0.173f;
            const float y = j * 0.219f;
            const float n = Mathf::PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f) << x << ", " << y;
            ASSERT_LE(n, 1.0f) << x << ", " << y;
            ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
            lowest = std::min(lowest, n);
            highest = std::max(highest, n);
        }
    }
    // A real noise field, not a constant: it spans a good part of the range.
    EXPECT_LT(lowest, 0.25f);
    EXPECT_GT(highest, 0.75f);
}

TEST(Mathf, PerlinNoiseIsHalfOnLatticeAndContinuous) {
    // At integer coordinates the offset to the lattice point is zero, so its gradient contributes
    // nothing and the result is the middle of the range. The list includes negative and large
    // coordinates.
    const float lattice[][2] = {{0, 0}, {1, 0}, {-3, 7}, {255, 256}, {1e6f, -1e6f}};
    for (const auto& p : lattice) {
        EXPECT_EQ(Mathf::PerlinNoise(p[0], p[1]), 0.5f) << p[0] << ", " << p[1];
    }
    for (float x = -4; x < 4; x += 0.37f) {
        const float here = Mathf::PerlinNoise(x, 1.3f);
        const float near = Mathf::PerlinNoise(x + 1e-3f, 1.3f);
        // A step of 0.001 may change the result by at most 0.01, which would expose jumps between
        // cells.
        EXPECT_NEAR(here, near, 0.01f) << x;
    }
    // Swapping the coordinates has to give a different value, so the field is not mirrored about
    // its diagonal.
    EXPECT_NE(Mathf::PerlinNoise(0.3f, 0.7f), Mathf::PerlinNoise(0.7f, 0.3f));
}

TEST(Mathf, PerlinNoiseGivesHalfForNonFiniteInput) {
    EXPECT_EQ(Mathf::PerlinNoise(kNaN, 1), 0.5f);
    EXPECT_EQ(Mathf::PerlinNoise(1, Mathf::Infinity), 0.5f);
    // These inputs are finite but far beyond the range of int, so finding their lattice cell
    // cannot depend on a plain cast. Only the output range is checked.
    const float huge = Mathf::PerlinNoise(3.5e30f, -2.25e25f);
    EXPECT_GE(huge, 0.0f);
    EXPECT_LE(huge, 1.0f);
}

}  // namespace
