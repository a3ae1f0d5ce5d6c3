/*
 * Turns twist and swing limits into the six-axis Setup that a joint is built from. Each setter
 * stores its value and calls SettingsChanged, which flags a joint already in the world, and
 * setup() reads the stored values afresh. The linear axes are not touched, so they keep Setup's
 * Locked default.
 */
#include "engine/physics/CharacterJoint.h"

#include <cmath>

namespace engine {

void CharacterJoint::SetSwingAxis(const Vector3& axis) {
    swingAxis_ = axis;
    SettingsChanged();
}
void CharacterJoint::SetLowTwistLimit(const SoftJointLimit& limit) {
    lowTwistLimit_ = limit;
    SettingsChanged();
}
void CharacterJoint::SetHighTwistLimit(const SoftJointLimit& limit) {
    highTwistLimit_ = limit;
    SettingsChanged();
}
void CharacterJoint::SetSwing1Limit(const SoftJointLimit& limit) {
    swing1Limit_ = limit;
    SettingsChanged();
}
void CharacterJoint::SetSwing2Limit(const SoftJointLimit& limit) {
    swing2Limit_ = limit;
    SettingsChanged();
}
void CharacterJoint::SetTwistLimitSpring(const SoftJointLimitSpring& spring) {
    twistLimitSpring_ = spring;
    SettingsChanged();
}
void CharacterJoint::SetSwingLimitSpring(const SoftJointLimitSpring& spring) {
    swingLimitSpring_ = spring;
    SettingsChanged();
}

Joint::Setup CharacterJoint::setup() const {
    Setup setup;
    setup.secondaryAxis = swingAxis_;
    setup.angular[0] = ConfigurableJointMotion::Limited;
    setup.angularLow[0] = lowTwistLimit_.limit;
    setup.angularHigh[0] = highTwistLimit_.limit;
    // Setup holds one bounce value per axis; the twist axis takes it from the low limit.
    setup.angularBounce[0] = lowTwistLimit_.bounciness;
    setup.angularLimitSpring[0] = twistLimitSpring_;
    const SoftJointLimit* swings[2] = {&swing1Limit_, &swing2Limit_};
    for (int i = 1; i < 3; ++i) {
        // Swing is symmetric, so the sign is dropped: 40 and -40 both give -40 to 40. Index i - 1
        // pairs axis 1 with swing1Limit_ and axis 2 with swing2Limit_.
        const float limit = std::fabs(swings[i - 1]->limit);
        setup.angular[i] = ConfigurableJointMotion::Limited;
        setup.angularLow[i] = -limit;
        setup.angularHigh[i] = limit;
        setup.angularBounce[i] = swings[i - 1]->bounciness;
        setup.angularLimitSpring[i] = swingLimitSpring_;
    }
    return setup;
}

}  // namespace engine
