#pragma once
// What the vehicle package needs of a vehicle's rigid body, as a narrow seam: the controllers
// read and write velocities, pose and centre of mass through it, so the driving model can be
// stepped and measured with a scripted body as well as with the physics engine's. The
// implementation is a component on the vehicle's root object.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace Mek {

class IVehicleBody {
public:
    virtual ~IVehicleBody() = default;

    virtual engine::Vector3 velocity() const = 0;
    virtual void SetVelocity(const engine::Vector3& velocity) = 0;
    virtual engine::Vector3 angularVelocity() const = 0;
    virtual void SetAngularVelocity(const engine::Vector3& angularVelocity) = 0;
    // Local to the body.
    virtual engine::Vector3 centerOfMass() const = 0;
    virtual void SetCenterOfMass(const engine::Vector3& localPoint) = 0;
    virtual float mass() const = 0;
    virtual bool isKinematic() const = 0;
    virtual engine::Vector3 position() const = 0;
    virtual engine::Quaternion rotation() const = 0;
    virtual void SetPosition(const engine::Vector3& position) = 0;
    virtual void SetRotation(const engine::Quaternion& rotation) = 0;
    virtual void AddForceAtPosition(const engine::Vector3& force,
                                    const engine::Vector3& position) = 0;
};

}  // namespace Mek
