#pragma once
// What the kit needs of a racer's rigid body: velocity, kinematic switch, interpolation and the
// automatic centre of mass. A stand-in until the engine's physics lands: the physics layer then
// provides the component that implements it (or the kit reads the engine's body directly).
#include "engine/math/Vector.h"

namespace VOXA {

class IRigidbody {
public:
    virtual ~IRigidbody() = default;
    // Metres per second, world space.
    virtual engine::Vector3 velocity() const = 0;
    virtual void SetVelocity(const engine::Vector3& velocity) = 0;
    virtual engine::Vector3 angularVelocity() const = 0;
    virtual void SetAngularVelocity(const engine::Vector3& velocity) = 0;
    // The body's forward direction in world space.
    virtual engine::Vector3 forward() const = 0;
    virtual bool isKinematic() const = 0;
    virtual void SetIsKinematic(bool kinematic) = 0;
    virtual bool interpolation() const = 0;
    virtual void SetInterpolation(bool interpolate) = 0;
    virtual bool automaticCenterOfMass() const = 0;
    virtual void SetAutomaticCenterOfMass(bool automatic) = 0;
};

}  // namespace VOXA
