/*
 * Checks matrix building, point transforms and inversion against the same work done with a
 * quaternion and plain vector arithmetic. The first two tests run a shared table of poses over a
 * shared table of points, so a pose added there is covered both forwards and backwards. The last
 * two use special matrices for the singular and the projective case.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "engine/math/MathExpect.h"

namespace {

using namespace engine;
using engine::testing::Near;

struct Pose {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// Scales must stay non-zero on every axis, because the inverse test runs this table too and a
// flattened pose cannot be undone.
const Pose kPoses[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
    {{-4, 0.5f, 10}, {30, -60, 15}, {2, 0.5f, 3}},
    {{0, 0, 0}, {0, 0, 0}, {-1, 1, 1}},  // mirrored
};

const Vector3 kPoints[] = {{0, 0, 0}, {1, 0, 0}, {0.5f, -2, 7}};

TEST(Mat4, TrsScalesThenRotatesThenTranslates) {
    for (const auto& pose : kPoses) {
        const Quaternion rotation = Quat::Euler(pose.euler);
        const Matrix4x4 m = Mat4::TRS(pose.position, rotation, pose.scale);
        EXPECT_TRUE(Near(Mat4::GetPosition(m), pose.position));
        for (const auto& p : kPoints) {
            // For the second pose and point (1, 0, 0), the 90 degree yaw turns the point to (0, 0,
            // -1) and the position moves it to (1, 2, 2).
            const Vector3 expected = pose.position + rotation * (pose.scale * p);
            EXPECT_TRUE(Near(Mat4::MultiplyPoint3x4(m, p), expected, 1e-4f));
            EXPECT_TRUE(Near(Mat4::MultiplyPoint(m, p), expected, 1e-4f));
            // A direction has no place in space, so the position must not be added here.
            EXPECT_TRUE(Near(Mat4::MultiplyVector(m, p), rotation * (pose.scale * p), 1e-4f));
        }
        // The rightmost factor acts on the point first, so this product has to scale, rotate and
        // translate in the same order as TRS.
        EXPECT_TRUE(Near(
            Mat4::MultiplyPoint3x4(
                Mat4::Translate(pose.position) * Mat4::Rotate(rotation) * Mat4::Scale(pose.scale),
                kPoints[2]),
            Mat4::MultiplyPoint3x4(m, kPoints[2]), 1e-4f));
    }
}

TEST(Mat4, InverseUndoesTheTransform) {
    for (const auto& pose : kPoses) {
        const Matrix4x4 m = Mat4::TRS(pose.position, Quat::Euler(pose.euler), pose.scale);
        const Matrix4x4 inverse = Mat4::Inverse(m);
        for (const auto& p : kPoints) {
            EXPECT_TRUE(
                Near(Mat4::MultiplyPoint3x4(inverse, Mat4::MultiplyPoint3x4(m, p)), p, 1e-4f));
        }
    }
}

TEST(Mat4, SingularMatrixInvertsToZeroNotNaN) {
    // A zero y scale makes the determinant 0, and dividing by it would fill the inverse with
    // infinities or NaN.
    const Matrix4x4 flat = Mat4::TRS({1, 2, 3}, Quat::Identity, {1, 0, 1});
    EXPECT_EQ(Mat4::Inverse(flat), Mat4::Zero);
    EXPECT_EQ(Mat4::MultiplyPoint3x4(Mat4::Inverse(flat), {5, 5, 5}), Vec3::Zero);
}

TEST(Mat4, MultiplyPointDividesByW) {
    Matrix4x4 m = Mat4::Identity;
    m[3][3] = 2;  // w = 2 for every point
    EXPECT_TRUE(Near(Mat4::MultiplyPoint(m, {2, 4, 6}), {1, 2, 3}));
    // The 3x4 form skips the division, so the same matrix leaves the point as it was.
    EXPECT_TRUE(Near(Mat4::MultiplyPoint3x4(m, {2, 4, 6}), {2, 4, 6}));
    // With w = 0 there is nothing to divide by, and the point must come back undivided.
    m[3][3] = 0;
    EXPECT_TRUE(Near(Mat4::MultiplyPoint(m, {2, 4, 6}), {2, 4, 6}));
    EXPECT_EQ(Mat4::Transpose(Mat4::Transpose(m)), m);
}

}  // namespace
