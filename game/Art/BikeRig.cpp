/*
 * Turns distance, steer, lean and tuck into local transforms on the bike's named child parts.
 * Awake must run first: it finds the parts and stores their rest poses, and later poses are built
 * from that rest, not added to the previous pose. A part that was not found is skipped, and
 * SetLean and SetTuck both end in PoseRider.
 */
#include "game/Art/BikeRig.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "game/Art/BikeModel.h"

namespace game {

using engine::Quaternion;
namespace Quat = engine::Quat;

void BikeRig::Awake() {
    engine::Transform& root = transform();
    rearWheel_ = root.Find("RearWheel");
    frontWheel_ = root.Find("Fork/FrontWheel");
    fork_ = root.Find("Fork");
    rider_ = root.Find("Rider");
    torso_ = root.Find("Rider/Torso");
    rearRest_ = rearWheel_ ? rearWheel_->localRotation() : Quat::Identity;
    frontRest_ = frontWheel_ ? frontWheel_->localRotation() : Quat::Identity;
    forkRest_ = fork_ ? fork_->localRotation() : Quat::Identity;
    torsoRest_ = torso_ ? torso_->localRotation() : Quat::Identity;
    riderRest_ = rider_ ? rider_->localPosition() : engine::Vector3{0.0f};
}

bool BikeRig::complete() const {
    return rearWheel_ && frontWheel_ && fork_ && rider_ && torso_;
}

void BikeRig::Roll(float metres) {
    const float degrees = metres / BikeDimensions::wheelRadius * engine::Mathf::Rad2Deg;
    // Metres over radius gives radians: 1 m / 0.31 m is 3.23 rad, about 184.8 degrees. A second
    // metre makes 369.7, which wraps to 9.7; keeping the angle below 360 preserves float precision
    // on long rides.
    wheelAngle_ = engine::Mathf::Repeat(wheelAngle_ + degrees, 360.0f);
    // Rolling forward turns the top of the wheel forward: a positive turn about X.
    const Quaternion spin = Quat::Euler(wheelAngle_, 0.0f, 0.0f);
    if (rearWheel_) {
        rearWheel_->SetLocalRotation(rearRest_ * spin);
    }
    if (frontWheel_) {
        frontWheel_->SetLocalRotation(frontRest_ * spin);
    }
}

void BikeRig::SetSteer(float degrees) {
    steer_ = engine::Mathf::Clamp(degrees, -35.0f, 35.0f);
    if (fork_) {
        fork_->SetLocalRotation(forkRest_ * Quat::AngleAxis(steer_, engine::Vec3::Up));
    }
}

void BikeRig::SetLean(float degrees) {
    lean_ = degrees;
    PoseRider();
}

void BikeRig::SetTuck(float amount) {
    tuck_ = engine::Mathf::Clamp01(amount);
    PoseRider();
}

void BikeRig::PoseRider() {
    if (!rider_ || !poseRider) {
        return;
    }
    // Hanging off: the body moves to the inside of the turn and leans a little further.
    const float hang = engine::Mathf::Clamp(lean_ / 45.0f, -1.0f, 1.0f);
    // The hang is full at 45 degrees of lean. At 22.5 it is 0.5: 0.08 m sideways, 0.02 m down and
    // a 7 degree roll. The drop uses the absolute value so that both sides lower the body.
    rider_->SetLocalPosition(riderRest_ +
                             engine::Vector3{hang * 0.16f, -std::abs(hang) * 0.04f, 0.0f});
    rider_->SetLocalRotation(Quat::Euler(0.0f, 0.0f, -hang * 14.0f));
    if (torso_) {
        torso_->SetLocalRotation(torsoRest_ * Quat::Euler(tuck_ * 6.0f, 0.0f, 0.0f));
    }
}

}  // namespace game
