/*
 * Builds affine transforms in GLM's column-major layout and applies matrices to points and
 * directions. Translate, Rotate and Scale all go through TRS with neutral values for the other
 * parts.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <glm/matrix.hpp>

namespace engine::Mat4 {

Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    // Built column by column: each rotated axis scaled, then the translation column.
    const glm::mat3 r = glm::mat3_cast(rotation);
    Matrix4x4 m{1.0f};
    // Scaling whole columns applies the scale before the rotation. mat3_cast expects a unit
    // quaternion; another length would distort the axes.
    m[0] = Vector4{r[0] * scale.x, 0.0f};
    m[1] = Vector4{r[1] * scale.y, 0.0f};
    m[2] = Vector4{r[2] * scale.z, 0.0f};
    m[3] = Vector4{position, 1.0f};
    return m;
}

Matrix4x4 Translate(const Vector3& position) {
    return TRS(position, Quat::Identity, Vec3::One);
}

Matrix4x4 Rotate(const Quaternion& rotation) {
    return TRS(Vec3::Zero, rotation, Vec3::One);
}

Matrix4x4 Scale(const Vector3& scale) {
    return TRS(Vec3::Zero, Quat::Identity, scale);
}

Vector3 MultiplyPoint(const Matrix4x4& m, const Vector3& point) {
    const Vector4 p = m * Vector4{point, 1.0f};
    return p.w != 0.0f ? Vector3{p} / p.w : Vector3{p};
}

Vector3 MultiplyPoint3x4(const Matrix4x4& m, const Vector3& point) {
    return Vector3{m[0]} * point.x + Vector3{m[1]} * point.y + Vector3{m[2]} * point.z +
           Vector3{m[3]};
}

Vector3 MultiplyVector(const Matrix4x4& m, const Vector3& vector) {
    return Vector3{m[0]} * vector.x + Vector3{m[1]} * vector.y + Vector3{m[2]} * vector.z;
}

Matrix4x4 Inverse(const Matrix4x4& m) {
    const float det = glm::determinant(m);
    // The test is for exactly 0, though very small scales reach it by underflow, such as 1e-20 on
    // all axes. A point put through the returned Zero lands on the origin.
    if (det == 0.0f || !std::isfinite(det)) {
        return Zero;
    }
    return glm::inverse(m);
}

Matrix4x4 Transpose(const Matrix4x4& m) {
    return glm::transpose(m);
}

}  // namespace engine::Mat4
