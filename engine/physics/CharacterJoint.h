#pragma once
// A ball-and-socket joint for ragdolls: twist about `axis` between a low and a high limit, swing
// about swingAxis up to swing1Limit and about the third axis up to swing2Limit (degrees). The
// limit springs make the limits soft.
#include "engine/physics/Joint.h"

namespace engine {

class CharacterJoint final : public Joint {
public:
    CharacterJoint() = default;
    CharacterJoint(const CharacterJoint&) = default;

    const Vector3& swingAxis() const { return swingAxis_; }
    void SetSwingAxis(const Vector3& axis);
    const SoftJointLimit& lowTwistLimit() const { return lowTwistLimit_; }
    void SetLowTwistLimit(const SoftJointLimit& limit);
    const SoftJointLimit& highTwistLimit() const { return highTwistLimit_; }
    void SetHighTwistLimit(const SoftJointLimit& limit);
    const SoftJointLimit& swing1Limit() const { return swing1Limit_; }
    void SetSwing1Limit(const SoftJointLimit& limit);
    const SoftJointLimit& swing2Limit() const { return swing2Limit_; }
    void SetSwing2Limit(const SoftJointLimit& limit);
    const SoftJointLimitSpring& twistLimitSpring() const { return twistLimitSpring_; }
    void SetTwistLimitSpring(const SoftJointLimitSpring& spring);
    const SoftJointLimitSpring& swingLimitSpring() const { return swingLimitSpring_; }
    void SetSwingLimitSpring(const SoftJointLimitSpring& spring);

    Setup setup() const override;

private:
    Vector3 swingAxis_{0.0f, 1.0f, 0.0f};
    SoftJointLimit lowTwistLimit_{-20.0f, 0.0f};
    SoftJointLimit highTwistLimit_{70.0f, 0.0f};
    SoftJointLimit swing1Limit_{40.0f, 0.0f};
    SoftJointLimit swing2Limit_{40.0f, 0.0f};
    SoftJointLimitSpring twistLimitSpring_;
    SoftJointLimitSpring swingLimitSpring_;
};

}  // namespace engine
