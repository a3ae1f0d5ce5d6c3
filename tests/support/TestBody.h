#pragma once
// A rigid body stand-in for kit tests until the engine's physics lands: it keeps what the kit
// writes (velocity, kinematic flag, interpolation, automatic centre of mass) and reports its
// object's forward direction.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IRigidbody.h"

namespace testing_support {

class TestBody : public engine::Component, public VOXA::IRigidbody {
public:
    engine::Vector3 velocity() const override { return velocity_; }
    void SetVelocity(const engine::Vector3& velocity) override { velocity_ = velocity; }
    engine::Vector3 angularVelocity() const override { return angular_; }
    void SetAngularVelocity(const engine::Vector3& velocity) override { angular_ = velocity; }
    engine::Vector3 forward() const override { return transform().forward(); }
    bool isKinematic() const override { return kinematic_; }
    void SetIsKinematic(bool kinematic) override { kinematic_ = kinematic; }
    bool interpolation() const override { return interpolate_; }
    void SetInterpolation(bool interpolate) override { interpolate_ = interpolate; }
    bool automaticCenterOfMass() const override { return automaticCenter_; }
    void SetAutomaticCenterOfMass(bool automatic) override { automaticCenter_ = automatic; }

private:
    engine::Vector3 velocity_{};
    engine::Vector3 angular_{};
    bool kinematic_ = false;
    bool interpolate_ = true;
    bool automaticCenter_ = true;
};

}  // namespace testing_support
