#pragma once
// A rigid body: puts its object under the physics world's control. The colliders on its object
// and on children (down to the next body) form its shape; wheels and joints on it act on it.
// Settings live in the component (copied by Instantiate); the simulated state lives in the
// world while the component is enabled on an active object. Angular quantities are radians.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

namespace physics_detail {
struct BodyRecord;
class World;
class WheelSolver;
}  // namespace physics_detail

enum class ForceMode {
    Force,           // newtons, integrated over the step
    Acceleration,    // m/s^2, integrated over the step, mass-independent
    Impulse,         // N*s, applied at once
    VelocityChange,  // m/s, applied at once, mass-independent
};

enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

// Discrete checks overlaps at each step; the continuous modes sweep fast bodies against thin
// geometry so that they do not tunnel through it.
enum class CollisionDetectionMode {
    Discrete,
    Continuous,
    ContinuousDynamic,
    ContinuousSpeculative
};

// Freezes along or about world axes.
enum class RigidbodyConstraints : std::uint8_t {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint8_t>(a) |
                                             static_cast<std::uint8_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) != 0;
}

class Rigidbody final : public Component {
public:
    Rigidbody() = default;
    // Copies the settings; the copy starts at rest and outside the world.
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass() const { return settings_.mass; }
    void SetMass(float mass);
    // Linear damping: each step the velocity is divided by (1 + drag * dt).
    float drag() const { return settings_.drag; }
    void SetDrag(float drag);
    float angularDrag() const { return settings_.angularDrag; }
    void SetAngularDrag(float angularDrag);

    // A write inside FixedUpdate takes effect in the same step.
    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    Vector3 angularVelocity() const;  // world, rad/s
    void SetAngularVelocity(const Vector3& angularVelocity);
    float maxAngularVelocity() const { return settings_.maxAngularVelocity; }
    void SetMaxAngularVelocity(float radiansPerSecond);

    // Local to the object. Computed from the colliders (uniform density) until set; setting it
    // turns the automatic value off, ResetCenterOfMass turns it back on.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(const Vector3& local);
    void ResetCenterOfMass();
    bool automaticCenterOfMass() const { return !settings_.manualCenterOfMass; }
    Vector3 worldCenterOfMass() const;
    // Principal moments (kg m^2) and the rotation of their axes relative to the object; computed
    // from the colliders until set.
    Vector3 inertiaTensor() const;
    void SetInertiaTensor(const Vector3& principalMoments);
    Quaternion inertiaTensorRotation() const;
    void SetInertiaTensorRotation(const Quaternion& rotation);
    void ResetInertiaTensor();

    bool isKinematic() const { return settings_.isKinematic; }
    void SetIsKinematic(bool kinematic);
    bool useGravity() const { return settings_.useGravity; }
    void SetUseGravity(bool useGravity);
    // Off: the body moves but neither collides nor triggers.
    bool detectCollisions() const { return settings_.detectCollisions; }
    void SetDetectCollisions(bool detect);
    // Kept for the renderer; the simulation itself does not interpolate.
    RigidbodyInterpolation interpolation() const { return settings_.interpolation; }
    void SetInterpolation(RigidbodyInterpolation interpolation) {
        settings_.interpolation = interpolation;
    }
    CollisionDetectionMode collisionDetectionMode() const { return settings_.detectionMode; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);
    RigidbodyConstraints constraints() const { return settings_.constraints; }
    void SetConstraints(RigidbodyConstraints constraints);

    // The object's pose as the world has it. Writing teleports the body at once (the transform
    // follows after the next step); keeps velocities.
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    // Moves there in the next step: a kinematic body sweeps (touching bodies see its velocity),
    // a dynamic one is placed there.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& localForce, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint,
                            ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& localTorque, ForceMode mode = ForceMode::Force);
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;
    Vector3 GetRelativePointVelocity(const Vector3& localPoint) const;

    // A body sleeps once it has been nearly still for a while; contacts, forces and velocity
    // writes wake it.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class physics_detail::World;
    friend struct physics_detail::BodyRecord;
    friend class physics_detail::WheelSolver;

    struct Settings {
        float mass = 1.0f;
        float drag = 0.0f;
        float angularDrag = 0.05f;
        float maxAngularVelocity = 50.0f;
        bool isKinematic = false;
        bool useGravity = true;
        bool detectCollisions = true;
        RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
        CollisionDetectionMode detectionMode = CollisionDetectionMode::Discrete;
        RigidbodyConstraints constraints = RigidbodyConstraints::None;
        bool manualCenterOfMass = false;
        Vector3 centerOfMass{0.0f};
        bool manualInertia = false;
        Vector3 inertiaTensor{1.0f};
        bool manualInertiaRotation = false;
        Quaternion inertiaTensorRotation = Quat::Identity;
    };

    // State kept while the body is outside the world.
    struct Parked {
        Vector3 velocity{0.0f};
        Vector3 angularVelocity{0.0f};
    };

    void Leave();

    Settings settings_;
    Parked parked_;
    physics_detail::BodyRecord* record_ = nullptr;
};

}  // namespace engine
