/*
 * Builds test objects at given places and reads or drives them through plain pointers. Each
 * builder makes a game object, positions it and adds its collider; all but the ground also get a
 * rigidbody with a mass. A Cart only points at the parts MakeCart created, so its methods need a
 * cart from there whose objects still exist.
 */
#include "support/PhysicsScene.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

namespace testing_support {

using engine::GameObject;
using engine::Vector3;

// The world member is declared before physics_, so the test world is already running when the
// current physics world is looked up.
PhysicsScene::PhysicsScene() : physics_(&engine::PhysicsWorld::Current()) {}

GameObject& PhysicsScene::Ground(float y, float size,
                                 std::shared_ptr<engine::PhysicMaterial> material) {
    GameObject& ground = GameObject::Create("Ground");
    // The box is 1 thick, so its centre sits half a unit under y: y = 2 gives a centre of 1.5 and
    // a top face at 2.
    ground.transform().SetPosition(Vector3(0.0f, y - 0.5f, 0.0f));
    auto& box = ground.AddComponent<engine::BoxCollider>();
    box.SetSize(Vector3(size, 1.0f, size));
    box.SetSharedMaterial(std::move(material));
    return ground;
}

GameObject& PhysicsScene::Box(const Vector3& position, const Vector3& size, float mass) {
    GameObject& object = GameObject::Create("Box");
    object.transform().SetPosition(position);
    object.AddComponent<engine::BoxCollider>().SetSize(size);
    object.AddComponent<engine::Rigidbody>().SetMass(mass);
    return object;
}

GameObject& PhysicsScene::Sphere(const Vector3& position, float radius, float mass) {
    GameObject& object = GameObject::Create("Sphere");
    object.transform().SetPosition(position);
    object.AddComponent<engine::SphereCollider>().SetRadius(radius);
    object.AddComponent<engine::Rigidbody>().SetMass(mass);
    return object;
}

Cart PhysicsScene::MakeCart(const Vector3& position, const CartSpec& spec) {
    Cart cart;
    GameObject& root = GameObject::Create("Cart");
    root.transform().SetPosition(position);
    root.AddComponent<engine::BoxCollider>().SetSize(spec.bodySize);
    cart.body = &root.AddComponent<engine::Rigidbody>();
    cart.body->SetMass(spec.mass);
    cart.root = &root;
    // Wheels sit half the track and half the wheelbase from the centre: the defaults 1.4 and 1.6
    // give x = ±0.7 and z = ±0.8, with the front at +z.
    const float x = 0.5f * spec.track;
    const float z = 0.5f * spec.wheelbase;
    const Vector3 places[4] = {{-x, 0.0f, z}, {x, 0.0f, z}, {-x, 0.0f, -z}, {x, 0.0f, -z}};
    const char* names[4] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
    for (int i = 0; i < 4; ++i) {
        GameObject& wheelObject = GameObject::Create(names[i]);
        // Parented before it is placed, so the place is an offset from the cart's root wherever
        // the cart stands.
        wheelObject.transform().SetParent(&root.transform(), false);
        wheelObject.transform().SetLocalPosition(places[i]);
        auto& wheel = wheelObject.AddComponent<engine::WheelCollider>();
        wheel.SetRadius(spec.wheelRadius);
        wheel.SetMass(spec.wheelMass);
        wheel.SetSuspensionDistance(spec.suspensionDistance);
        wheel.SetSuspensionSpring(spec.spring);
        wheel.SetWheelDampingRate(spec.dampingRate);
        cart.wheels[i] = &wheel;
    }
    return cart;
}

// The torque is per wheel, not shared out: 50 puts 50 on each of the four.
void Cart::SetMotorTorque(float torque) const {
    for (engine::WheelCollider* wheel : wheels) {
        wheel->SetMotorTorque(torque);
    }
}

void Cart::SetBrakeTorque(float torque) const {
    for (engine::WheelCollider* wheel : wheels) {
        wheel->SetBrakeTorque(torque);
    }
}

float Cart::forwardSpeed() const {
    // Signed: with forward (0, 0, 1), a velocity of (3, 0, 4) reads 4, and rolling backwards reads
    // negative.
    return engine::Vec3::Dot(body->velocity(), root->transform().forward());
}

}  // namespace testing_support
