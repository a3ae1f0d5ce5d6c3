#pragma once
// What a wheel of the vehicle package needs of the physics engine's wheel collider (suspension
// geometry, friction curves, torques, steer angle, spin and the ground contact), as a narrow
// seam implemented by a component on the wheel's object, in the engine's own friction-curve and
// ground-contact types. Slips are in the friction curve's units; rpm is signed and exactly 0 at
// rest.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/WheelFrictionCurve.h"
#include "engine/physics/WheelHit.h"

namespace Mek {

class IWheelCollider {
public:
    virtual ~IWheelCollider() = default;

    virtual engine::Vector3 center() const = 0;
    virtual float radius() const = 0;
    virtual float mass() const = 0;
    virtual float suspensionDistance() const = 0;
    virtual engine::WheelFrictionCurve forwardFriction() const = 0;
    virtual engine::WheelFrictionCurve sidewaysFriction() const = 0;
    virtual void SetForwardStiffness(float stiffness) = 0;
    virtual void SetSidewaysStiffness(float stiffness) = 0;
    virtual float motorTorque() const = 0;
    virtual void SetMotorTorque(float torque) = 0;
    virtual float brakeTorque() const = 0;
    virtual void SetBrakeTorque(float torque) = 0;
    virtual float steerAngle() const = 0;
    virtual void SetSteerAngle(float degrees) = 0;
    virtual float rpm() const = 0;
    virtual bool isGrounded() const = 0;
    // False (hit untouched) off the ground.
    virtual bool GetGroundHit(engine::WheelHit& hit) const = 0;
    virtual void GetWorldPose(engine::Vector3& position, engine::Quaternion& rotation) const = 0;
    virtual void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove) = 0;
    virtual bool colliderEnabled() const = 0;
    virtual void SetColliderEnabled(bool enabled) = 0;
};

}  // namespace Mek
