#pragma once
// The physics engine's side of a bike: a rigid body with the body's collision box and the AI
// detection trigger, and a wheel collider per wheel, each behind the package's body and wheel
// seams. BikeBuilder takes these parts to stand a bike in the physics world.
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/Library/Torvel/Scripts/Balance/BikeBuilder.h"
#include "game/Library/Torvel/Scripts/GamePlay/IVehicleBody.h"
#include "game/Library/Torvel/Scripts/GamePlay/IWheelCollider.h"

namespace Mek {

// IVehicleBody over the Rigidbody on the same object.
class PhysicsVehicleBody : public engine::Component, public IVehicleBody {
public:
    void Awake() override;

    engine::Vector3 velocity() const override;
    void SetVelocity(const engine::Vector3& velocity) override;
    engine::Vector3 angularVelocity() const override;
    void SetAngularVelocity(const engine::Vector3& angularVelocity) override;
    engine::Vector3 centerOfMass() const override;
    void SetCenterOfMass(const engine::Vector3& localPoint) override;
    float mass() const override;
    bool isKinematic() const override;
    engine::Vector3 position() const override;
    engine::Quaternion rotation() const override;
    void SetPosition(const engine::Vector3& position) override;
    void SetRotation(const engine::Quaternion& rotation) override;
    void AddForceAtPosition(const engine::Vector3& force, const engine::Vector3& position) override;

    engine::Rigidbody* body() const { return body_.get(); }

private:
    engine::Ref<engine::Rigidbody> body_;
};

// IWheelCollider over the WheelCollider on the same object.
class PhysicsWheelCollider : public engine::Component, public IWheelCollider {
public:
    void Awake() override;

    engine::Vector3 center() const override;
    float radius() const override;
    float mass() const override;
    float suspensionDistance() const override;
    engine::WheelFrictionCurve forwardFriction() const override;
    engine::WheelFrictionCurve sidewaysFriction() const override;
    void SetForwardStiffness(float stiffness) override;
    void SetSidewaysStiffness(float stiffness) override;
    float motorTorque() const override;
    void SetMotorTorque(float torque) override;
    float brakeTorque() const override;
    void SetBrakeTorque(float torque) override;
    float steerAngle() const override;
    void SetSteerAngle(float degrees) override;
    float rpm() const override;
    bool isGrounded() const override;
    bool GetGroundHit(engine::WheelHit& hit) const override;
    void GetWorldPose(engine::Vector3& position, engine::Quaternion& rotation) const override;
    void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove) override;
    bool colliderEnabled() const override;
    void SetColliderEnabled(bool enabled) override;

    engine::WheelCollider* wheel() const { return wheel_.get(); }

private:
    engine::Ref<engine::WheelCollider> wheel_;
};

// The parts BikeBuilder needs to stand a bike on the physics engine.
BikePhysicsParts PhysicsBikeParts();

}  // namespace Mek
