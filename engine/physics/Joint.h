#pragma once
// Base of the joints: ties the Rigidbody on this object to a connected body (or to the world when
// there is none) at an anchor. The joint's frame at creation is its rest pose: its x axis is
// `axis`, its y axis the secondary axis, both in this object's local space. A joint breaks when
// the force or torque it transmits exceeds its break thresholds: it leaves the world, every
// component on its object gets OnJointBreak(force) in the physics step, and it is destroyed at
// the end of the frame. Settings are copied by Instantiate (a connected body inside the copied
// tree is re-pointed at its copy).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/JointSpring.h"

namespace engine {

class Rigidbody;

namespace physics_detail {
struct JointRecord;
class World;
}  // namespace physics_detail

class Joint : public Component {
public:
    ~Joint() override;

    Rigidbody* connectedBody() const { return connectedBody_.get(); }
    void SetConnectedBody(Rigidbody* body);
    // In this object's local space.
    const Vector3& anchor() const { return anchor_; }
    void SetAnchor(const Vector3& anchor);
    const Vector3& axis() const { return axis_; }
    void SetAxis(const Vector3& axis);
    // In the connected body's local space (world space without one). With
    // autoConfigureConnectedAnchor on it is computed when the joint is made.
    const Vector3& connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(const Vector3& anchor);
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool automatic);
    float breakForce() const { return breakForce_; }
    void SetBreakForce(float force) { breakForce_ = force; }
    float breakTorque() const { return breakTorque_; }
    void SetBreakTorque(float torque) { breakTorque_ = torque; }
    // Whether the two connected bodies collide with each other.
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);

    // What the joint transmitted to this body in the last step (world, N and N*m about the
    // anchor).
    Vector3 currentForce() const;
    Vector3 currentTorque() const;

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;
    void RemapReferences(const ObjectRemap& remap) override;

    // What each joint type asks of the six axes of the joint frame (x = axis, y = secondary).
    struct Setup {
        Vector3 secondaryAxis{0.0f, 1.0f, 0.0f};
        ConfigurableJointMotion linear[3] = {ConfigurableJointMotion::Locked,
                                             ConfigurableJointMotion::Locked,
                                             ConfigurableJointMotion::Locked};
        ConfigurableJointMotion angular[3] = {ConfigurableJointMotion::Locked,
                                              ConfigurableJointMotion::Locked,
                                              ConfigurableJointMotion::Locked};
        float linearLimit = 0.0f;
        float linearBounce = 0.0f;
        SoftJointLimitSpring linearSpring;
        float angularLow[3] = {0.0f, 0.0f, 0.0f};  // degrees
        float angularHigh[3] = {0.0f, 0.0f, 0.0f};
        float angularBounce[3] = {0.0f, 0.0f, 0.0f};
        SoftJointLimitSpring angularLimitSpring[3];
        bool spring[3] = {false, false, false};  // a spring towards target on an angular axis
        JointSpring angularSpring[3];
        bool motor = false;  // about x
        JointMotor angularMotor;
    };
    virtual Setup setup() const = 0;

protected:
    Joint() = default;
    Joint(const Joint& other);
    // A setting changed: the world rebuilds the joint before the next step.
    void SettingsChanged();
    // The angle (degrees) and angular speed (degrees/s) of the connected body about an axis of
    // the joint frame, relative to the rest pose; 0 outside the world.
    float AxisAngle(int axis) const;
    float AxisSpeed(int axis) const;

private:
    friend class physics_detail::World;
    friend struct physics_detail::JointRecord;

    void Leave();

    Ref<Rigidbody> connectedBody_;
    bool connectedSet_ = false;  // a body was given: its loss leaves the joint inactive
    Vector3 anchor_{0.0f};
    Vector3 axis_{1.0f, 0.0f, 0.0f};
    Vector3 connectedAnchor_{0.0f};
    bool autoConfigure_ = true;
    bool connectedAnchorConfigured_ = false;
    float breakForce_ = kUnbreakable;
    float breakTorque_ = kUnbreakable;
    bool enableCollision_ = false;
    physics_detail::JointRecord* record_ = nullptr;
};

}  // namespace engine
