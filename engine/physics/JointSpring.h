#pragma once
// The settings records of springs, limits and motors shared by wheel suspensions and joints.
// Angles are degrees; linear stiffness N/m, angular stiffness N*m per radian.
#include <limits>

namespace engine {

// A spring with a damper pulling towards a target: a wheel suspension (target 0..1 along the
// travel, 0 fully extended) or a hinge spring (target angle in degrees).
struct JointSpring {
    float spring = 0.0f;
    float damper = 0.0f;
    float targetPosition = 0.0f;
};

// Hinge angle limits in degrees.
struct JointLimits {
    float min = 0.0f;
    float max = 0.0f;
    float bounciness = 0.0f;  // 0..1
};

// Drives a hinge towards an angular speed (degrees per second) with at most force (N*m).
struct JointMotor {
    float targetVelocity = 0.0f;
    float force = 0.0f;
    bool freeSpin = false;
};

// One limit of a character or configurable joint: degrees for angles, metres for distance.
struct SoftJointLimit {
    float limit = 0.0f;
    float bounciness = 0.0f;
};

// Makes a limit soft: beyond it the joint is pulled back by this spring instead of stopping hard.
struct SoftJointLimitSpring {
    float spring = 0.0f;
    float damper = 0.0f;
};

enum class ConfigurableJointMotion { Locked, Limited, Free };

inline constexpr float kUnbreakable = std::numeric_limits<float>::infinity();

}  // namespace engine
