// Every joint type is one Bullet six-degree-of-freedom spring constraint whose axes are locked,
// limited or free as the joint's Setup asks. The joint's body is Bullet's A and the connected body
// (or the world) its B; Bullet's angles, limits, spring targets and motor speeds all measure A's
// turn relative to B, which is the joint's own convention.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/ContactReporter.h"
#include "engine/physics/detail/World.h"

namespace engine::physics_detail {
namespace {

// How much of a hard limit's error is corrected per step: Bullet's 0.2 lets a loaded hinge sag
// by centimetres.
constexpr float kHardErp = 0.8f;

// ODE's mapping of a spring and damper onto the solver's error reduction and constraint force
// mixing, for one step.
void SoftLimit(btGeneric6DofSpring2Constraint& constraint, int axis,
               const SoftJointLimitSpring& spring, float step) {
    if (spring.spring <= 0.0f) {
        return;
    }
    const float hk = step * spring.spring;
    const float denominator = hk + std::max(0.0f, spring.damper);
    constraint.setParam(BT_CONSTRAINT_STOP_ERP, hk / denominator, axis);
    constraint.setParam(BT_CONSTRAINT_STOP_CFM, 1.0f / denominator, axis);
}

btMatrix3x3 JointBasis(const Vector3& axis, const Vector3& secondary) {
    Vector3 x = Vec3::Normalized(axis);
    if (x == Vector3(0.0f)) {
        x = Vec3::Right;
    }
    Vector3 y = secondary - x * Vec3::Dot(x, secondary);
    if (Vec3::SqrMagnitude(y) < 1e-8f) {
        // Secondary axis along the main one: any perpendicular will do.
        y = std::fabs(x.y) < 0.9f ? Vec3::Up - x * x.y : Vec3::Forward - x * x.z;
    }
    y = Vec3::Normalized(y);
    const Vector3 z = Vec3::Cross(x, y);
    btMatrix3x3 basis;
    basis.setValue(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    return basis;
}

}  // namespace

void World::RemoveConstraint(JointRecord& record) {
    if (record.constraint) {
        dynamics_->removeConstraint(record.constraint.get());
        record.constraint.reset();
    }
    record.a = nullptr;
    record.b = nullptr;
}

void World::BuildJoint(JointRecord& record) {
    RemoveConstraint(record);
    record.dirty = false;
    if (record.broken) {
        return;
    }
    Joint& joint = *record.component;
    Rigidbody* own = joint.GetComponent<Rigidbody>();
    BodyRecord* a = own ? own->record_ : nullptr;
    if (!own) {
        if (!record.warnedNoBody) {
            Log::Error("Joint on '" + joint.gameObject().name() +
                       "' needs a Rigidbody on the same object; it does nothing.");
            record.warnedNoBody = true;
        }
        return;
    }
    if (!a || !a->body) {
        return;  // the body is not in the world yet
    }
    Rigidbody* other = joint.connectedBody();
    BodyRecord* b = nullptr;
    if (other) {
        b = other->record_;
        if (!b || !b->body || b == a) {
            return;  // waits for the connected body; a body cannot be joined to itself
        }
    } else if (joint.connectedSet_) {
        return;  // the connected body was destroyed: the joint holds nothing
    }

    const Joint::Setup setup = joint.setup();
    const Transform& transformA = joint.transform();
    const btTransform objectA(ToBt(transformA.rotation()), ToBt(transformA.position()));
    const btTransform objectB = b ? btTransform(ToBt(b->component->transform().rotation()),
                                                ToBt(b->component->transform().position()))
                                  : btTransform::getIdentity();
    if (!record.framed) {
        const Vector3 anchorWorld = transformA.TransformPoint(joint.anchor());
        const btMatrix3x3 basis = JointBasis(transformA.TransformDirection(joint.axis()),
                                             transformA.TransformDirection(setup.secondaryAxis));
        if (joint.autoConfigure_ && !joint.connectedAnchorConfigured_) {
            joint.connectedAnchor_ =
                b ? b->component->transform().InverseTransformPoint(anchorWorld) : anchorWorld;
            joint.connectedAnchorConfigured_ = true;
        }
        const Vector3 connectedWorld =
            b ? b->component->transform().TransformPoint(joint.connectedAnchor_)
              : joint.connectedAnchor_;
        record.frameInObjectA = objectA.inverse() * btTransform(basis, ToBt(anchorWorld));
        record.frameInObjectB = objectB.inverse() * btTransform(basis, ToBt(connectedWorld));
        record.framed = true;
    }
    const btTransform frameA = a->comLocal.inverse() * record.frameInObjectA;
    const btTransform frameB =
        b ? b->comLocal.inverse() * record.frameInObjectB : record.frameInObjectB;
    btRigidBody& bodyB = b ? *b->body : *fixedBody_;
    auto constraint =
        std::make_unique<btGeneric6DofSpring2Constraint>(*a->body, bodyB, frameA, frameB, RO_XYZ);

    const float step = lastStep_ > 0.0f ? lastStep_ : 0.02f;
    for (int i = 0; i < 3; ++i) {
        switch (setup.linear[i]) {
            case ConfigurableJointMotion::Locked:
                constraint->setLimit(i, 0.0f, 0.0f);
                constraint->setParam(BT_CONSTRAINT_STOP_ERP, kHardErp, i);
                break;
            case ConfigurableJointMotion::Limited: {
                const float limit = std::fabs(setup.linearLimit);
                constraint->setLimit(i, -limit, limit);
                constraint->setBounce(i, setup.linearBounce);
                constraint->setParam(BT_CONSTRAINT_STOP_ERP, kHardErp, i);
                SoftLimit(*constraint, i, setup.linearSpring, step);
                break;
            }
            case ConfigurableJointMotion::Free:
                constraint->setLimit(i, 1.0f, -1.0f);
                break;
        }
    }
    for (int i = 0; i < 3; ++i) {
        const int axis = 3 + i;
        switch (setup.angular[i]) {
            case ConfigurableJointMotion::Locked:
                constraint->setLimit(axis, 0.0f, 0.0f);
                constraint->setParam(BT_CONSTRAINT_STOP_ERP, kHardErp, axis);
                break;
            case ConfigurableJointMotion::Limited: {
                const float low = std::min(setup.angularLow[i], setup.angularHigh[i]);
                const float high = std::max(setup.angularLow[i], setup.angularHigh[i]);
                constraint->setLimit(axis, low * Mathf::Deg2Rad, high * Mathf::Deg2Rad);
                constraint->setBounce(axis, setup.angularBounce[i]);
                constraint->setParam(BT_CONSTRAINT_STOP_ERP, kHardErp, axis);
                SoftLimit(*constraint, axis, setup.angularLimitSpring[i], step);
                break;
            }
            case ConfigurableJointMotion::Free:
                constraint->setLimit(axis, 1.0f, -1.0f);
                break;
        }
        if (setup.spring[i]) {
            constraint->enableSpring(axis, true);
            // Bullet caps a spring too stiff for the step and the bodies' inertia.
            constraint->setStiffness(axis, std::max(0.0f, setup.angularSpring[i].spring), true);
            constraint->setDamping(axis, std::max(0.0f, setup.angularSpring[i].damper), true);
            constraint->setEquilibriumPoint(axis,
                                            setup.angularSpring[i].targetPosition * Mathf::Deg2Rad);
        }
    }
    if (setup.motor) {
        constraint->enableMotor(3, true);
        constraint->setTargetVelocity(3, setup.angularMotor.targetVelocity * Mathf::Deg2Rad);
        constraint->setMaxMotorForce(3, std::max(0.0f, setup.angularMotor.force));
    }
    record.feedback = btJointFeedback{};
    constraint->setJointFeedback(&record.feedback);
    constraint->enableFeedback(true);
    dynamics_->addConstraint(constraint.get(), !joint.enableCollision());
    record.constraint = std::move(constraint);
    record.anchorInA = frameA.getOrigin();
    record.a = a;
    record.b = b;
    record.connected.Reset(other);
    a->body->activate(true);
    if (b) {
        b->body->activate(true);
    }
}

void World::CheckJoints(float deltaTime) {
    (void)deltaTime;  // Bullet's feedback is already force (impulse over the step)
    for (auto& owned : joints_) {
        JointRecord& record = *owned;
        if (!record.constraint) {
            continue;
        }
        Joint& joint = *record.component;
        const float breakForce = joint.breakForce();
        const float breakTorque = joint.breakTorque();
        if (std::isinf(breakForce) && std::isinf(breakTorque)) {
            continue;
        }
        const btVector3 force = record.feedback.m_appliedForceBodyA;
        // The torque about the anchor: take out the lever of the anchor force about the centre.
        const btVector3 lever = record.a->body->getWorldTransform().getBasis() * record.anchorInA;
        const btVector3 torque = record.feedback.m_appliedTorqueBodyA - lever.cross(force);
        const float forceSize = force.length();
        if (forceSize > breakForce || torque.length() > breakTorque) {
            record.broken = true;
            RemoveConstraint(record);
            contacts_->AddJointBreak(joint, forceSize);
        }
    }
}

}  // namespace engine::physics_detail
