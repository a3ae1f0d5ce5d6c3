/*
 * Implements the Vec2 and Vec3 helpers. The maths that does not depend on the number of components
 * sits once in templates, and the public functions forward to them; the clamped Lerp differs from
 * LerpUnclamped only in limiting t first. Angles, Slerp and projection are written out directly,
 * as they need a cross product or their own handling of zero lengths. Nothing is kept between
 * calls: SmoothDamp's motion lives in the velocity reference, which the caller must pass back
 * unchanged on the next step.
 */
#include "engine/math/Vector.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Below this length a vector has no usable direction.
constexpr float kMinLength = 1e-5f;

template <typename V>
V NormalizedImpl(const V& v) {
    const float length = glm::length(v);
    // A NaN length fails this comparison too, so it also ends as the zero vector.
    return length > kMinLength ? v / length : V(0.0f);
}

// Compares squared lengths, so the square root is taken only when v must be shortened. For (3, 4)
// and a maxLength of 2, 25 > 4, the factor is 2 / 5 and the result is (1.2, 1.6).
template <typename V>
V ClampMagnitudeImpl(const V& v, float maxLength) {
    const float sqrLength = glm::dot(v, v);
    if (sqrLength > maxLength * maxLength) {
        return v * (maxLength / std::sqrt(sqrLength));
    }
    return v;
}

template <typename V>
V MoveTowardsImpl(const V& current, const V& target, float maxDistanceDelta) {
    const V toTarget = target - current;
    const float distance = glm::length(toTarget);
    // Returning target itself makes the arrival exact and prevents overshoot. The zero test
    // matters for a negative maxDistanceDelta, which would otherwise divide by zero once current
    // equals target.
    if (distance <= maxDistanceDelta || distance == 0.0f) {
        return target;
    }
    return current + toTarget * (maxDistanceDelta / distance);
}

// The vector form of Mathf::SmoothDamp: the same spring, with the step length limited instead of
// each component.
template <typename V>
V SmoothDampImpl(const V& current, const V& target, V& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    // Written as a negation so that a NaN deltaTime also stops here; velocity is left as it was.
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    V change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float sqrChange = glm::dot(change, change);
    // Shortens the gap as a whole, so the direction towards target is kept. With maxSpeed 10 and
    // smoothTime 0.5 the spring sees a gap of at most 5.
    if (sqrChange > maxChange * maxChange) {
        change *= maxChange / std::sqrt(sqrChange);
    }
    const V clampedTarget = current - change;

    const V temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    V output = clampedTarget + (change + temp) * decay;

    // A positive dot product means output has passed the real target, seen from current. Landing
    // on it and clearing velocity stops the spring from swinging past.
    if (glm::dot(target - current, output - target) > 0.0f) {
        output = target;
        velocity = V(0.0f);
    }
    return output;
}

template <typename V>
V LerpUnclampedImpl(const V& a, const V& b, float t) {
    return a + (b - a) * t;
}

// The factor 2 removes the part along the normal and adds it back reversed, which holds only for a
// unit normal: (1, -1) off (0, 1) gives (1, 1).
template <typename V>
V ReflectImpl(const V& inDirection, const V& inNormal) {
    return inDirection - 2.0f * glm::dot(inNormal, inDirection) * inNormal;
}

// Any unit vector at right angles to the unit vector v.
Vector3 AnyPerpendicular(const Vector3& v) {
    const Vector3 candidate = glm::cross(v, Vec3::Right);
    // The squared length here is 1 - v.x * v.x, which vanishes as v nears the X axis; Up is then
    // well away from v and safe to cross with.
    if (glm::dot(candidate, candidate) > kMinLength) {
        return glm::normalize(candidate);
    }
    return glm::normalize(glm::cross(v, Vec3::Up));
}

}  // namespace

namespace Vec3 {

Vector3 Normalized(const Vector3& v) {
    return NormalizedImpl(v);
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    return ClampMagnitudeImpl(v, maxLength);
}

// Cross length and dot product both scale with the two lengths, so the inputs need not be unit
// vectors.
float Angle(const Vector3& from, const Vector3& to) {
    // atan2 keeps precision for small angles, where acos of the dot product does not.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * Mathf::Rad2Deg;
}

// The axis decides only the sign; the size is the full angle between the vectors, not the angle as
// seen along axis.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Mathf::Sign(glm::dot(axis, glm::cross(from, to)));
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    return MoveTowardsImpl(current, target, maxDistanceDelta);
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                   float smoothTime, float maxSpeed, float deltaTime) {
    return SmoothDampImpl(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclampedImpl(a, b, Mathf::Clamp01(t));
}

Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclampedImpl(a, b, t);
}

Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
    t = Mathf::Clamp01(t);
    const float lengthA = glm::length(a);
    const float lengthB = glm::length(b);
    // A vector this short has no direction to turn from or to, so the blend is a straight line.
    if (lengthA < kMinLength || lengthB < kMinLength) {
        return LerpUnclampedImpl(a, b, t);
    }
    const Vector3 dirA = a / lengthA;
    const Vector3 dirB = b / lengthB;
    const Vector3 cross = glm::cross(dirA, dirB);
    const float crossLength = glm::length(cross);
    const float dot = glm::dot(dirA, dirB);
    const float length = lengthA + (lengthB - lengthA) * t;
    // Nearly equal directions give a cross product too short to divide by. The dot test separates
    // them from opposite directions, which need a real half turn.
    if (crossLength < kMinLength && dot > 0.0f) {
        return NormalizedImpl(LerpUnclampedImpl(dirA, dirB, t)) * length;
    }
    // Opposite directions have no unique plane of turning; any one is as good.
    const Vector3 axis = crossLength < kMinLength ? AnyPerpendicular(dirA) : cross / crossLength;
    // For a = (2, 0, 0), b = (0, 4, 0) and t = 0.5 this is 45 degrees in radians; with length 3
    // the result is about (2.12, 2.12, 0).
    const float angle = std::atan2(crossLength, dot) * t;
    // Rodrigues' rotation, with the axis at right angles to dirA.
    const Vector3 dir = dirA * std::cos(angle) + glm::cross(axis, dirA) * std::sin(angle);
    return dir * length;
}

// Dividing by the squared length lets onNormal have any usable length: (3, 4, 0) onto (2, 0, 0)
// gives 6 / 4 of it, (3, 0, 0).
Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    const float sqrLength = glm::dot(onNormal, onNormal);
    if (sqrLength < kMinLength * kMinLength) {
        return Zero;
    }
    return onNormal * (glm::dot(v, onNormal) / sqrLength);
}

// A zero planeNormal projects to zero, so v comes back unchanged.
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    return v - Project(v, planeNormal);
}

Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    return ReflectImpl(inDirection, inNormal);
}

}  // namespace Vec3

namespace Vec2 {

Vector2 Normalized(const Vector2& v) {
    return NormalizedImpl(v);
}

Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
    return ClampMagnitudeImpl(v, maxLength);
}

// The 2D cross product is signed; dropping the sign folds the result into 0..180, and SignedAngle
// puts it back.
float Angle(const Vector2& from, const Vector2& to) {
    const float cross = from.x * to.y - from.y * to.x;
    return std::atan2(std::fabs(cross), glm::dot(from, to)) * Mathf::Rad2Deg;
}

float SignedAngle(const Vector2& from, const Vector2& to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    return MoveTowardsImpl(current, target, maxDistanceDelta);
}

Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity,
                   float smoothTime, float maxSpeed, float deltaTime) {
    return SmoothDampImpl(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclampedImpl(a, b, Mathf::Clamp01(t));
}

Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclampedImpl(a, b, t);
}

Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal) {
    return ReflectImpl(inDirection, inNormal);
}

}  // namespace Vec2

}  // namespace engine
