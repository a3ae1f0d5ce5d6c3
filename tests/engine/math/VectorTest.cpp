/*
 * Checks the 3D and 2D vector helpers with small cases whose answers can be worked out by hand.
 * Exact comparison is used where a result must be a given value, such as zero input or arrival at
 * a target, and Near where rounding is expected. Angles are in degrees. The SmoothDamp tests run
 * many steps in a row, because that function carries its velocity from call to call.
 */
#include "engine/math/Vector.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/MathExpect.h"
#include "engine/math/Mathf.h"

namespace {

using namespace engine;
using engine::testing::Near;

TEST(Vec3, NamedDirectionsFollowTheLeftHandedAxes) {
    EXPECT_EQ(Vec3::Right, Vector3(1, 0, 0));
    EXPECT_EQ(Vec3::Up, Vector3(0, 1, 0));
    EXPECT_EQ(Vec3::Forward, Vector3(0, 0, 1));
    EXPECT_EQ(Vec3::Left, -Vec3::Right);
    EXPECT_EQ(Vec3::Down, -Vec3::Up);
    EXPECT_EQ(Vec3::Back, -Vec3::Forward);
    // The order of the factors sets the sign: up crossed with right would give back.
    EXPECT_EQ(Vec3::Cross(Vec3::Right, Vec3::Up), Vec3::Forward);
    EXPECT_EQ(Vec3::Cross(Vec3::Up, Vec3::Forward), Vec3::Right);
}

TEST(Vec3, AngleIsUnsignedDegrees) {
    struct Case {
        Vector3 from, to;
        float expected;
    };
    const Case cases[] = {
        {Vec3::Forward, Vec3::Right, 90},
        {Vec3::Forward, Vec3::Left, 90},
        {Vec3::Forward, Vec3::Back, 180},
        {Vec3::Forward, Vec3::Forward * 5.0f, 0},
        {{1, 0, 0}, {1, 1, 0}, 45},
        {Vec3::Zero, Vec3::Up, 0},
        {{1, 0, 0}, {1, 1e-4f, 0}, 1e-4f * Mathf::Rad2Deg},  // small angles stay precise
    };
    // A zero vector has no direction and counts as 0 degrees. In the last case the cosine of the
    // angle rounds to 1 in a float, so an arc cosine would give 0 instead of about 0.0057 and miss
    // by more than the tolerance.
    for (const auto& c : cases) {
        EXPECT_NEAR(Vec3::Angle(c.from, c.to), c.expected, 1e-4f);
    }
}

TEST(Vec3, SignedAngleIsPositiveTurningRightAboutUp) {
    struct Case {
        Vector3 from, to, axis;
        float expected;
    };
    const Case cases[] = {
        {Vec3::Forward, Vec3::Right, Vec3::Up, 90},    {Vec3::Forward, Vec3::Left, Vec3::Up, -90},
        {Vec3::Forward, Vec3::Right, Vec3::Down, -90}, {Vec3::Forward, {1, 0, 1}, Vec3::Up, 45},
        {Vec3::Up, Vec3::Forward, Vec3::Right, 90},    {Vec3::Forward, Vec3::Back, Vec3::Up, 180},
        {Vec3::Forward, Vec3::Forward, Vec3::Up, 0},
    };
    // The axis only decides the sign, so swapping up for down turns 90 into -90. Forward and back
    // have a zero cross product and thus no side, and the answer is +180.
    for (const auto& c : cases) {
        EXPECT_NEAR(Vec3::SignedAngle(c.from, c.to, c.axis), c.expected, 1e-4f);
    }
}

TEST(Vec3, NormalizedKeepsZeroAtZero) {
    EXPECT_EQ(Vec3::Normalized(Vec3::Zero), Vec3::Zero);
    // A vector this short counts as zero, while the length of 1e-3 below is still normalized.
    EXPECT_EQ(Vec3::Normalized({1e-7f, 0, 0}), Vec3::Zero);
    EXPECT_TRUE(Near(Vec3::Normalized({3, 4, 0}), {0.6f, 0.8f, 0}));
    EXPECT_TRUE(Near(Vec3::Normalized({0, -1e-3f, 0}), Vec3::Down));
}

TEST(Vec3, ClampMagnitudeShortensOnlyLongVectors) {
    // The length 5 is cut to 2.5, which halves each component.
    EXPECT_TRUE(Near(Vec3::ClampMagnitude({3, 4, 0}, 2.5f), {1.5f, 2, 0}));
    // A length of 0.5 is under the limit, so the vector must not be stretched to it.
    EXPECT_TRUE(Near(Vec3::ClampMagnitude({0.3f, 0.4f, 0}, 2.5f), {0.3f, 0.4f, 0}));
    EXPECT_EQ(Vec3::ClampMagnitude(Vec3::Zero, 1), Vec3::Zero);
}

TEST(Vec3, ProjectionsAndReflection) {
    // The two expected parts add up to v in every row, since one lies along the normal and the
    // other across it.
    struct Case {
        Vector3 v, normal, project, onPlane;
    };
    // In the second row the dot product 15 over the squared length 25 gives 0.6, and 0.6 times (0,
    // 5, 0) is (0, 3, 0). A zero normal would mean 0 over 0, so nothing is projected and the plane
    // part keeps all of v.
    const Case cases[] = {
        {{2, 3, 4}, Vec3::Up, {0, 3, 0}, {2, 0, 4}},
        {{2, 3, 4}, {0, 5, 0}, {0, 3, 0}, {2, 0, 4}},  // the normal's length does not matter
        {{1, 1, 0}, {1, 0, 0}, {1, 0, 0}, {0, 1, 0}},
        {{1, 2, 3}, Vec3::Zero, Vec3::Zero, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(Vec3::Project(c.v, c.normal), c.project));
        EXPECT_TRUE(Near(Vec3::ProjectOnPlane(c.v, c.normal), c.onPlane));
    }
    // Reflect expects a unit normal.
    EXPECT_TRUE(Near(Vec3::Reflect({2, 3, 4}, Vec3::Up), {2, -3, 4}));
    // Twice the part along the normal is taken away: 1 - 2 * 1 = -1 on x.
    EXPECT_TRUE(Near(Vec3::Reflect({1, 1, 0}, Vec3::Right), {-1, 1, 0}));
}

TEST(Vec3, DistanceScaleAndMoveTowards) {
    EXPECT_FLOAT_EQ(Vec3::Distance({1, 2, 3}, {4, 6, 3}), 5);
    EXPECT_EQ(Vec3::Scale({1, 2, 3}, {2, 3, 4}), Vector3(2, 6, 12));
    EXPECT_TRUE(Near(Vec3::MoveTowards(Vec3::Zero, {10, 0, 0}, 3), {3, 0, 0}));
    // The target is only about 1.41 away, so a step of 5 must stop on it exactly.
    EXPECT_EQ(Vec3::MoveTowards(Vec3::Zero, {1, 1, 0}, 5), Vector3(1, 1, 0));
    // The distance is zero here, and dividing by it would give NaN.
    EXPECT_EQ(Vec3::MoveTowards(Vec3::One, Vec3::One, 0), Vec3::One);
}

TEST(Vec3, LerpClampsAndSlerpTurnsAlongTheArc) {
    EXPECT_TRUE(Near(Vec3::Lerp(Vec3::Zero, {10, 0, 0}, 2), {10, 0, 0}));
    EXPECT_TRUE(Near(Vec3::LerpUnclamped(Vec3::Zero, {10, 0, 0}, 2), {20, 0, 0}));

    const float h = std::sqrt(0.5f);
    EXPECT_TRUE(Near(Vec3::Slerp(Vec3::Forward, Vec3::Right, 0.5f), {h, 0, h}));
    // The factor is clamped to 1, so the turn ends at right.
    EXPECT_TRUE(Near(Vec3::Slerp(Vec3::Forward, Vec3::Right, 1.5f), Vec3::Right));
    // Directions turn, lengths blend.
    const Vector3 mid = Vec3::Slerp(Vec3::Forward * 2.0f, Vec3::Right * 4.0f, 0.5f);
    // Lengths 2 and 4 blend to 3 half-way; a straight blend of the two vectors would be shorter,
    // about 2.24.
    EXPECT_NEAR(Vec3::Magnitude(mid), 3, 1e-5f);
    EXPECT_NEAR(Vec3::Angle(mid, Vec3::Forward), 45, 1e-3f);
    // Opposite directions still give a finite half-way turn at right angles.
    const Vector3 half = Vec3::Slerp(Vec3::Forward, Vec3::Back, 0.5f);
    EXPECT_NEAR(Vec3::Magnitude(half), 1, 1e-5f);
    EXPECT_NEAR(Vec3::Dot(half, Vec3::Forward), 0, 1e-5f);
    // Zero has no direction to turn from, so this comes down to a plain blend of the lengths.
    EXPECT_TRUE(Near(Vec3::Slerp(Vec3::Zero, {2, 0, 0}, 0.5f), {1, 0, 0}));
}

TEST(Vec3, SmoothDampApproachesAlongTheLineWithoutOvershoot) {
    const Vector3 target{10, -4, 3};
    Vector3 current{0, 0, 0};
    Vector3 velocity{0, 0, 0};
    float lastDistance = Vec3::Distance(current, target);
    // 600 steps of 1/60 s make 10 seconds, forty times the smoothing time, which is ample to
    // settle.
    for (int i = 0; i < 600; ++i) {
        // The call updates velocity, and the same variable has to go into the next step or the
        // motion would start from rest each time.
        current = Vec3::SmoothDamp(current, target, velocity, 0.25f, Mathf::Infinity, 1.0f / 60);
        const float distance = Vec3::Distance(current, target);
        // The distance may never grow, which rules out swinging past the target; the small
        // allowance is for rounding.
        ASSERT_LE(distance, lastDistance + 1e-5f) << "step " << i;
        lastDistance = distance;
    }
    EXPECT_TRUE(Near(current, target, 1e-3f));

    Vector3 still{1, 1, 1};
    Vector3 stillVelocity{0, 0, 0};
    // A time step of 0 with no way to go must leave point and velocity exactly as they were,
    // without a NaN from dividing by the step.
    EXPECT_EQ(Vec3::SmoothDamp(still, still, stillVelocity, 0.2f, Mathf::Infinity, 0), still);
    EXPECT_EQ(stillVelocity, Vec3::Zero);
}

TEST(Vec3, SmoothDampRespectsMaxSpeed) {
    Vector3 current{0, 0, 0};
    Vector3 velocity{0, 0, 0};
    for (int i = 0; i < 50; ++i) {
        // The target is 100 away, so a smoothing time of 0.5 s alone would ask for far more than
        // the limit of 5.
        current = Vec3::SmoothDamp(current, {100, 0, 0}, velocity, 0.5f, 5, 0.02f);
    }
    // 50 steps of 0.02 s at no more than 5 m/s.
    EXPECT_LE(current.x, 5.0f + 1e-3f);
    EXPECT_GT(current.x, 0.0f);
}

TEST(Vec2, AnglesAndHelpers) {
    // In 2D, counter-clockwise is positive, so right to up is 90.
    EXPECT_NEAR(Vec2::SignedAngle(Vec2::Right, Vec2::Up), 90, 1e-4f);
    EXPECT_NEAR(Vec2::SignedAngle(Vec2::Up, Vec2::Right), -90, 1e-4f);
    // Opposite directions give +180 and not -180.
    EXPECT_NEAR(Vec2::SignedAngle(Vec2::Right, Vec2::Left), 180, 1e-4f);
    EXPECT_NEAR(Vec2::Angle({1, 0}, {1, 1}), 45, 1e-4f);
    EXPECT_EQ(Vec2::Normalized(Vec2::Zero), Vec2::Zero);
    EXPECT_TRUE(Near(Vec2::Normalized({0, 3}), Vec2::Up));
    EXPECT_TRUE(Near(Vec2::ClampMagnitude({3, 4}, 1), {0.6f, 0.8f}));
    EXPECT_TRUE(Near(Vec2::MoveTowards(Vec2::Zero, {0, 2}, 0.5f), {0, 0.5f}));
    EXPECT_TRUE(Near(Vec2::Reflect({1, -1}, Vec2::Up), {1, 1}));
    // The turn is a quarter counter-clockwise and swaps components without rounding.
    EXPECT_EQ(Vec2::Perpendicular(Vec2::Right), Vec2::Up);
    EXPECT_FLOAT_EQ(Vec2::Distance({0, 0}, {3, 4}), 5);

    Vector2 current{0, 0};
    Vector2 velocity{0, 0};
    for (int i = 0; i < 600; ++i) {
        current = Vec2::SmoothDamp(current, {1, 2}, velocity, 0.2f, Mathf::Infinity, 1.0f / 60);
        // There is no allowance here: x must not pass its target even by a rounding error.
        ASSERT_LE(current.x, 1.0f);
    }
    EXPECT_TRUE(Near(current, {1, 2}, 1e-3f));
}

}  // namespace
