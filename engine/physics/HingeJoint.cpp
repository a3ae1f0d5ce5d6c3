/*
 * Builds a hinge from Setup's fully locked default by changing only angular axis 0, the joint
 * frame's x axis. Limits, spring and motor are stored whether or not their switch is on, and
 * setup() passes on the ones in use.
 */
#include "engine/physics/HingeJoint.h"

namespace engine {

void HingeJoint::SetUseLimits(bool use) {
    useLimits_ = use;
    SettingsChanged();
}
void HingeJoint::SetLimits(const JointLimits& limits) {
    limits_ = limits;
    SettingsChanged();
}
void HingeJoint::SetUseSpring(bool use) {
    useSpring_ = use;
    SettingsChanged();
}
void HingeJoint::SetSpring(const JointSpring& spring) {
    spring_ = spring;
    SettingsChanged();
}
void HingeJoint::SetUseMotor(bool use) {
    useMotor_ = use;
    SettingsChanged();
}
void HingeJoint::SetMotor(const JointMotor& motor) {
    motor_ = motor;
    SettingsChanged();
}

float HingeJoint::angle() const {
    return AxisAngle(0);
}

float HingeJoint::velocity() const {
    return AxisSpeed(0);
}

Joint::Setup HingeJoint::setup() const {
    Setup setup;
    if (useLimits_) {
        setup.angular[0] = ConfigurableJointMotion::Limited;
        setup.angularLow[0] = limits_.min;
        setup.angularHigh[0] = limits_.max;
        setup.angularBounce[0] = limits_.bounciness;
    } else {
        // Has to be set, because Setup starts with this axis Locked and the hinge could not turn.
        setup.angular[0] = ConfigurableJointMotion::Free;
    }
    if (useSpring_) {
        setup.spring[0] = true;
        setup.angularSpring[0] = spring_;
    }
    // A motor with freeSpin set is left out, so setup.motor stays false.
    if (useMotor_ && !motor_.freeSpin) {
        setup.motor = true;
        setup.angularMotor = motor_;
    }
    return setup;
}

}  // namespace engine
