#pragma once
// A joint with each of its six axes locked, limited or free. The joint frame's x axis is `axis`,
// its y axis secondaryAxis. Linear motion on the limited axes is kept within linearLimit of the
// anchor on each axis (a box, not a sphere); linearLimitSpring makes that limit soft (a tow bar
// with give). Angular x is limited between its low and high limits, y and z symmetrically.
#include "engine/physics/Joint.h"

namespace engine {

class ConfigurableJoint final : public Joint {
public:
    ConfigurableJoint() = default;
    ConfigurableJoint(const ConfigurableJoint&) = default;

    const Vector3& secondaryAxis() const { return secondaryAxis_; }
    void SetSecondaryAxis(const Vector3& axis);
    ConfigurableJointMotion xMotion() const { return linear_[0]; }
    ConfigurableJointMotion yMotion() const { return linear_[1]; }
    ConfigurableJointMotion zMotion() const { return linear_[2]; }
    void SetXMotion(ConfigurableJointMotion motion) { SetLinearMotion(0, motion); }
    void SetYMotion(ConfigurableJointMotion motion) { SetLinearMotion(1, motion); }
    void SetZMotion(ConfigurableJointMotion motion) { SetLinearMotion(2, motion); }
    ConfigurableJointMotion angularXMotion() const { return angular_[0]; }
    ConfigurableJointMotion angularYMotion() const { return angular_[1]; }
    ConfigurableJointMotion angularZMotion() const { return angular_[2]; }
    void SetAngularXMotion(ConfigurableJointMotion motion) { SetAngularMotion(0, motion); }
    void SetAngularYMotion(ConfigurableJointMotion motion) { SetAngularMotion(1, motion); }
    void SetAngularZMotion(ConfigurableJointMotion motion) { SetAngularMotion(2, motion); }

    const SoftJointLimit& linearLimit() const { return linearLimit_; }
    void SetLinearLimit(const SoftJointLimit& limit);
    const SoftJointLimitSpring& linearLimitSpring() const { return linearLimitSpring_; }
    void SetLinearLimitSpring(const SoftJointLimitSpring& spring);
    const SoftJointLimit& lowAngularXLimit() const { return lowAngularXLimit_; }
    void SetLowAngularXLimit(const SoftJointLimit& limit);
    const SoftJointLimit& highAngularXLimit() const { return highAngularXLimit_; }
    void SetHighAngularXLimit(const SoftJointLimit& limit);
    const SoftJointLimit& angularYLimit() const { return angularYLimit_; }
    void SetAngularYLimit(const SoftJointLimit& limit);
    const SoftJointLimit& angularZLimit() const { return angularZLimit_; }
    void SetAngularZLimit(const SoftJointLimit& limit);
    const SoftJointLimitSpring& angularXLimitSpring() const { return angularXLimitSpring_; }
    void SetAngularXLimitSpring(const SoftJointLimitSpring& spring);
    const SoftJointLimitSpring& angularYZLimitSpring() const { return angularYZLimitSpring_; }
    void SetAngularYZLimitSpring(const SoftJointLimitSpring& spring);

    Setup setup() const override;

private:
    void SetLinearMotion(int axis, ConfigurableJointMotion motion);
    void SetAngularMotion(int axis, ConfigurableJointMotion motion);

    Vector3 secondaryAxis_{0.0f, 1.0f, 0.0f};
    ConfigurableJointMotion linear_[3] = {ConfigurableJointMotion::Free,
                                          ConfigurableJointMotion::Free,
                                          ConfigurableJointMotion::Free};
    ConfigurableJointMotion angular_[3] = {ConfigurableJointMotion::Free,
                                           ConfigurableJointMotion::Free,
                                           ConfigurableJointMotion::Free};
    SoftJointLimit linearLimit_;
    SoftJointLimitSpring linearLimitSpring_;
    SoftJointLimit lowAngularXLimit_;
    SoftJointLimit highAngularXLimit_;
    SoftJointLimit angularYLimit_;
    SoftJointLimit angularZLimit_;
    SoftJointLimitSpring angularXLimitSpring_;
    SoftJointLimitSpring angularYZLimitSpring_;
};

}  // namespace engine
