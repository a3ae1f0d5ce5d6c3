/*
 * Keeps a wheel's settings and its membership in the physics world, and reads back the simulated
 * result. OnEnable registers the wheel, and Leave undoes that on disable, destroy or destruction.
 * The setters clean their input before storing it, so bad numbers do not get in that way. The
 * pose, rpm and ground hit come from state_, which this code only resets.
 */
#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/World.h"

namespace engine {
namespace {

// Infinity and NaN become 0 just as negatives do; the finite test is needed because std::max alone
// would let infinity through.
float NonNegative(float value) {
    return std::isfinite(value) ? std::max(0.0f, value) : 0.0f;
}

}  // namespace

// Copies settings only. The registration, world, body and simulated state are left out, so the
// copy does not pass for a registered wheel and must join through its own OnEnable.
WheelCollider::WheelCollider(const WheelCollider& other)
    : Component(other),
      center_(other.center_),
      radius_(other.radius_),
      mass_(other.mass_),
      wheelDampingRate_(other.wheelDampingRate_),
      suspensionDistance_(other.suspensionDistance_),
      forceAppPointDistance_(other.forceAppPointDistance_),
      suspensionSpring_(other.suspensionSpring_),
      forwardFriction_(other.forwardFriction_),
      sidewaysFriction_(other.sidewaysFriction_),
      motorTorque_(other.motorTorque_),
      brakeTorque_(other.brakeTorque_),
      steerAngle_(other.steerAngle_),
      substeps_(other.substeps_) {}

WheelCollider::~WheelCollider() {
    Leave();
}

void WheelCollider::OnEnable() {
    if (!registered_) {
        PhysicsWorld::Current().detail().Add(*this);
        registered_ = true;
        world_ = &PhysicsWorld::Current().detail();
    }
}

void WheelCollider::OnDisable() {
    Leave();
}

void WheelCollider::OnDestroy() {
    Leave();
}

void WheelCollider::Leave() {
    if (!registered_) {
        return;
    }
    // Cleared before the removal, so a repeated call returns early; disable, destroy and the
    // destructor may follow one another.
    registered_ = false;
    if (world_) {
        // Uses the world remembered by OnEnable, not whichever one is current now.
        world_->Remove(*this);
    }
    world_ = nullptr;
    body_ = nullptr;
    state_.grounded = false;
    state_.spin = 0.0f;
}

void WheelCollider::SetRadius(float radius) {
    // The floor keeps the radius above zero: -2 becomes 0, then 0.001.
    radius_ = std::max(NonNegative(radius), 1e-3f);
}

void WheelCollider::SetMass(float mass) {
    mass_ = std::max(NonNegative(mass), 1e-4f);
}

void WheelCollider::SetWheelDampingRate(float rate) {
    wheelDampingRate_ = NonNegative(rate);
}

void WheelCollider::SetSuspensionDistance(float distance) {
    suspensionDistance_ = NonNegative(distance);
}

void WheelCollider::SetSuspensionSpring(const JointSpring& spring) {
    suspensionSpring_.spring = NonNegative(spring.spring);
    suspensionSpring_.damper = NonNegative(spring.damper);
    suspensionSpring_.targetPosition =
        std::isfinite(spring.targetPosition) ? Mathf::Clamp01(spring.targetPosition) : 0.0f;
}

void WheelCollider::SetMotorTorque(float torque) {
    // The sign is kept, so torque can drive either way; brake torque below has no direction and is
    // cut at 0.
    motorTorque_ = std::isfinite(torque) ? torque : 0.0f;
}

void WheelCollider::SetBrakeTorque(float torque) {
    brakeTorque_ = NonNegative(torque);
}

float WheelCollider::rpm() const {
    // Converts radians per second to turns per minute: a spin of 31.416 gives about 300.
    return state_.spin * (60.0f / (2.0f * Mathf::PI));
}

Rigidbody* WheelCollider::attachedRigidbody() const {
    return body_ ? body_->component : nullptr;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    const Transform& at = transform();
    const Quaternion own = at.rotation();
    // Off the ground the wheel hangs at full suspension travel, whatever extension was last
    // stored.
    const float extension = state_.grounded ? state_.extension : suspensionDistance_;
    position = at.TransformPoint(center_) - (own * Vec3::Up) * extension;
    // Applied right to left: the wheel rolls about its axle, then steers about the object's up
    // axis, then takes the object's rotation. Swapping the first two would make the steering axis
    // roll with the wheel.
    rotation = own * Quat::AngleAxis(steerAngle_, Vec3::Up) *
               Quat::AngleAxis(state_.spinAngle, Vec3::Right);
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!state_.grounded) {
        return false;
    }
    // The hit is written only on success, so callers must not read it after false.
    hit = state_.hit;
    return true;
}

void WheelCollider::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold,
                                             int stepsAboveThreshold) {
    substeps_.speedThreshold = NonNegative(speedThreshold);
    substeps_.below = std::max(1, stepsBelowThreshold);
    substeps_.above = std::max(1, stepsAboveThreshold);
    substeps_.set = true;
    // The settings stay in the wheel even without a body. With one, they overwrite the values on
    // its record at once.
    if (body_) {
        body_->substepThreshold = substeps_.speedThreshold;
        body_->substepsBelow = substeps_.below;
        body_->substepsAbove = substeps_.above;
    }
}

}  // namespace engine
