/*
 * Two adapters put the engine's Rigidbody and WheelCollider behind the IVehicleBody and
 * IWheelCollider interfaces, and a factory hands out the callbacks that build a bike from them.
 * Each adapter looks up its engine component in Awake, keeps the reference and forwards calls to
 * it. With no component there, reads give neutral values and most writes do nothing. The callbacks
 * add the engine component and fill it from the set-up first, then add the adapter, because the
 * adapter's lookup needs the component to be on the object already.
 */
#include "game/Library/Torvel/Scripts/Balance/BikePhysics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/Library/Torvel/Scripts/Balance/RiderBuilder.h"
#include "game/Library/Torvel/Scripts/Utils/Settings.h"

namespace Mek {

// Without a Rigidbody on this object the reference stays empty and every method below takes its
// fallback branch. The lookup is not repeated later, so a body added after Awake goes unnoticed.
void PhysicsVehicleBody::Awake() {
    body_.Reset(GetComponent<engine::Rigidbody>());
}

engine::Vector3 PhysicsVehicleBody::velocity() const {
    return body_ ? body_->velocity() : engine::Vector3{};
}
void PhysicsVehicleBody::SetVelocity(const engine::Vector3& velocity) {
    if (body_) {
        body_->SetVelocity(velocity);
    }
}
engine::Vector3 PhysicsVehicleBody::angularVelocity() const {
    return body_ ? body_->angularVelocity() : engine::Vector3{};
}
void PhysicsVehicleBody::SetAngularVelocity(const engine::Vector3& angularVelocity) {
    if (body_) {
        body_->SetAngularVelocity(angularVelocity);
    }
}
engine::Vector3 PhysicsVehicleBody::centerOfMass() const {
    return body_ ? body_->centerOfMass() : engine::Vector3{};
}
void PhysicsVehicleBody::SetCenterOfMass(const engine::Vector3& localPoint) {
    if (body_) {
        body_->SetCenterOfMass(localPoint);
    }
}
// Zero here means there is no body, so a caller that divides by the mass must rule that out first.
float PhysicsVehicleBody::mass() const {
    return body_ ? body_->mass() : 0.0f;
}
// A missing body counts as kinematic, which fits the setters above: velocities written to it have
// no effect.
bool PhysicsVehicleBody::isKinematic() const {
    return !body_ || body_->isKinematic();
}
// Position and rotation fall back to the object's transform, for reading and for writing, so the
// bike can still be placed and located without a body.
engine::Vector3 PhysicsVehicleBody::position() const {
    return body_ ? body_->position() : transform().position();
}
engine::Quaternion PhysicsVehicleBody::rotation() const {
    return body_ ? body_->rotation() : transform().rotation();
}
void PhysicsVehicleBody::SetPosition(const engine::Vector3& position) {
    if (body_) {
        body_->SetPosition(position);
    } else {
        transform().SetPosition(position);
    }
}
void PhysicsVehicleBody::SetRotation(const engine::Quaternion& rotation) {
    if (body_) {
        body_->SetRotation(rotation);
    } else {
        transform().SetRotation(rotation);
    }
}
void PhysicsVehicleBody::AddForceAtPosition(const engine::Vector3& force,
                                            const engine::Vector3& position) {
    if (body_) {
        body_->AddForceAtPosition(force, position);
    }
}

void PhysicsWheelCollider::Awake() {
    wheel_.Reset(GetComponent<engine::WheelCollider>());
}

engine::Vector3 PhysicsWheelCollider::center() const {
    return wheel_ ? wheel_->center() : engine::Vector3{};
}
float PhysicsWheelCollider::radius() const {
    return wheel_ ? wheel_->radius() : 0.0f;
}
float PhysicsWheelCollider::mass() const {
    return wheel_ ? wheel_->mass() : 0.0f;
}
float PhysicsWheelCollider::suspensionDistance() const {
    return wheel_ ? wheel_->suspensionDistance() : 0.0f;
}
engine::WheelFrictionCurve PhysicsWheelCollider::forwardFriction() const {
    return wheel_ ? wheel_->forwardFriction() : engine::WheelFrictionCurve{};
}
engine::WheelFrictionCurve PhysicsWheelCollider::sidewaysFriction() const {
    return wheel_ ? wheel_->sidewaysFriction() : engine::WheelFrictionCurve{};
}
// The curve is a local copy, so changing its stiffness does nothing until the whole curve is
// written back. Starting from the wheel's current curve keeps the slip and value points that the
// set-up gave it.
void PhysicsWheelCollider::SetForwardStiffness(float stiffness) {
    if (engine::WheelCollider* w = wheel_.get()) {
        engine::WheelFrictionCurve curve = w->forwardFriction();
        curve.stiffness = stiffness;
        w->SetForwardFriction(curve);
    }
}
void PhysicsWheelCollider::SetSidewaysStiffness(float stiffness) {
    if (engine::WheelCollider* w = wheel_.get()) {
        engine::WheelFrictionCurve curve = w->sidewaysFriction();
        curve.stiffness = stiffness;
        w->SetSidewaysFriction(curve);
    }
}
float PhysicsWheelCollider::motorTorque() const {
    return wheel_ ? wheel_->motorTorque() : 0.0f;
}
void PhysicsWheelCollider::SetMotorTorque(float torque) {
    if (wheel_) {
        wheel_->SetMotorTorque(torque);
    }
}
float PhysicsWheelCollider::brakeTorque() const {
    return wheel_ ? wheel_->brakeTorque() : 0.0f;
}
void PhysicsWheelCollider::SetBrakeTorque(float torque) {
    if (wheel_) {
        wheel_->SetBrakeTorque(torque);
    }
}
float PhysicsWheelCollider::steerAngle() const {
    return wheel_ ? wheel_->steerAngle() : 0.0f;
}
void PhysicsWheelCollider::SetSteerAngle(float degrees) {
    if (wheel_) {
        wheel_->SetSteerAngle(degrees);
    }
}
float PhysicsWheelCollider::rpm() const {
    return wheel_ ? wheel_->rpm() : 0.0f;
}
// The enabled test comes before the engine's own answer, so a collider that has been switched off
// reads as off the ground whatever contact it last had.
bool PhysicsWheelCollider::isGrounded() const {
    return wheel_ && wheel_->enabled() && wheel_->isGrounded();
}
// When the wheel is missing or disabled the call stops before the engine sees hit, which keeps its
// old contents. Use hit only after a true result.
bool PhysicsWheelCollider::GetGroundHit(engine::WheelHit& hit) const {
    return wheel_ && wheel_->enabled() && wheel_->GetGroundHit(hit);
}
// Without a collider both outputs are still filled, from the object's own transform, so a caller
// placing a wheel mesh never works with unset values.
void PhysicsWheelCollider::GetWorldPose(engine::Vector3& position,
                                        engine::Quaternion& rotation) const {
    if (wheel_) {
        wheel_->GetWorldPose(position, rotation);
    } else {
        position = transform().position();
        rotation = transform().rotation();
    }
}
void PhysicsWheelCollider::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelow,
                                                    int stepsAbove) {
    if (wheel_) {
        wheel_->ConfigureVehicleSubsteps(speedThreshold, stepsBelow, stepsAbove);
    }
}
bool PhysicsWheelCollider::colliderEnabled() const {
    return wheel_ && wheel_->enabled();
}
void PhysicsWheelCollider::SetColliderEnabled(bool enabled) {
    if (wheel_) {
        wheel_->SetEnabled(enabled);
    }
}

// The callbacks capture nothing: the object and the set-up arrive with each call, so one set of
// parts can build different bikes.
BikePhysicsParts PhysicsBikeParts() {
    BikePhysicsParts parts;
    parts.addBody = [](engine::GameObject& root, const BikeSetup& setup) {
        auto& body = root.AddComponent<engine::Rigidbody>();
        body.SetMass(setup.Mass);
        body.SetDrag(setup.Drag);
        body.SetAngularDrag(setup.AngularDrag);
        body.SetCenterOfMass(setup.CenterOfMass);
        body.SetInertiaTensor(setup.InertiaTensor);
        auto& box = root.AddComponent<engine::BoxCollider>();
        box.SetCenter(setup.BodyCenter);
        box.SetSize(setup.BodySize);
        // This must follow the Rigidbody above. If Awake ran and found none, velocity and mass
        // would read zero for the life of the bike and forces would be dropped.
        root.AddComponent<PhysicsVehicleBody>();

        // The trigger other riders' AI looks for, the size of the bike.
        engine::GameObject& detection =
            engine::GameObject::CreateChild(root, "Collider for AI detection");
        // The trigger sits on a child object because a layer belongs to a whole object: here it
        // can have the detection layer while the bike's root keeps its own.
        const int detectionLayer = B::gameSettings().LayerForAiDetection;
        detection.SetLayer(detectionLayer);
        auto& trigger = detection.AddComponent<engine::BoxCollider>();
        // As a trigger this box reports overlaps without pushing anything, so it can fill the same
        // space as the solid box on the root.
        trigger.SetIsTrigger(true);
        trigger.SetCenter(setup.BodyCenter);
        trigger.SetSize(setup.BodySize);
    };
    parts.addWheelCollider = [](engine::GameObject& wheelObject, const WheelSetup& setup) {
        auto& wheel = wheelObject.AddComponent<engine::WheelCollider>();
        // The collider is centred on its own object and setup.Position is not read here, so the
        // wheel object itself has to stand at the wheel's place.
        wheel.SetCenter(engine::Vector3{});
        wheel.SetRadius(setup.Radius);
        wheel.SetMass(setup.Mass);
        wheel.SetWheelDampingRate(setup.DampingRate);
        wheel.SetSuspensionDistance(setup.SuspensionDistance);
        wheel.SetSuspensionSpring({setup.Spring, setup.Damper, setup.TargetPosition});
        wheel.SetForwardFriction(setup.ForwardFriction);
        wheel.SetSidewaysFriction(setup.SidewaysFriction);
        wheelObject.AddComponent<PhysicsWheelCollider>();
    };
    // With the default body box, centre height 0.7 and height 0.6, the seat is at 0.7 + 0.3 = 1.0
    // up and 0 - 0.2 = -0.2 along the bike. The sideways value is fixed at 0, so a body box set
    // off to one side does not move the rider.
    parts.addRider = [](engine::GameObject& root, const BikeSetup& setup) {
        // On the seat: the top of the body box, a little behind its middle.
        const engine::Vector3 seat{0.0f, setup.BodyCenter.y + setup.BodySize.y * 0.5f,
                                   setup.BodyCenter.z - 0.2f};
        return &RiderBuilder::Build(root, seat);
    };
    return parts;
}

}  // namespace Mek
