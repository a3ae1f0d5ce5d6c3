/*
 * Pins down the conventions of the quaternion functions: degrees, axis directions, the order of
 * the Euler turns and the answers for input that has no direction. Expected values come from
 * turning known vectors or from a second way to build the same rotation. Rotations are mostly
 * compared with SameRotation, since q and -q turn vectors alike, while exact equality is kept for
 * cases that must return one particular value.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/MathExpect.h"

namespace {

using namespace engine;
using engine::testing::Near;
using engine::testing::SameRotation;

// One row of the convention table: input turned by the Euler angles, in degrees, must land on
// expected.
struct Turn {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

TEST(Quat, EulerFollowsTheAxisConventions) {
    // In the Z before X row, roll takes right to up and pitch then takes up to forward. With pitch
    // first, right would lie on the pitch axis, stay put and end at up.
    const Turn turns[] = {
        {{0, 90, 0}, Vec3::Forward, Vec3::Right},  // yaw right
        {{0, -90, 0}, Vec3::Forward, Vec3::Left},
        {{90, 0, 0}, Vec3::Forward, Vec3::Down},  // pitch nose down
        {{-90, 0, 0}, Vec3::Forward, Vec3::Up},
        {{0, 0, 90}, Vec3::Right, Vec3::Up},  // roll
        {{0, 180, 0}, Vec3::Right, Vec3::Left},
        // Order Z, X, Y: each case gives a different answer for any other order.
        {{90, 0, 90}, Vec3::Right, Vec3::Forward},  // Z before X
        {{0, 90, 90}, Vec3::Right, Vec3::Up},       // Z before Y
        {{90, 90, 0}, Vec3::Forward, Vec3::Down},   // X before Y
    };
    for (const auto& t : turns) {
        EXPECT_TRUE(Near(Quat::Euler(t.euler) * t.input, t.expected))
            << "Euler(" << t.euler.x << ", " << t.euler.y << ", " << t.euler.z << ")";
    }
}

TEST(Quat, EulerComposesYawAfterPitchAfterRoll) {
    const Vector3 angles[] = {{10, 20, 30}, {-45, 170, 80}, {89, -3, 400}};
    for (const auto& a : angles) {
        // The rightmost factor turns the vector first, so roll is written last although it acts
        // first.
        const Quaternion composed = Quat::AngleAxis(a.y, Vec3::Up) *
                                    Quat::AngleAxis(a.x, Vec3::Right) *
                                    Quat::AngleAxis(a.z, Vec3::Forward);
        EXPECT_TRUE(SameRotation(Quat::Euler(a.x, a.y, a.z), composed));
    }
}

TEST(Quat, EulerAnglesGivesBackTheWrappedInput) {
    // Away from the x = +-90 poles the decomposition is unique once wrapped into 0..360.
    struct Case {
        Vector3 input, expected;
    };
    // Pitches stay between -90 and 90 because a steeper one has a second description: (100, 0, 0)
    // is the same rotation as (80, 180, 180). Negative angles come back with 360 added, so -89
    // becomes 271.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{45, 270, 180}, {45, 270, 180}},
        {{89, 1, 2}, {89, 1, 2}},
        {{-89, 359, 0}, {271, 359, 0}},
        {{0, 400, 0}, {0, 40, 0}},
        {{30, 0, 720}, {30, 0, 0}},
    };
    for (const auto& c : cases) {
        const Vector3 e = Quat::EulerAngles(Quat::Euler(c.input));
        EXPECT_TRUE(Near(e, c.expected, 2e-3f))
            << "input (" << c.input.x << ", " << c.input.y << ", " << c.input.z << ")";
    }
    EXPECT_EQ(Quat::EulerAngles(Quat::Identity), Vec3::Zero);
}

// The sweep compares rotations and not angles, because at and beyond the poles several angle
// triples describe one rotation.
TEST(Quat, EulerAnglesRoundTripsEveryRotationIncludingPoles) {
    for (int x = -180; x <= 180; x += 30) {
        for (int y = -180; y <= 180; y += 45) {
            for (int z = -180; z <= 180; z += 30) {
                const Quaternion q = Quat::Euler(float(x), float(y), float(z));
                const Vector3 e = Quat::EulerAngles(q);
                for (int i = 0; i < 3; ++i) {
                    ASSERT_GE(e[i], 0.0f);
                    // The upper bound is strict: a full turn has to be reported as 0, also when
                    // rounding brings a tiny negative angle up to 360.
                    ASSERT_LT(e[i], 360.0f);
                }
                ASSERT_TRUE(SameRotation(Quat::Euler(e), q, 0.05f))
                    << "(" << x << ", " << y << ", " << z << ")";
            }
        }
    }
}

TEST(Quat, EulerAnglesAtThePolesPutsTheTurnOnYaw) {
    // At a pitch of 90 only yaw minus roll matters, so 30 and 20 come back as yaw 10 and roll 0.
    const Vector3 e = Quat::EulerAngles(Quat::Euler(90, 30, 20));
    EXPECT_NEAR(e.x, 90, 1e-3f);
    EXPECT_NEAR(e.z, 0, 1e-3f);
    EXPECT_NEAR(e.y, 10, 1e-2f);  // looking straight down, roll and yaw are the same turn
}

TEST(Quat, AngleAxisAndToAngleAxis) {
    EXPECT_TRUE(SameRotation(Quat::AngleAxis(90, Vec3::Up), Quat::Euler(0, 90, 0)));
    // The axis may have any non-zero length; only its direction counts.
    EXPECT_TRUE(SameRotation(Quat::AngleAxis(90, Vec3::Up * 7.0f), Quat::Euler(0, 90, 0)));
    // A zero axis gives nothing to turn about, so the angle is dropped.
    EXPECT_EQ(Quat::AngleAxis(45, Vec3::Zero), Quat::Identity);

    float angle = 0;
    Vector3 axis{0, 0, 0};
    Quat::ToAngleAxis(Quat::AngleAxis(120, {1, 1, 0}), angle, axis);
    EXPECT_NEAR(angle, 120, 1e-3f);
    EXPECT_TRUE(Near(axis, Vec3::Normalized({1, 1, 0})));
    // The identity has no axis of its own, so right is the agreed answer. The variables still hold
    // the 120 degree result, which proves that both are overwritten.
    Quat::ToAngleAxis(Quat::Identity, angle, axis);
    EXPECT_EQ(angle, 0);
    EXPECT_EQ(axis, Vec3::Right);
}

TEST(Quat, LookRotationPointsForwardAndKeepsUpUp) {
    const Vector3 forwards[] = {
        Vec3::Forward, Vec3::Right, Vec3::Back, {1, 0, 1}, {0.3f, 0.5f, -2}, {0, -0.9f, 0.1f},
    };
    for (const auto& f : forwards) {
        const Quaternion q = Quat::LookRotation(f);
        EXPECT_TRUE(Near(q * Vec3::Forward, Vec3::Normalized(f)));
        const Vector3 up = q * Vec3::Up;
        // Up may lean with the view but must not point below the horizon, even for the steep last
        // direction.
        EXPECT_GE(Vec3::Dot(up, Vec3::Up), 0.0f);
        EXPECT_NEAR(Vec3::Dot(up, Vec3::Normalized(f)), 0, 1e-5f);
        EXPECT_NEAR(Vec3::Dot(q * Vec3::Right, Vec3::Up), 0, 1e-5f) << "no roll";
    }
    EXPECT_TRUE(SameRotation(Quat::LookRotation(Vec3::Right), Quat::Euler(0, 90, 0)));
    // With right as the up hint, the head tilts to the right while the view stays forward, which
    // is a roll of -90.
    EXPECT_TRUE(
        SameRotation(Quat::LookRotation(Vec3::Forward, Vec3::Right), Quat::Euler(0, 0, -90)));
}

TEST(Quat, LookRotationHandlesDegenerateInput) {
    EXPECT_EQ(Quat::LookRotation(Vec3::Zero), Quat::Identity);
    // Looking along the default up leaves no sideways direction, since the cross product of the
    // two is zero. The roll is then open, so only the view direction and the unit length are
    // checked.
    const Vector3 straight[] = {Vec3::Up, Vec3::Down, Vec3::Up * 3.0f};
    for (const auto& f : straight) {
        const Quaternion q = Quat::LookRotation(f);
        EXPECT_TRUE(Near(q * Vec3::Forward, Vec3::Normalized(f)));
        EXPECT_NEAR(Quat::Dot(q, q), 1, 1e-5f);
    }
    EXPECT_TRUE(Near(Quat::LookRotation(Vec3::Right, Vec3::Zero) * Vec3::Forward, Vec3::Right));
}

TEST(Quat, FromToRotationTurnsOneDirectionOntoAnother) {
    struct Case {
        Vector3 from, to;
    };
    // Opposite pairs such as forward and back have a zero cross product and endlessly many
    // half-turn axes. Any of them will do, so the loop checks where the direction lands and not
    // which axis was used.
    const Case cases[] = {
        {Vec3::Forward, Vec3::Right}, {Vec3::Up, {1, 1, 1}},
        {{2, 0, 0}, {0, 0, -5}},      {Vec3::Forward, Vec3::Back},
        {Vec3::Right, Vec3::Left},    {Vec3::Up, Vec3::Down},
        {{1, 2, 3}, {1, 2, 3}},       {{0.1f, -1, 0.2f}, {0.1f, 1, 0.2f}},
    };
    for (const auto& c : cases) {
        const Quaternion q = Quat::FromToRotation(c.from, c.to);
        EXPECT_TRUE(Near(q * Vec3::Normalized(c.from), Vec3::Normalized(c.to), 1e-4f));
        EXPECT_NEAR(Quat::Dot(q, q), 1, 1e-5f);
    }
    // A zero vector has no direction to turn from.
    EXPECT_EQ(Quat::FromToRotation(Vec3::Zero, Vec3::Up), Quat::Identity);
    EXPECT_TRUE(
        SameRotation(Quat::FromToRotation(Vec3::Forward, Vec3::Right), Quat::Euler(0, 90, 0)));
}

TEST(Quat, InterpolationTakesTheShortWay) {
    const Quaternion a = Quat::Identity;
    const Quaternion b = Quat::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quat::Slerp(a, b, 0.5f), Quat::Euler(0, 45, 0)));
    // Although -b is the same rotation as b, blending towards it without flipping its sign would
    // go the long way round and stand at yaw 225 half-way.
    EXPECT_TRUE(SameRotation(Quat::Slerp(a, -b, 0.5f), Quat::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quat::Slerp(a, b, 2.0f), b));
    // The unclamped form carries on past the end: twice 90 degrees is 180.
    EXPECT_TRUE(SameRotation(Quat::SlerpUnclamped(a, b, 2.0f), Quat::Euler(0, 180, 0)));
    EXPECT_TRUE(SameRotation(Quat::Lerp(a, b, 0.5f), Quat::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quat::Lerp(a, -b, 1.0f), b));
    EXPECT_TRUE(SameRotation(Quat::Slerp(b, b, 0.3f), b));
    // A plain component blend at 0.3 would have a squared length of about 0.88, so the result has
    // to be normalized again.
    EXPECT_NEAR(Quat::Dot(Quat::Lerp(a, b, 0.3f), Quat::Lerp(a, b, 0.3f)), 1, 1e-5f);
}

TEST(Quat, RotateTowardsStepsByAtMostTheGivenAngle) {
    const Quaternion target = Quat::Euler(0, 90, 0);
    EXPECT_TRUE(
        SameRotation(Quat::RotateTowards(Quat::Identity, target, 30), Quat::Euler(0, 30, 0)));
    // A step of 100 exceeds the 90 degrees left and must land on the target exactly, hence the
    // exact comparison.
    EXPECT_EQ(Quat::RotateTowards(Quat::Identity, target, 100), target);
    EXPECT_EQ(Quat::RotateTowards(target, target, 5), target);
    // With no angle left, even a negative step must not move away from the target.
    EXPECT_EQ(Quat::RotateTowards(target, target, -5), target);
}

TEST(Quat, InverseAngleAndNormalize) {
    const Quaternion q = Quat::Euler(30, -70, 15);
    EXPECT_TRUE(SameRotation(q * Quat::Inverse(q), Quat::Identity));
    EXPECT_TRUE(Near(Quat::Inverse(q) * (q * Vector3{1, 2, 3}), {1, 2, 3}, 1e-4f));
    EXPECT_EQ(Quat::Inverse(Quaternion{0, 0, 0, 0}), Quat::Identity);

    EXPECT_NEAR(Quat::Angle(Quat::Identity, Quat::Euler(0, 90, 0)), 90, 1e-3f);
    EXPECT_NEAR(Quat::Angle(q, -q), 0, 1e-3f);
    // The cosine of half this angle rounds to 1 in a float, so an angle taken from the arc cosine
    // of the dot product would come out as 0.
    EXPECT_NEAR(Quat::Angle(Quat::Identity, Quat::Euler(0.01f, 0, 0)), 0.01f, 1e-4f);
    EXPECT_NEAR(Quat::Angle(Quat::Identity, Quat::Euler(0, 180, 0)), 180, 1e-3f);

    // A zero quaternion has no length to divide by, so the identity stands in for it.
    EXPECT_EQ(Quat::Normalize(Quaternion{0, 0, 0, 0}), Quat::Identity);
    // The scalar part comes first, so this is the identity at twice its length.
    const Quaternion n = Quat::Normalize(Quaternion{2, 0, 0, 0});
    EXPECT_EQ(n, Quat::Identity);
}

}  // namespace
