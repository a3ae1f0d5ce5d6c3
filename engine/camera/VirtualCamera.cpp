/*
 * Runs a virtual camera's pipeline and keeps what the next update needs for damping. Each update
 * starts from the transform's pose, places the body, aims from there, writes that pose back and
 * then lets the later extensions and dutch change only the published state. The previous position,
 * binding and aim hold values from before those late effects, so shake never feeds into damping.
 * They count only while previousValid_ is set; enabling, disabling or InvalidateState clears it,
 * and the next update then jumps straight to its goal.
 */
#include "engine/camera/VirtualCamera.h"

#include <cmath>

#include "engine/camera/OrbitalTransposer.h"
#include "engine/camera/VirtualCameraRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Damping closes this share of a gap in the damping time: 99 %.
const float kDampingRate = std::log(100.0f);

// The share of a gap closed in deltaTime with a damping time: 1 for no damping, 0 while no
// time passes. Exponential, so it does not depend on how the time is cut into frames.
float DampShare(float dampTime, float deltaTime) {
    // Written as a negated test so that NaN also counts as no damping.
    if (!(dampTime > 0.0f)) {
        return 1.0f;
    }
    if (!(deltaTime > 0.0f)) {
        return 0.0f;
    }
    // With a damping time of 1, half a second closes 1 - exp(-4.605 * 0.5) = 0.9 of the gap; two
    // such steps close 0.99, the same as one full second.
    return 1.0f - std::exp(-kDampingRate * deltaTime / dampTime);
}

}  // namespace

// Copies the settings only. The state, damping history and activation order keep their defaults,
// so a copy does not glide in from where the original stood.
VirtualCamera::VirtualCamera(const VirtualCamera& other)
    : Behaviour(other),
      priority(other.priority),
      follow(other.follow),
      lookAt(other.lookAt),
      lens(other.lens),
      bodyMode(other.bodyMode),
      body(other.body),
      aimMode(other.aimMode),
      aim(other.aim) {}

// Seeds the state from the transform, so state() and finalRotation() give a usable pose before the
// first update. Every enabling registers again and takes a new activation order, which wins
// priority ties.
void VirtualCamera::OnEnable() {
    state_.position = transform().position();
    state_.rotation = transform().rotation();
    state_.lens = lens;
    rawRotation_ = state_.rotation;
    previousValid_ = false;
    activationOrder_ = Engine::Instance().GetOrAddSystem<VirtualCameraRegistry>().Add(*this);
}

void VirtualCamera::OnDisable() {
    // Without an engine there is no registry left to leave, and this check avoids asking for one.
    if (Engine::Exists()) {
        Engine::Instance().GetOrAddSystem<VirtualCameraRegistry>().Remove(*this);
    }
    previousValid_ = false;
}

void VirtualCamera::RemapReferences(const ObjectRemap& remap) {
    follow = remap.Remap(follow);
    lookAt = remap.Remap(lookAt);
}

void VirtualCamera::SetFinalRotation(const Quaternion& rotation) {
    // What noise and dutch added on top of the raw rotation; it is put back on the new one, so a
    // turn between updates does not make the shake jump.
    const Quaternion correction = Quat::Inverse(rawRotation_) * state_.rotation;
    rawRotation_ = Quat::Normalize(rotation);
    state_.rotation = rawRotation_ * correction;
    transform().SetRotation(rawRotation_);
    // Damped aiming continues from the new rotation instead of the one before the turn.
    previousAim_ = rawRotation_;
}

Quaternion VirtualCamera::BindingRotation(const Transform& target, const Vector3& up) const {
    switch (body.bindingMode) {
        case BindingMode::WorldSpace:
            return Quat::Identity;
        case BindingMode::LockToTarget:
            return target.rotation();
        case BindingMode::LockToTargetWithWorldUp: {
            const Vector3 heading = Vec3::ProjectOnPlane(target.forward(), up);
            if (Vec3::SqrMagnitude(heading) < 1e-8f) {
                return previousValid_ ? previousBinding_ : Quat::Identity;  // pointing straight up
            }
            return Quat::LookRotation(heading, up);
        }
    }
    return Quat::Identity;
}

void VirtualCamera::RunExtensions(CameraStage stage, CameraState& state, float deltaTime) {
    for (ICameraExtension* extension : gameObject().GetComponents<ICameraExtension>()) {
        // The extension interface has no enabled flag, so it is read through Component; an
        // extension that is not a Component is skipped.
        const auto* component = dynamic_cast<const Component*>(extension);
        if (component && component->enabled()) {
            extension->PostPipelineStage(*this, stage, state, deltaTime);
        }
    }
}

void VirtualCamera::UpdateCameraState(const Vector3& worldUp, float deltaTime) {
    // Negative or non-finite time counts as zero, which holds damped values where they are.
    const float dt = std::isfinite(deltaTime) ? std::max(0.0f, deltaTime) : 0.0f;
    const Vector3 up = Vec3::SqrMagnitude(worldUp) > 0.0f ? Vec3::Normalized(worldUp) : Vec3::Up;
    Transform& self = transform();
    CameraState state;
    state.lens = lens;
    state.position = self.position();
    state.rotation = self.rotation();

    // Body: where the camera stands.
    const Transform* target = follow.get();
    if (bodyMode == BodyMode::Transposer && target) {
        Quaternion binding = BindingRotation(*target, up);
        if (auto* orbital = gameObject().GetComponent<OrbitalTransposer>();
            orbital && orbital->enabled()) {
            // The heading axis moves before it is read, so input shows in the same update. The
            // turn is applied on the right, about the binding's own up axis.
            orbital->xAxis.Update(dt);
            binding = binding * Quat::AngleAxis(orbital->heading(), Vec3::Up);
        }
        if (previousValid_) {
            binding = Quat::Slerp(previousBinding_, binding, DampShare(body.angularDamping, dt));
        }
        const Vector3 desired = target->position() + binding * body.followOffset;
        Vector3 position = desired;
        if (previousValid_) {
            // Damped per axis of the binding frame: a chase camera may lag along the road more
            // than sideways.
            const Vector3 gap = Quat::Inverse(binding) * (desired - previousPosition_);
            // With damping 0 on x and 1 on z, a step of 0.5 seconds closes the whole gap on x but
            // 90 % of that on z.
            const Vector3 closed{gap.x * DampShare(body.damping.x, dt),
                                 gap.y * DampShare(body.damping.y, dt),
                                 gap.z * DampShare(body.damping.z, dt)};
            position = previousPosition_ + binding * closed;
        }
        previousBinding_ = binding;
        state.position = position;
    }
    // Taken before the body extensions run: their shift affects the aim but is neither damped nor
    // written to the transform.
    previousPosition_ = state.position;
    RunExtensions(CameraStage::Body, state, dt);

    // Aim: where the camera looks.
    Quaternion raw = state.rotation;
    if (aimMode == AimMode::LookAt && lookAt) {
        const Transform& look = *lookAt;
        const Vector3 point = look.position() + look.rotation() * aim.trackedObjectOffset;
        const Vector3 direction = point - state.position;
        // Closer than 0.0001 units there is no reliable direction to face.
        if (Vec3::SqrMagnitude(direction) > 1e-8f) {
            raw = Quat::LookRotation(direction, up);
            if (previousValid_) {
                raw = Quat::Slerp(previousAim_, raw, DampShare(aim.damping, dt));
            }
        } else if (previousValid_) {
            raw = previousAim_;  // on top of the target: keep the last direction
        }
    }
    previousAim_ = raw;
    state.rotation = raw;
    rawRotation_ = raw;
    // Only body and aim go back to the transform; extension effects are redone each update.
    self.SetPositionAndRotation(previousPosition_, raw);
    RunExtensions(CameraStage::Aim, state, dt);
    RunExtensions(CameraStage::Noise, state, dt);
    RunExtensions(CameraStage::Finalize, state, dt);
    // Rolls last, about the view axis, so the view direction stays the same. It reads the state's
    // lens, so an extension can change the roll.
    if (state.lens.dutch != 0.0f) {
        state.rotation = state.rotation * Quat::AngleAxis(state.lens.dutch, Vec3::Forward);
    }
    state_ = state;
    previousValid_ = true;
}

}  // namespace engine
