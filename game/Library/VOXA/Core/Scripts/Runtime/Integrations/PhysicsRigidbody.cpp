/*
 * Carries each call of the kit's body interface over to the engine's Rigidbody on the same object.
 * Every method goes through Body() and tests its result, so none depends on a Rigidbody being
 * there. Only the reference is kept, never a speed or a flag, so a read gives the body's state at
 * that moment.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Integrations/PhysicsRigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace VOXA {

engine::Rigidbody* PhysicsRigidbody::Body() const {
    // An empty reference is looked up again on each call, so a Rigidbody added after the first
    // call is still found.
    if (!body_) {
        body_.Reset(GetComponent<engine::Rigidbody>());
    }
    return body_.get();
}

engine::Vector3 PhysicsRigidbody::velocity() const {
    const engine::Rigidbody* body = Body();
    return body ? body->velocity() : engine::Vector3{};
}

void PhysicsRigidbody::SetVelocity(const engine::Vector3& velocity) {
    if (engine::Rigidbody* body = Body()) {
        body->SetVelocity(velocity);
    }
}

engine::Vector3 PhysicsRigidbody::angularVelocity() const {
    const engine::Rigidbody* body = Body();
    return body ? body->angularVelocity() : engine::Vector3{};
}

void PhysicsRigidbody::SetAngularVelocity(const engine::Vector3& velocity) {
    if (engine::Rigidbody* body = Body()) {
        body->SetAngularVelocity(velocity);
    }
}

engine::Vector3 PhysicsRigidbody::forward() const {
    const engine::Rigidbody* body = Body();
    // Without a Rigidbody the object's own transform gives the heading, so the answer is still a
    // usable direction and not a zero vector.
    const engine::Quaternion rotation = body ? body->rotation() : transform().rotation();
    return rotation * engine::Vector3{0.0f, 0.0f, 1.0f};
}

bool PhysicsRigidbody::isKinematic() const {
    const engine::Rigidbody* body = Body();
    return body != nullptr && body->isKinematic();
}

void PhysicsRigidbody::SetIsKinematic(bool kinematic) {
    if (engine::Rigidbody* body = Body()) {
        body->SetIsKinematic(kinematic);
    }
}

bool PhysicsRigidbody::interpolation() const {
    const engine::Rigidbody* body = Body();
    return body != nullptr && body->interpolation() != engine::RigidbodyInterpolation::None;
}

void PhysicsRigidbody::SetInterpolation(bool interpolate) {
    if (engine::Rigidbody* body = Body()) {
        // Reading reduces the engine's mode to on or off, so writing back a true that was read
        // selects Interpolate whichever mode was set.
        body->SetInterpolation(interpolate ? engine::RigidbodyInterpolation::Interpolate
                                           : engine::RigidbodyInterpolation::None);
    }
}

bool PhysicsRigidbody::automaticCenterOfMass() const {
    const engine::Rigidbody* body = Body();
    return body != nullptr && body->automaticCenterOfMass();
}

void PhysicsRigidbody::SetAutomaticCenterOfMass(bool automatic) {
    engine::Rigidbody* body = Body();
    // Asking for the mode already in force changes nothing: a centre that was fixed and then moved
    // stays where it is when false is written again.
    if (body == nullptr || body->automaticCenterOfMass() == automatic) {
        return;
    }
    if (automatic) {
        body->ResetCenterOfMass();
    } else {
        // Fixed where it is now: the vehicle's own centre-of-mass work moves it from there.
        body->SetCenterOfMass(body->centerOfMass());
    }
}

}  // namespace VOXA
