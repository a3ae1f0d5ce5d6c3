#pragma once
// A wheel of a vehicle: put it on a child object of the vehicle's Rigidbody. Its suspension
// travels along the object's down axis from `center` (fully compressed) to `center` less
// suspensionDistance (fully extended); the object's local pose is re-read every step, so a
// controller may move or steer it. Settings are copied by Instantiate; state is not.
//
// The model, computed in every physics step before the world moves the bodies:
// - One ray from `center` down the travel plus the radius finds the ground (own body, triggers
//   and layers the wheel's layer does not meet are skipped). Without ground the wheel spins
//   freely: motor, brake and damping act on its spin only.
// - Suspension: spring * (compression - targetPosition * suspensionDistance) - damper * the
//   body's speed up the wheel's axis, never pulling; with targetPosition 0 a wheel at rest
//   compresses by its load / spring (sprungMass * g / spring on level ground). It pushes the
//   body along the wheel's up axis and is the tyre's load N.
// - Tyre: forward slip = (spin * radius - forward ground speed) / max(|forward speed|, 0.1 m/s),
//   positive when driving; sideways slip = sideways ground speed / the same reference, positive
//   when the contact slides right. Each tyre force is curve(|slip|) * stiffness * N against its
//   slip (see WheelFrictionCurve); the two directions are independent.
// - All wheels of a body are integrated together in substeps: the spins (motor, brake that can
//   hold a wheel locked, damping, tyre force) and the contact speeds, which every wheel's forces
//   change through the body's mass and inertia (together, because a tyre force below the centre
//   of mass pitches and rolls the body under every other wheel). Each force is taken
//   implicitly, so stiff springs and tyres stay stable at 50 Hz and any substep count; a steady
//   state (a wheel at rest, constant acceleration, steady cornering) comes out exactly as the
//   formulas above. The mean forces of
//   the substeps act on the body, and on a ground body in reverse. ConfigureVehicleSubsteps sets
//   the most substeps a step may take; a step takes as many as its stiffest tyre needs to follow
//   its slip (a few at speed, up to the limit near a standstill).
// - sprungMass is the share of the body's mass this wheel carries, from where the wheels sit
//   around the centre of mass (the smallest even split that balances the body); it is reported,
//   the suspension itself carries what the body's mechanics put on it.
// - A wheel without motor torque whose spin and ground speed both fall below 1 mm/s stops
//   exactly, so rpm reads 0 at rest; any motor torque lets it turn again.
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/JointSpring.h"
#include "engine/physics/WheelFrictionCurve.h"
#include "engine/physics/WheelHit.h"

namespace engine {

class Rigidbody;

namespace physics_detail {
struct BodyRecord;
class World;
class WheelSolver;
}  // namespace physics_detail

class WheelCollider final : public Component {
public:
    WheelCollider() = default;
    // Copies the settings; the copy starts still and ungrounded.
    WheelCollider(const WheelCollider& other);
    ~WheelCollider() override;

    // Wheel centre at full compression, in the object's local space.
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center) { center_ = center; }
    float radius() const { return radius_; }
    void SetRadius(float radius);
    // The wheel's own mass (kg); its spin inertia is that of a disc, mass * radius^2 / 2.
    float mass() const { return mass_; }
    void SetMass(float mass);
    // Torque per unit of spin (N*m per rad/s) that slows a free wheel.
    float wheelDampingRate() const { return wheelDampingRate_; }
    void SetWheelDampingRate(float rate);
    float suspensionDistance() const { return suspensionDistance_; }
    void SetSuspensionDistance(float distance);
    // Where the forces act: this far up the wheel's axis from the contact point.
    float forceAppPointDistance() const { return forceAppPointDistance_; }
    void SetForceAppPointDistance(float distance) { forceAppPointDistance_ = distance; }
    const JointSpring& suspensionSpring() const { return suspensionSpring_; }
    void SetSuspensionSpring(const JointSpring& spring);
    const WheelFrictionCurve& forwardFriction() const { return forwardFriction_; }
    void SetForwardFriction(const WheelFrictionCurve& curve) { forwardFriction_ = curve; }
    const WheelFrictionCurve& sidewaysFriction() const { return sidewaysFriction_; }
    void SetSidewaysFriction(const WheelFrictionCurve& curve) { sidewaysFriction_ = curve; }

    // N*m; negative drives backwards.
    float motorTorque() const { return motorTorque_; }
    void SetMotorTorque(float torque);
    // N*m, never negative.
    float brakeTorque() const { return brakeTorque_; }
    void SetBrakeTorque(float torque);
    // Degrees about the wheel's up axis, positive to the right.
    float steerAngle() const { return steerAngle_; }
    void SetSteerAngle(float degrees) { steerAngle_ = degrees; }

    // Spin in revolutions per minute, positive rolling forward; exactly 0 at rest.
    float rpm() const;
    bool isGrounded() const { return state_.grounded; }
    float sprungMass() const { return state_.sprungMass; }
    // The body this wheel acts on (nearest Rigidbody up the parents) while in the world.
    Rigidbody* attachedRigidbody() const;

    // The wheel centre (from the last step's suspension travel and the object's present pose)
    // and its rotation with steering and spin.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    // The last step's contact; false (and hit untouched) when the wheel is in the air.
    bool GetGroundHit(WheelHit& hit) const;

    // The most substeps of the wheel integration for every wheel of this wheel's body:
    // stepsBelow while the body is slower than speedThreshold (m/s), else stepsAbove. Defaults
    // 5 m/s, 12 and 8.
    void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold,
                                  int stepsAboveThreshold);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class physics_detail::World;
    friend class physics_detail::WheelSolver;

    struct Substeps {
        float speedThreshold = 5.0f;
        int below = 12;
        int above = 8;
        bool set = false;  // given on this wheel, still to hand to the body
    };
    struct State {
        bool grounded = false;
        float spin = 0.0f;       // rad/s
        float spinAngle = 0.0f;  // degrees, for the pose
        float extension = 0.0f;  // travel from full compression, metres
        float sprungMass = 0.0f;
        WheelHit hit;
        float forwardForce = 0.0f;  // the tyre's mean forces of the last step
        float sidewaysForce = 0.0f;
        // Inputs of the previous step: a change wakes a sleeping body.
        float lastMotorTorque = 0.0f;
        float lastBrakeTorque = 0.0f;
        float lastSteerAngle = 0.0f;
    };

    void Leave();

    Vector3 center_{0.0f};
    float radius_ = 0.5f;
    float mass_ = 20.0f;
    float wheelDampingRate_ = 0.25f;
    float suspensionDistance_ = 0.3f;
    float forceAppPointDistance_ = 0.0f;
    JointSpring suspensionSpring_{35000.0f, 4500.0f, 0.5f};
    WheelFrictionCurve forwardFriction_{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    WheelFrictionCurve sidewaysFriction_{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    float motorTorque_ = 0.0f;
    float brakeTorque_ = 0.0f;
    float steerAngle_ = 0.0f;
    Substeps substeps_;
    State state_;
    bool registered_ = false;
    physics_detail::World* world_ = nullptr;
    physics_detail::BodyRecord* body_ = nullptr;
};

}  // namespace engine
