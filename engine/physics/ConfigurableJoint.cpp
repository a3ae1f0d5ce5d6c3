/*
 * Maps per-axis motions and limits onto the Setup a joint is built from. The setters, including
 * the per-axis ones that go through SetLinearMotion and SetAngularMotion, store their value and
 * call SettingsChanged, so a joint in the world is flagged for rebuilding. Limits are copied
 * whatever the motion of their axis is; the motion travels beside them.
 */
#include "engine/physics/ConfigurableJoint.h"

#include <cmath>

namespace engine {

void ConfigurableJoint::SetSecondaryAxis(const Vector3& axis) {
    secondaryAxis_ = axis;
    SettingsChanged();
}
// axis indexes the array unchecked and must be 0, 1 or 2; the header's callers pass just those.
void ConfigurableJoint::SetLinearMotion(int axis, ConfigurableJointMotion motion) {
    linear_[axis] = motion;
    SettingsChanged();
}
void ConfigurableJoint::SetAngularMotion(int axis, ConfigurableJointMotion motion) {
    angular_[axis] = motion;
    SettingsChanged();
}
void ConfigurableJoint::SetLinearLimit(const SoftJointLimit& limit) {
    linearLimit_ = limit;
    SettingsChanged();
}
void ConfigurableJoint::SetLinearLimitSpring(const SoftJointLimitSpring& spring) {
    linearLimitSpring_ = spring;
    SettingsChanged();
}
void ConfigurableJoint::SetLowAngularXLimit(const SoftJointLimit& limit) {
    lowAngularXLimit_ = limit;
    SettingsChanged();
}
void ConfigurableJoint::SetHighAngularXLimit(const SoftJointLimit& limit) {
    highAngularXLimit_ = limit;
    SettingsChanged();
}
void ConfigurableJoint::SetAngularYLimit(const SoftJointLimit& limit) {
    angularYLimit_ = limit;
    SettingsChanged();
}
void ConfigurableJoint::SetAngularZLimit(const SoftJointLimit& limit) {
    angularZLimit_ = limit;
    SettingsChanged();
}
void ConfigurableJoint::SetAngularXLimitSpring(const SoftJointLimitSpring& spring) {
    angularXLimitSpring_ = spring;
    SettingsChanged();
}
void ConfigurableJoint::SetAngularYZLimitSpring(const SoftJointLimitSpring& spring) {
    angularYZLimitSpring_ = spring;
    SettingsChanged();
}

Joint::Setup ConfigurableJoint::setup() const {
    Setup setup;
    setup.secondaryAxis = secondaryAxis_;
    for (int i = 0; i < 3; ++i) {
        setup.linear[i] = linear_[i];
        setup.angular[i] = angular_[i];
    }
    // The linear limit is a distance from the anchor, so its sign is dropped: -0.5 gives 0.5.
    setup.linearLimit = std::fabs(linearLimit_.limit);
    setup.linearBounce = linearLimit_.bounciness;
    setup.linearSpring = linearLimitSpring_;
    // The x limits keep their signs, since low and high are separate values.
    setup.angularLow[0] = lowAngularXLimit_.limit;
    setup.angularHigh[0] = highAngularXLimit_.limit;
    setup.angularBounce[0] = lowAngularXLimit_.bounciness;
    setup.angularLimitSpring[0] = angularXLimitSpring_;
    const SoftJointLimit* limits[2] = {&angularYLimit_, &angularZLimit_};
    for (int i = 1; i < 3; ++i) {
        // One number gives both ends: 30 or -30 becomes the range -30 to 30.
        const float limit = std::fabs(limits[i - 1]->limit);
        setup.angularLow[i] = -limit;
        setup.angularHigh[i] = limit;
        setup.angularBounce[i] = limits[i - 1]->bounciness;
        setup.angularLimitSpring[i] = angularYZLimitSpring_;
    }
    return setup;
}

}  // namespace engine
