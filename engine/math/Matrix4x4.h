#pragma once
// 4x4 matrices are GLM's column-major mat4 (m[column][row]); Mat4 builds and applies the
// translate-rotate-scale transforms that Transform composes. `Matrix4x4 m{1.0f}` is identity.
#include <glm/mat4x4.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

using Matrix4x4 = glm::mat4;

namespace Mat4 {

inline constexpr Matrix4x4 Identity{1.0f};
inline constexpr Matrix4x4 Zero{0.0f};

// Scale first, then rotate, then translate: TRS(p, r, s) * x == p + r * (s * x).
Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
Matrix4x4 Translate(const Vector3& position);
Matrix4x4 Rotate(const Quaternion& rotation);
Matrix4x4 Scale(const Vector3& scale);

// A general point transform with the perspective divide (skipped when w is 0).
Vector3 MultiplyPoint(const Matrix4x4& m, const Vector3& point);
// An affine point transform: the bottom row is taken as (0, 0, 0, 1). Faster.
Vector3 MultiplyPoint3x4(const Matrix4x4& m, const Vector3& point);
// A direction: rotation and scale only, no translation.
Vector3 MultiplyVector(const Matrix4x4& m, const Vector3& vector);

// A singular matrix (e.g. a zero scale) has no inverse: Zero is returned instead of NaNs.
Matrix4x4 Inverse(const Matrix4x4& m);
Matrix4x4 Transpose(const Matrix4x4& m);
inline Vector3 GetPosition(const Matrix4x4& m) {
    return Vector3{m[3]};
}

}  // namespace Mat4

}  // namespace engine
