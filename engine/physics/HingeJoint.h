#pragma once
// A hinge: the connected body turns about `axis` through the anchor and nothing else. Optional
// limits (degrees), a spring towards a target angle and a motor towards an angular speed.
#include "engine/physics/Joint.h"

namespace engine {

class HingeJoint final : public Joint {
public:
    HingeJoint() = default;
    HingeJoint(const HingeJoint&) = default;

    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool use);
    const JointLimits& limits() const { return limits_; }
    void SetLimits(const JointLimits& limits);
    bool useSpring() const { return useSpring_; }
    void SetUseSpring(bool use);
    const JointSpring& spring() const { return spring_; }  // target in degrees
    void SetSpring(const JointSpring& spring);
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool use);
    const JointMotor& motor() const { return motor_; }
    void SetMotor(const JointMotor& motor);

    // This body's turn about the axis relative to the connected body since the joint was made,
    // degrees, and its rate in degrees per second.
    float angle() const;
    float velocity() const;

    Setup setup() const override;

private:
    bool useLimits_ = false;
    JointLimits limits_;
    bool useSpring_ = false;
    JointSpring spring_;
    bool useMotor_ = false;
    JointMotor motor_;
};

}  // namespace engine
