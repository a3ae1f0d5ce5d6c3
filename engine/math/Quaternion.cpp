#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::Quat {
namespace {

constexpr float kMinLength = 1e-6f;

// A degree value from the decomposition wrapped into [0, 360).
float WrapDegrees(double radians) {
    double degrees = std::fmod(radians * (180.0 / 3.14159265358979323846), 360.0);
    if (degrees < 0.0) {
        degrees += 360.0;
    }
    const auto wrapped = static_cast<float>(degrees);
    // 359.99999999 rounds to 360.0f; -0 would print as "-0".
    return wrapped >= 360.0f || wrapped == 0.0f ? 0.0f : wrapped;
}

Vector3 AnyPerpendicular(const Vector3& unit) {
    const Vector3 candidate = glm::cross(unit, Vec3::Right);
    if (glm::dot(candidate, candidate) > kMinLength) {
        return glm::normalize(candidate);
    }
    return glm::normalize(glm::cross(unit, Vec3::Up));
}

}  // namespace

Quaternion Euler(float x, float y, float z) {
    const float hx = x * Mathf::Deg2Rad * 0.5f;
    const float hy = y * Mathf::Deg2Rad * 0.5f;
    const float hz = z * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx{std::cos(hx), std::sin(hx), 0.0f, 0.0f};
    const Quaternion qy{std::cos(hy), 0.0f, std::sin(hy), 0.0f};
    const Quaternion qz{std::cos(hz), 0.0f, 0.0f, std::sin(hz)};
    return qy * qx * qz;
}

Quaternion Euler(const Vector3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Vector3 EulerAngles(const Quaternion& q) {
    // Work in double on the rotation matrix M = Ry * Rx * Rz of the unit quaternion:
    //   m12 = -sin x,  (m02, m22) = cos x * (sin y, cos y).
    const double length =
        std::sqrt(static_cast<double>(q.w) * q.w + static_cast<double>(q.x) * q.x +
                  static_cast<double>(q.y) * q.y + static_cast<double>(q.z) * q.z);
    if (length == 0.0 || !std::isfinite(length)) {
        return Vec3::Zero;
    }
    const double x = q.x / length;
    const double y = q.y / length;
    const double z = q.z / length;
    const double w = q.w / length;

    const double m00 = 1.0 - 2.0 * (y * y + z * z);
    const double m01 = 2.0 * (x * y - w * z);
    const double m02 = 2.0 * (x * z + w * y);
    const double m12 = 2.0 * (y * z - w * x);
    const double m20 = 2.0 * (x * z - w * y);
    const double m21 = 2.0 * (y * z + w * x);
    const double m22 = 1.0 - 2.0 * (x * x + y * y);

    const double cosX = std::sqrt(m02 * m02 + m22 * m22);
    const double pitch = std::atan2(-m12, cosX);
    // Within this of the poles a float quaternion no longer tells yaw from roll.
    constexpr double kPole = 1e-5;
    double yaw = 0.0;
    double roll = 0.0;
    if (cosX > kPole) {
        yaw = std::atan2(m02, m22);
        // Roll from Ry(-yaw) * M = Rx * Rz, whose first row is (cos z, -sin z, 0). These entries
        // stay large near the poles, where (m10, m11) shrink to rounding noise.
        const double cy = std::cos(yaw);
        const double sy = std::sin(yaw);
        roll = std::atan2(-(cy * m01 - sy * m21), cy * m00 - sy * m20);
    } else {
        // Gimbal lock: with roll 0, M's first column is (cos y, 0, -sin y).
        yaw = std::atan2(-m20, m00);
    }
    return {WrapDegrees(pitch), WrapDegrees(yaw), WrapDegrees(roll)};
}

Quaternion AngleAxis(float angle, const Vector3& axis) {
    const float length = glm::length(axis);
    if (length < kMinLength) {
        return Identity;
    }
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const Vector3 v = axis * (std::sin(half) / length);
    return {std::cos(half), v.x, v.y, v.z};
}

void ToAngleAxis(const Quaternion& q, float& angle, Vector3& axis) {
    const Quaternion n = Normalize(q);
    const Vector3 v{n.x, n.y, n.z};
    const float sinHalf = glm::length(v);
    angle = 2.0f * std::atan2(sinHalf, n.w) * Mathf::Rad2Deg;
    axis = sinHalf < kMinLength ? Vec3::Right : v / sinHalf;
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    if (glm::dot(forward, forward) < kMinLength * kMinLength) {
        return Identity;
    }
    const Vector3 f = glm::normalize(forward);
    const Vector3 side = glm::cross(up, f);
    if (glm::dot(side, side) < kMinLength * kMinLength) {
        return FromToRotation(Vec3::Forward, f);
    }
    const Vector3 r = glm::normalize(side);
    const Vector3 u = glm::cross(f, r);
    return Normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    if (glm::dot(from, from) < kMinLength * kMinLength ||
        glm::dot(to, to) < kMinLength * kMinLength) {
        return Identity;
    }
    const Vector3 f = glm::normalize(from);
    const Vector3 t = glm::normalize(to);
    const float d = glm::dot(f, t);
    if (d >= 1.0f - kMinLength) {
        return Identity;
    }
    if (d <= -1.0f + kMinLength) {
        return AngleAxis(180.0f, AnyPerpendicular(f));
    }
    // (1 + cos a, sin a * axis) normalised is the half-angle quaternion of the turn.
    const Vector3 c = glm::cross(f, t);
    return Normalize(Quaternion{1.0f + d, c.x, c.y, c.z});
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion target = b;
    float cosTheta = Dot(a, b);
    if (cosTheta < 0.0f) {
        target = -b;
        cosTheta = -cosTheta;
    }
    if (cosTheta > 0.9995f) {
        return Normalize(a + (target - a) * t);
    }
    const float theta = std::acos(std::min(cosTheta, 1.0f));
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Normalize(a * wa + target * wb);
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    const Quaternion target = Dot(a, b) < 0.0f ? -b : b;
    return Normalize(a + (target - a) * t);
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Land exactly on the target so that callers can test for arrival with ==.
    if (angle == 0.0f || angle <= maxDegreesDelta) {
        return to;
    }
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

Quaternion Inverse(const Quaternion& q) {
    const float sqrLength = Dot(q, q);
    if (sqrLength == 0.0f) {
        return Identity;
    }
    return glm::conjugate(q) / sqrLength;
}

Quaternion Normalize(const Quaternion& q) {
    const float length = std::sqrt(Dot(q, q));
    if (length < kMinLength || !std::isfinite(length)) {
        return Identity;
    }
    return q / length;
}

float Dot(const Quaternion& a, const Quaternion& b) {
    return glm::dot(a, b);
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // The relative turn's half angle via atan2 stays precise for tiny turns.
    const Quaternion r = glm::conjugate(Normalize(a)) * Normalize(b);
    const float sinHalf = glm::length(Vector3{r.x, r.y, r.z});
    return 2.0f * std::atan2(sinHalf, std::fabs(r.w)) * Mathf::Rad2Deg;
}

}  // namespace engine::Quat
