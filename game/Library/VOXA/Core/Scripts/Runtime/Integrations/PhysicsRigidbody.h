#pragma once
// The kit's view of a racer's body over the engine's rigid body on the same object: speeds,
// the grid hold (kinematic), interpolation and the centre of mass read and write the engine's
// body itself. A physical vehicle carries one next to its Rigidbody; without a Rigidbody it
// answers rest and ignores writes.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IRigidbody.h"

namespace VOXA {

class PhysicsRigidbody : public engine::Component, public IRigidbody {
public:
    PhysicsRigidbody() = default;
    // A copy finds the body of its own object.
    PhysicsRigidbody(const PhysicsRigidbody& other) : engine::Component(other) {}
    PhysicsRigidbody& operator=(const PhysicsRigidbody&) = delete;

    // The engine's body this one stands for (looked up once, on first use).
    engine::Rigidbody* Body() const;

    engine::Vector3 velocity() const override;
    void SetVelocity(const engine::Vector3& velocity) override;
    engine::Vector3 angularVelocity() const override;
    void SetAngularVelocity(const engine::Vector3& velocity) override;
    engine::Vector3 forward() const override;
    bool isKinematic() const override;
    void SetIsKinematic(bool kinematic) override;
    bool interpolation() const override;
    void SetInterpolation(bool interpolate) override;
    bool automaticCenterOfMass() const override;
    void SetAutomaticCenterOfMass(bool automatic) override;

private:
    mutable engine::Ref<engine::Rigidbody> body_;
};

}  // namespace VOXA
