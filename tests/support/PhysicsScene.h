#pragma once
// A running engine with its physics world, for physics tests: one call builds a ground, a box,
// a sphere or a four-wheel cart, and StepFixed runs frames of exactly one fixed step each.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "support/TestWorld.h"

namespace testing_support {

// What a test cart is made of; the defaults make a 100 kg cart on wheels of 0.3 m.
struct CartSpec {
    float mass = 100.0f;
    engine::Vector3 bodySize{1.2f, 0.3f, 2.0f};
    float wheelRadius = 0.3f;
    float wheelMass = 20.0f;
    float track = 1.4f;      // distance between left and right wheels
    float wheelbase = 1.6f;  // distance between front and rear wheels
    float suspensionDistance = 0.3f;
    engine::JointSpring spring{20000.0f, 2000.0f, 0.0f};
    float dampingRate = 0.0f;
};

struct Cart {
    engine::GameObject* root = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::WheelCollider* wheels[4] = {};  // front left, front right, rear left, rear right

    void SetMotorTorque(float torque) const;
    void SetBrakeTorque(float torque) const;
    // Forward speed of the body along its own forward axis.
    float forwardSpeed() const;
};

class PhysicsScene {
public:
    static constexpr double kStep = 0.02;

    PhysicsScene();

    engine::PhysicsWorld& physics() { return *physics_; }
    TestWorld& world() { return world_; }
    // Frames of exactly one fixed step each.
    void StepFixed(int steps = 1) { world_.Step(steps, kStep); }

    // A static box whose top face is at height y, centred on the origin.
    engine::GameObject& Ground(float y = 0.0f, float size = 400.0f,
                               std::shared_ptr<engine::PhysicMaterial> material = nullptr);
    engine::GameObject& Box(const engine::Vector3& position, const engine::Vector3& size,
                            float mass);
    engine::GameObject& Sphere(const engine::Vector3& position, float radius, float mass);
    // A four-wheel cart with its body box at position; wheels hang below the body centre.
    Cart MakeCart(const engine::Vector3& position, const CartSpec& spec = {});

private:
    TestWorld world_;
    engine::PhysicsWorld* physics_;
};

}  // namespace testing_support
