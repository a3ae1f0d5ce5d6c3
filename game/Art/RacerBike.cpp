#include "game/Art/RacerBike.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/Art/BikeModel.h"
#include "game/Art/BikeRig.h"
#include "game/Art/RiderPuppet.h"
#include "game/Art/VehicleFittings.h"

namespace game {
namespace {

namespace Mathf = engine::Mathf;
constexpr float kGravity = 9.81f;
// Farther than a racer goes in a physics step: it was placed, not ridden.
constexpr float kJump = 15.0f;
// How quickly the drawn heading and lean catch up with the racer's, seconds.
constexpr float kHeadingLag = 0.08f;
constexpr float kLeanLag = 0.15f;
constexpr float kMaxLean = 50.0f;
// Flat on the tank from this speed, m/s.
constexpr float kTuckSpeed = 45.0f;

engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0.0f;
    return v;
}

}  // namespace

RacerBike& RacerBike::Attach(engine::GameObject& racer, const BikeLivery& livery) {
    engine::GameObject& bike = BuildBike(livery, racer.name() + " (" + livery.name + ")");
    bike.transform().SetParent(&racer.transform(), false);
    // A racer with a physical rider shows its bones' pose (and its ragdoll) on the meshes.
    RiderPuppet::Attach(bike, racer);
    FitToDrawnBike(racer, bike);
    return bike.AddComponent<RacerBike>();
}

RacerBike* RacerBike::Of(const engine::GameObject& racer) {
    return racer.GetComponentInChildren<RacerBike>(true);
}

void RacerBike::Start() {
    rig_ = GetComponent<BikeRig>();
    Sample(true);
}

void RacerBike::Sample(bool snap) {
    const engine::Transform* racer = transform().parent();
    if (racer == nullptr) {
        return;
    }
    const engine::Vector3 position = racer->position();
    const engine::Quaternion rotation = racer->rotation();
    const float now = engine::Time::fixedTime();
    snap = snap || !placed_ || engine::Vec3::Distance(position, currentPosition_) > kJump;
    previousPosition_ = snap ? position : currentPosition_;
    previousRotation_ = snap ? rotation : currentRotation_;
    previousTime_ = snap ? now : currentTime_;
    currentPosition_ = position;
    currentRotation_ = rotation;
    currentTime_ = now;
    if (snap) {
        drawnPosition_ = position;
        heading_ = rotation;
        speed_ = 0.0f;
        lean_ = 0.0f;
        placed_ = true;
    }
}

void RacerBike::Update() {
    const engine::Transform* racer = transform().parent();
    if (racer == nullptr) {
        return;
    }
    // A step ran since the last frame, or the racer was placed between steps.
    if (engine::Time::fixedTime() != currentTime_ || racer->position() != currentPosition_) {
        Sample(false);
    }
    const float dt = engine::Time::deltaTime();
    const float span = currentTime_ - previousTime_;
    const float t =
        span > 0.0f ? Mathf::Clamp01((engine::Time::time() - currentTime_) / span) : 1.0f;
    const engine::Vector3 position = engine::Vec3::Lerp(previousPosition_, currentPosition_, t);
    const engine::Quaternion target = engine::Quat::Slerp(previousRotation_, currentRotation_, t);

    const engine::Vector3 before = heading_ * engine::Vec3::Forward;
    if (dt > 0.0f) {
        heading_ = engine::Quat::Slerp(heading_, target, 1.0f - std::exp(-dt / kHeadingLag));
    }
    const engine::Vector3 after = heading_ * engine::Vec3::Forward;
    const float moved = engine::Vec3::Distance(position, drawnPosition_);
    drawnPosition_ = position;
    if (dt > 0.0f) {
        speed_ = moved / dt;
        // Rate of turn (rad/s, positive to the right), and the lean that balances it.
        const float yawRate =
            engine::Vec3::SignedAngle(Flat(before), Flat(after), engine::Vec3::Up) *
            Mathf::Deg2Rad / dt;
        const float wanted = Mathf::Clamp(std::atan(speed_ * yawRate / kGravity) * Mathf::Rad2Deg,
                                          -kMaxLean, kMaxLean);
        lean_ = Mathf::Lerp(lean_, wanted, 1.0f - std::exp(-dt / kLeanLag));
        if (BikeRig* rig = rig_.get()) {
            rig->Roll(moved);
            const float curvature = speed_ > 1.0f ? yawRate / speed_ : 0.0f;
            rig->SetSteer(std::atan(BikeDimensions::wheelbase * curvature) * Mathf::Rad2Deg);
            rig->SetLean(lean_);
            rig->SetTuck(std::min(1.0f, speed_ / kTuckSpeed));
        }
    }
    // Positive lean tips the bike to the right: a negative turn about its forward axis.
    transform().SetPositionAndRotation(drawnPosition_,
                                       heading_ * engine::Quat::Euler(0.0f, 0.0f, -lean_));
}

}  // namespace game
