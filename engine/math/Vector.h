#pragma once
// Vectors are GLM's types, so they interoperate with GLM and cost nothing extra; Vec2 and Vec3
// add the named directions and game helpers. Axes: X right, Y up, Z forward (left-handed).
// Note: a default-constructed GLM vector is uninitialised; write `Vector3 v{}` for zero.
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;

namespace Vec3 {

inline constexpr Vector3 Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 One{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Left{-1.0f, 0.0f, 0.0f};

inline float Dot(const Vector3& a, const Vector3& b) {
    return glm::dot(a, b);
}
inline Vector3 Cross(const Vector3& a, const Vector3& b) {
    return glm::cross(a, b);
}
inline float SqrMagnitude(const Vector3& v) {
    return glm::dot(v, v);
}
inline float Magnitude(const Vector3& v) {
    return glm::length(v);
}
inline float Distance(const Vector3& a, const Vector3& b) {
    return glm::length(b - a);
}
// Component-wise product.
inline Vector3 Scale(const Vector3& a, const Vector3& b) {
    return a * b;
}
inline Vector3 Min(const Vector3& a, const Vector3& b) {
    return glm::min(a, b);
}
inline Vector3 Max(const Vector3& a, const Vector3& b) {
    return glm::max(a, b);
}

// Unit vector in the same direction; a (near) zero vector stays zero instead of becoming NaN.
Vector3 Normalized(const Vector3& v);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);

// Unsigned angle in degrees, 0..180; 0 when either vector is zero.
float Angle(const Vector3& from, const Vector3& to);
// Angle in degrees, positive when from turns to `to` clockwise seen from the tip of axis
// (SignedAngle(Forward, Right, Up) == 90). Opposite vectors give +180.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
// See Mathf::SmoothDamp; maxSpeed limits the length of the step towards target.
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                   float smoothTime, float maxSpeed, float deltaTime);

Vector3 Lerp(const Vector3& a, const Vector3& b, float t);  // t clamped to 0..1
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
// Turns the direction along the great circle and blends the length linearly; t clamped.
Vector3 Slerp(const Vector3& a, const Vector3& b, float t);

// Projection onto the line of onNormal (zero for a zero normal) and onto the plane through the
// origin with that normal.
Vector3 Project(const Vector3& v, const Vector3& onNormal);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
// Mirror of inDirection about the plane with unit normal inNormal.
Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal);

}  // namespace Vec3

namespace Vec2 {

inline constexpr Vector2 Zero{0.0f, 0.0f};
inline constexpr Vector2 One{1.0f, 1.0f};
inline constexpr Vector2 Up{0.0f, 1.0f};
inline constexpr Vector2 Down{0.0f, -1.0f};
inline constexpr Vector2 Right{1.0f, 0.0f};
inline constexpr Vector2 Left{-1.0f, 0.0f};

inline float Dot(const Vector2& a, const Vector2& b) {
    return glm::dot(a, b);
}
inline float SqrMagnitude(const Vector2& v) {
    return glm::dot(v, v);
}
inline float Magnitude(const Vector2& v) {
    return glm::length(v);
}
inline float Distance(const Vector2& a, const Vector2& b) {
    return glm::length(b - a);
}
inline Vector2 Scale(const Vector2& a, const Vector2& b) {
    return a * b;
}
inline Vector2 Min(const Vector2& a, const Vector2& b) {
    return glm::min(a, b);
}
inline Vector2 Max(const Vector2& a, const Vector2& b) {
    return glm::max(a, b);
}
// The vector turned 90 degrees counter-clockwise.
inline Vector2 Perpendicular(const Vector2& v) {
    return {-v.y, v.x};
}

Vector2 Normalized(const Vector2& v);
Vector2 ClampMagnitude(const Vector2& v, float maxLength);
float Angle(const Vector2& from, const Vector2& to);
// Positive counter-clockwise (SignedAngle(Right, Up) == 90).
float SignedAngle(const Vector2& from, const Vector2& to);
Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity,
                   float smoothTime, float maxSpeed, float deltaTime);
Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal);

}  // namespace Vec2

}  // namespace engine
