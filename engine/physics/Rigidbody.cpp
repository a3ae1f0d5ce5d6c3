/*
 * Lets game code set up and push a rigid body whether or not it is being simulated. Values set by
 * the user live in settings_, the simulated state lives in the Bullet body reached through
 * record_, and parked_ keeps velocities while there is no live body. Live() decides which of them
 * answers. Enabling registers a record with the world and Leave() gives it back. Setters that
 * affect mass, inertia or shape only flag the record and mark the world dirty, so the change is
 * taken in later, while velocities and forces act on the body directly.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/World.h"

namespace engine {
namespace {

using physics_detail::ToBt;
using physics_detail::ToQuat;
using physics_detail::ToVec;

// The Bullet body while it is simulated, else null (settings and parked state answer instead).
btRigidBody* Live(physics_detail::BodyRecord* record) {
    return record && record->body && record->inWorld ? record->body.get() : nullptr;
}

}  // namespace

// Only the settings are copied. The record stays with the original, because two components sharing
// one would both remove it; the copy gets its own in OnEnable. Parked velocities are not carried
// over either.
Rigidbody::Rigidbody(const Rigidbody& other) : Component(other), settings_(other.settings_) {}

Rigidbody::~Rigidbody() {
    Leave();
}

void Rigidbody::OnEnable() {
    // Keeps one record per component if this runs again while already registered.
    if (!record_) {
        record_ = PhysicsWorld::Current().detail().Add(*this);
    }
}

void Rigidbody::OnDisable() {
    Leave();
}

void Rigidbody::OnDestroy() {
    Leave();
}

// Reached from OnDisable, OnDestroy and the destructor, often more than once for the same object.
// The first call clears record_, so later ones return at the null check.
void Rigidbody::Leave() {
    if (!record_) {
        return;
    }
    physics_detail::BodyRecord* record = record_;
    // Cleared first, so that the colliders looking for their body no longer find this one.
    record_ = nullptr;
    record->world.Remove(record);
}

void Rigidbody::SetMass(float mass) {
    // The negated comparison also catches NaN. A zero must not get through: Bullet treats a body
    // of zero mass as static, and AddForce divides by the mass.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Warning("Rigidbody on '" + gameObject().name() +
                     "': mass must be positive and finite; 1e-7 is used.");
        mass = 1e-7f;
    }
    settings_.mass = mass;
    if (record_) {
        // The flag says what has to be rebuilt and MarkDirty tells the world that there is
        // something to do, so the two belong together.
        record_->massDirty = true;
        record_->world.MarkDirty();
    }
}

void Rigidbody::SetDrag(float drag) {
    // NaN and infinity become 0, meaning no drag, and negative values are raised to 0.
    settings_.drag = std::isfinite(drag) ? std::max(0.0f, drag) : 0.0f;
    if (record_) {
        record_->dampingStep = 0.0f;  // recomputed at the next step
    }
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    settings_.angularDrag = std::isfinite(angularDrag) ? std::max(0.0f, angularDrag) : 0.0f;
    if (record_) {
        // Linear and angular drag share this one cached value, so either setter resets it.
        record_->dampingStep = 0.0f;
    }
}

Vector3 Rigidbody::velocity() const {
    const btRigidBody* body = Live(record_);
    return body ? ToVec(body->getLinearVelocity()) : parked_.velocity;
}

// A live body takes the velocity at once. Otherwise it is parked, and then the kinematic check
// does not apply.
void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (btRigidBody* body = Live(record_)) {
        if (settings_.isKinematic) {
            return;  // a kinematic body's velocity follows from its moves
        }
        // Setting a velocity in Bullet bypasses the linear factor, so it is multiplied in here; an
        // axis with factor 0 stays still. Without the activate call a sleeping body would hold the
        // new velocity but not move.
        body->setLinearVelocity(ToBt(velocity) * body->getLinearFactor());
        body->activate(true);
    } else {
        parked_.velocity = velocity;
    }
}

Vector3 Rigidbody::angularVelocity() const {
    const btRigidBody* body = Live(record_);
    return body ? ToVec(body->getAngularVelocity()) : parked_.angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
    if (btRigidBody* body = Live(record_)) {
        if (settings_.isKinematic) {
            return;
        }
        // The angular factor is applied by hand for the same reason as in SetVelocity.
        body->setAngularVelocity(ToBt(angularVelocity) * body->getAngularFactor());
        body->activate(true);
    } else {
        parked_.angularVelocity = angularVelocity;
    }
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
    // With 0 as the first argument, std::max also returns 0 for NaN.
    settings_.maxAngularVelocity = std::max(0.0f, radiansPerSecond);
}

// A manual centre wins. Otherwise the one in the record is used once a body exists, and before
// that the stored setting. The result is in the object's local space.
Vector3 Rigidbody::centerOfMass() const {
    if (settings_.manualCenterOfMass || !record_ || !record_->body) {
        return settings_.centerOfMass;
    }
    return ToVec(record_->comLocal.getOrigin());
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
    // The flag makes the getter return this value instead of the record's, until ResetCenterOfMass
    // clears it.
    settings_.manualCenterOfMass = true;
    settings_.centerOfMass = local;
    if (record_) {
        record_->massDirty = true;
        record_->world.MarkDirty();
    }
}

void Rigidbody::ResetCenterOfMass() {
    settings_.manualCenterOfMass = false;
    settings_.centerOfMass = Vector3(0.0f);
    if (record_) {
        record_->massDirty = true;
        record_->world.MarkDirty();
    }
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (const btRigidBody* body = Live(record_)) {
        return ToVec(body->getCenterOfMassPosition());
    }
    // Without a live body the centre is placed by position and rotation only, with no scale: an
    // object at (0, 2, 0), unturned, with a local centre of (0, -0.5, 0) gives (0, 1.5, 0).
    return transform().position() + transform().rotation() * centerOfMass();
}

Vector3 Rigidbody::inertiaTensor() const {
    if (settings_.manualInertia || !record_ || !record_->body) {
        return settings_.inertiaTensor;
    }
    return ToVec(record_->inertia);
}

void Rigidbody::SetInertiaTensor(const Vector3& principalMoments) {
    settings_.manualInertia = true;
    // Moments of inertia cannot be negative, so signs are dropped: (-2, 1, 1) is stored as (2, 1,
    // 1).
    settings_.inertiaTensor = glm::abs(principalMoments);
    if (record_) {
        record_->massDirty = true;
        record_->world.MarkDirty();
    }
}

// Has its own manual flag, separate from the moments, so one can be set by hand while the other
// still comes from the record. The rotation of comLocal gives the principal axes.
Quaternion Rigidbody::inertiaTensorRotation() const {
    if (settings_.manualInertiaRotation || !record_ || !record_->body) {
        return settings_.inertiaTensorRotation;
    }
    return ToQuat(record_->comLocal.getRotation());
}

void Rigidbody::SetInertiaTensorRotation(const Quaternion& rotation) {
    settings_.manualInertiaRotation = true;
    settings_.inertiaTensorRotation = Quat::Normalize(rotation);
    if (record_) {
        record_->massDirty = true;
        record_->world.MarkDirty();
    }
}

// Clears both manual flags together, so that moments and axes come from the same source again.
void Rigidbody::ResetInertiaTensor() {
    settings_.manualInertia = false;
    settings_.manualInertiaRotation = false;
    if (record_) {
        record_->massDirty = true;
        record_->world.MarkDirty();
    }
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    // Leaving early when nothing changes spares the shapes and the mass a needless rebuild.
    if (settings_.isKinematic == kinematic) {
        return;
    }
    settings_.isKinematic = kinematic;
    if (record_) {
        // Mesh colliders are cooked differently for dynamic bodies.
        for (physics_detail::ColliderRecord* shape : record_->shapes) {
            shape->shapeDirty = true;
        }
        record_->massDirty = true;
        record_->world.MarkDirty();
    }
}

void Rigidbody::SetUseGravity(bool useGravity) {
    settings_.useGravity = useGravity;
    if (btRigidBody* body = Live(record_)) {
        // Gravity is updated straight away, not through the dirty flags. The body is then woken,
        // since one that fell asleep without gravity would otherwise stay hanging in the air.
        record_->world.ApplyGravity(*record_);
        body->activate(true);
    }
}

void Rigidbody::SetDetectCollisions(bool detect) {
    if (settings_.detectCollisions == detect) {
        return;
    }
    settings_.detectCollisions = detect;
    if (record_) {
        record_->massDirty = true;  // re-added, so that its pairs are decided again
        record_->world.MarkDirty();
    }
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    settings_.detectionMode = mode;
    if (record_) {
        // The setting is stored first because ApplyBodySettings receives only the record. The
        // guard is record_ and not Live(), so the record passed may have no body in the world; the
        // same holds for SetConstraints.
        record_->world.ApplyBodySettings(*record_);
    }
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    settings_.constraints = constraints;
    if (record_) {
        record_->world.ApplyBodySettings(*record_);
    }
}

Vector3 Rigidbody::position() const {
    if (Live(record_)) {
        // Bullet places a body by its centre of mass, which may differ from the object's origin,
        // so the pose is asked of ObjectPose instead of being read from the body.
        return ToVec(record_->world.ObjectPose(*record_).getOrigin());
    }
    return transform().position();
}

void Rigidbody::SetPosition(const Vector3& position) {
    if (Live(record_)) {
        // The current pose is read first and only its origin replaced, so the rotation is kept.
        // SetRotation does the reverse.
        btTransform pose = record_->world.ObjectPose(*record_);
        pose.setOrigin(ToBt(position));
        record_->world.PlaceBody(*record_, pose, true);
    } else {
        transform().SetPosition(position);
    }
}

Quaternion Rigidbody::rotation() const {
    if (Live(record_)) {
        return ToQuat(record_->world.ObjectPose(*record_).getRotation());
    }
    return transform().rotation();
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    if (Live(record_)) {
        btTransform pose = record_->world.ObjectPose(*record_);
        pose.setRotation(ToBt(Quat::Normalize(rotation)));
        record_->world.PlaceBody(*record_, pose, true);
    } else {
        transform().SetRotation(rotation);
    }
}

// For a live body this only stores a target, so position() does not change yet, and a second call
// before the target is used replaces the first. Without a live body the transform moves at once.
void Rigidbody::MovePosition(const Vector3& position) {
    if (Live(record_)) {
        record_->movePosition = true;
        record_->movePositionTarget = ToBt(position);
    } else {
        transform().SetPosition(position);
    }
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (Live(record_)) {
        // Position and rotation targets have separate flags, so either can be requested without
        // the other.
        record_->moveRotation = true;
        record_->moveRotationTarget = ToBt(Quat::Normalize(rotation));
    } else {
        transform().SetRotation(rotation);
    }
}

// For mass 2 and a value of 10 along x, Force adds 10 N, Acceleration adds 20 N, Impulse changes
// the speed by 5 m/s and VelocityChange by 10 m/s. The first two gather in Bullet until the step
// uses them; the last two change the velocity at once. A kinematic body ignores all four, live or
// not.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    btRigidBody* body = Live(record_);
    if (settings_.isKinematic) {
        return;
    }
    if (!body) {
        // Outside the world only the immediate modes leave a trace.
        if (mode == ForceMode::Impulse) {
            parked_.velocity += force / settings_.mass;
        } else if (mode == ForceMode::VelocityChange) {
            parked_.velocity += force;
        }
        return;
    }
    const btVector3 value = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            body->applyCentralForce(value);
            break;
        case ForceMode::Acceleration:
            body->applyCentralForce(value * settings_.mass);
            break;
        case ForceMode::Impulse:
            body->applyCentralImpulse(value);
            break;
        case ForceMode::VelocityChange:
            // Bullet's own force and impulse calls apply the linear factor themselves; this direct
            // write has to do it here.
            body->setLinearVelocity(body->getLinearVelocity() + value * body->getLinearFactor());
            break;
    }
    body->activate(true);
}

void Rigidbody::AddRelativeForce(const Vector3& localForce, ForceMode mode) {
    AddForce(rotation() * localForce, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint,
                                   ForceMode mode) {
    btRigidBody* body = Live(record_);
    // AddForce covers both remaining cases: it ignores kinematic bodies and parks the velocity of
    // one outside the world. The point is then not used, so no spin is parked.
    if (!body || settings_.isKinematic) {
        AddForce(force, mode);
        return;
    }
    const btVector3 value = ToBt(force);
    // Bullet expects the offset from the centre of mass in world axes, not the world point. A
    // force through the centre has a zero lever and causes no spin.
    const btVector3 lever = ToBt(worldPoint) - body->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            body->applyForce(value, lever);
            break;
        case ForceMode::Acceleration:
            body->applyForce(value * settings_.mass, lever);
            break;
        case ForceMode::Impulse:
            body->applyImpulse(value, lever);
            break;
        case ForceMode::VelocityChange:
            // Scaling by the mass cancels Bullet's division by it: with mass 2, a change of 3 m/s
            // becomes an impulse of 6, which moves the centre by 3 m/s. The lever still adds spin.
            body->applyImpulse(value * settings_.mass, lever);
            break;
    }
    body->activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    btRigidBody* body = Live(record_);
    if (settings_.isKinematic) {
        return;
    }
    if (!body) {
        // Only a direct change of spin is parked. An impulse is dropped here, unlike in AddForce,
        // since turning it into a velocity would take the inertia.
        if (mode == ForceMode::VelocityChange) {
            parked_.angularVelocity += torque;
        }
        return;
    }
    const btVector3 value = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            body->applyTorque(value);
            break;
        case ForceMode::Acceleration: {
            // Angular acceleration: the torque that gives it is I * alpha in world axes.
            const btMatrix3x3& basis = body->getWorldTransform().getBasis();
            // The inertia is stored as three moments along the body's principal axes, so the value
            // is turned into those axes, multiplied part by part and turned back. With no
            // rotation, moments (2, 1, 1) and 3 rad/s² about x give a torque of 6 about x.
            const btVector3 local = basis.transpose() * value;
            body->applyTorque(basis * (local * record_->inertia));
            break;
        }
        case ForceMode::Impulse:
            body->applyTorqueImpulse(value);
            break;
        case ForceMode::VelocityChange:
            body->setAngularVelocity(body->getAngularVelocity() + value * body->getAngularFactor());
            break;
    }
    body->activate(true);
}

void Rigidbody::AddRelativeTorque(const Vector3& localTorque, ForceMode mode) {
    // The local vector is turned by rotation(), which is the body's pose while live and the
    // transform's otherwise.
    AddTorque(rotation() * localTorque, mode);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    if (const btRigidBody* body = Live(record_)) {
        // Despite the name of Bullet's method, it takes an offset from the centre of mass in world
        // axes.
        return ToVec(
            body->getVelocityInLocalPoint(ToBt(worldPoint) - body->getCenterOfMassPosition()));
    }
    // The same rule by hand: the centre's velocity plus spin cross offset. At rest with a spin of
    // 2 about z, a point 1 m along x moves at (0, 2, 0).
    return parked_.velocity +
           Vec3::Cross(parked_.angularVelocity, worldPoint - worldCenterOfMass());
}

Vector3 Rigidbody::GetRelativePointVelocity(const Vector3& localPoint) const {
    return GetPointVelocity(transform().TransformPoint(localPoint));
}

bool Rigidbody::IsSleeping() const {
    const btRigidBody* body = Live(record_);
    // A body that is not simulated counts as awake here, so false does not prove that it is
    // moving.
    return body && body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    btRigidBody* body = Live(record_);
    if (!body || settings_.isKinematic) {
        return;
    }
    // The velocities are cleared because a sleeping Bullet body keeps them and would carry on with
    // the old motion when woken.
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (btRigidBody* body = Live(record_); body && !settings_.isKinematic) {
        // Passing true forces activation, which also restarts the timer that puts resting bodies
        // to sleep.
        body->activate(true);
    }
}

}  // namespace engine
