#pragma once
// Rotations are GLM quaternions; Quat holds the game-facing helpers. Angles are degrees.
// Euler angles apply Z first, then X, then Y (q = qy * qx * qz): Euler(0, 90, 0) turns Forward
// to Right, Euler(90, 0, 0) turns Forward to Down. `q * v` rotates a vector.
// Note: `Quaternion q{}` is all zeros, not a rotation; start from Quat::Identity.
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Vector.h"

namespace engine {

using Quaternion = glm::quat;

namespace Quat {

// GLM's constructor order is (w, x, y, z).
inline constexpr Quaternion Identity{1.0f, 0.0f, 0.0f, 0.0f};

Quaternion Euler(float x, float y, float z);
Quaternion Euler(const Vector3& degrees);
// Euler angles (degrees, each in [0, 360)) that Euler() turns back into q. Near x = +-90 the
// Y and Z turns act about the same axis; the whole turn is then put on Y and z is 0.
Vector3 EulerAngles(const Quaternion& q);

// Turn of angle degrees about axis (normalised here); a zero axis gives Identity.
Quaternion AngleAxis(float angle, const Vector3& axis);
// The angle (degrees, 0..360) and unit axis of q; Identity gives 0 about Right.
void ToAngleAxis(const Quaternion& q, float& angle, Vector3& axis);

// Rotation whose forward (Z) is `forward` and whose up (Y) leans towards `up`. A zero forward
// gives Identity; a forward parallel to up turns Forward onto it by the shortest way.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec3::Up);
// Shortest rotation that turns direction from onto direction to; Identity if either is zero.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

// Interpolate by the shortest way; t clamped to 0..1 unless Unclamped. Lerp is normalised
// linear interpolation, cheaper and close to Slerp for small turns.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
// Turns from towards to by at most maxDegreesDelta.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

Quaternion Inverse(const Quaternion& q);
Quaternion Normalize(const Quaternion& q);  // a zero quaternion gives Identity
float Dot(const Quaternion& a, const Quaternion& b);
// Angle in degrees (0..180) of the turn between a and b.
float Angle(const Quaternion& a, const Quaternion& b);

}  // namespace Quat

}  // namespace engine
