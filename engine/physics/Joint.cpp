/*
 * Holds the settings shared by the joints and ties them to a record in the physics world. OnEnable
 * obtains the record, and Leave, reached from disable, destroy and the destructor, gives it back.
 * Setters that affect the built joint mark the record dirty, and those that move its frame or
 * anchors also clear framed first. The force, angle and speed readings come from the live
 * constraint and are zero while there is none.
 */
#include "engine/physics/Joint.h"

#include "engine/core/Instantiate.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/World.h"

namespace engine {

using physics_detail::ToBt;
using physics_detail::ToVec;

// record_ is not copied, so the new joint is outside the world until its own OnEnable.
Joint::Joint(const Joint& other)
    : Component(other),
      connectedBody_(other.connectedBody_),
      connectedSet_(other.connectedSet_),
      anchor_(other.anchor_),
      axis_(other.axis_),
      connectedAnchor_(other.connectedAnchor_),
      autoConfigure_(other.autoConfigure_),
      // An automatic connected anchor is worked out again where the copy is made.
      connectedAnchorConfigured_(!other.autoConfigure_ && other.connectedAnchorConfigured_),
      breakForce_(other.breakForce_),
      breakTorque_(other.breakTorque_),
      enableCollision_(other.enableCollision_) {}

Joint::~Joint() {
    Leave();
}

void Joint::OnEnable() {
    if (!record_) {
        record_ = PhysicsWorld::Current().detail().Add(*this);
    }
}

void Joint::OnDisable() {
    Leave();
}

void Joint::OnDestroy() {
    Leave();
}

void Joint::Leave() {
    if (!record_) {
        return;
    }
    physics_detail::JointRecord* record = record_;
    // Cleared before Remove, so a repeated Leave returns at the check above and the record is
    // removed once.
    record_ = nullptr;
    record->world.Remove(record);
}

void Joint::RemapReferences(const ObjectRemap& remap) {
    connectedBody_ = remap.Remap(connectedBody_);
}

void Joint::SettingsChanged() {
    if (record_) {
        record_->dirty = true;
        record_->world.MarkDirty();
    }
}

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody_.Reset(body);
    // Remembers that a body was asked for, which tells a joint whose body has since gone from one
    // tied to the world on purpose.
    connectedSet_ = body != nullptr;
    connectedAnchorConfigured_ = false;
    if (record_) {
        record_->framed = false;
    }
    SettingsChanged();
}

void Joint::SetAnchor(const Vector3& anchor) {
    anchor_ = anchor;
    // Drops the mark that SetConnectedAnchor sets, as SetConnectedBody does too; an explicit
    // connected anchor therefore has to be set after both for its mark to stand.
    connectedAnchorConfigured_ = false;
    if (record_) {
        record_->framed = false;
    }
    SettingsChanged();
}

void Joint::SetAxis(const Vector3& axis) {
    axis_ = axis;
    if (record_) {
        record_->framed = false;
    }
    SettingsChanged();
}

void Joint::SetConnectedAnchor(const Vector3& anchor) {
    connectedAnchor_ = anchor;
    connectedAnchorConfigured_ = true;
    if (record_) {
        record_->framed = false;
    }
    SettingsChanged();
}

void Joint::SetAutoConfigureConnectedAnchor(bool automatic) {
    autoConfigure_ = automatic;
    if (automatic) {
        connectedAnchorConfigured_ = false;
        if (record_) {
            record_->framed = false;
        }
    }
    SettingsChanged();
}

void Joint::SetEnableCollision(bool enable) {
    enableCollision_ = enable;
    SettingsChanged();
}

Vector3 Joint::currentForce() const {
    return record_ && record_->constraint ? ToVec(record_->feedback.m_appliedForceBodyA)
                                          : Vector3(0.0f);
}

Vector3 Joint::currentTorque() const {
    if (!record_ || !record_->constraint) {
        return Vector3(0.0f);
    }
    const btVector3 force = record_->feedback.m_appliedForceBodyA;
    // Bullet reports the torque about the body's centre of mass. The lever, turned into world
    // axes, runs from there to the anchor, and subtracting lever x force moves the torque to the
    // anchor: a lever of (1, 0, 0) and a force of (0, 10, 0) take 10 off the z component.
    const btVector3 lever = record_->a->body->getWorldTransform().getBasis() * record_->anchorInA;
    return ToVec(record_->feedback.m_appliedTorqueBodyA - lever.cross(force));
}

float Joint::AxisAngle(int axis) const {
    if (!record_ || !record_->constraint) {
        return 0.0f;
    }
    // getAngle returns the value stored by the last calculateTransforms, so it is refreshed first
    // to match the bodies' present poses.
    record_->constraint->calculateTransforms();
    return record_->constraint->getAngle(axis) * Mathf::Rad2Deg;
}

float Joint::AxisSpeed(int axis) const {
    if (!record_ || !record_->constraint) {
        return 0.0f;
    }
    btGeneric6DofSpring2Constraint& constraint = *record_->constraint;
    constraint.calculateTransforms();
    const btVector3 direction = constraint.getCalculatedTransformA().getBasis().getColumn(axis);
    const btVector3 own = record_->a->body->getAngularVelocity();
    // Without a second body the joint is tied to the world, which counts as not turning.
    const btVector3 other =
        record_->b ? record_->b->body->getAngularVelocity() : btVector3(0, 0, 0);
    // Only the part of the relative spin along the joint axis counts: 2 rad/s about that axis
    // gives about 114.6 degrees per second, and spin at right angles to it gives 0.
    return (own - other).dot(direction) * Mathf::Rad2Deg;
}

}  // namespace engine
