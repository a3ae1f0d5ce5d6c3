// The same setup stepped twice gives bit-identical states. The second run starts from a
// different heap and different instance ids, so nothing may depend on addresses or raw ids.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "support/PhysicsScene.h"

namespace {

using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;
using testing_support::PhysicsScene;
using Trace = std::vector<std::uint32_t>;

// Enters and exits go into one number, so a missing, extra or late event of either kind changes
// the trace.
class TriggerCounter final : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider&) override { ++count; }
    void OnTriggerExit(engine::Collider&) override { ++count; }
    std::uint32_t count = 0;
};

// Builds 41 x 41 vertices and 3200 triangles over 80 x 80 m, centred on the origin. The heights
// come from a formula and stay within 0.15 m of zero, so both runs get the same ground.
std::shared_ptr<engine::TriangleMesh> WavyGround() {
    auto mesh = std::make_shared<engine::TriangleMesh>();
    const int cells = 40;
    const float size = 2.0f;
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            const float height = 0.15f * std::sin(0.7f * x) * std::cos(0.5f * z);
            mesh->vertices.push_back({(x - cells / 2) * size, height, (z - cells / 2) * size});
        }
    }
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            // Index of a corner of the current cell, with vertices stored row by row and 41 to a
            // row. For x = 0, z = 0 the far corner at(1, 1) is 41 + 1 = 42.
            const auto at = [&](int dx, int dz) {
                return static_cast<std::uint32_t>((z + dz) * (cells + 1) + x + dx);
            };
            // Two triangles share the diagonal of the cell, both wound so that their normals point
            // up.
            mesh->triangles.insert(mesh->triangles.end(),
                                   {at(0, 0), at(0, 1), at(1, 1), at(0, 0), at(1, 1), at(1, 0)});
        }
    }
    return mesh;
}

// Stores the bits rather than the values, so even 0.0 and -0.0 count as different.
void Record(Trace& trace, const Vector3& v) {
    trace.push_back(std::bit_cast<std::uint32_t>(v.x));
    trace.push_back(std::bit_cast<std::uint32_t>(v.y));
    trace.push_back(std::bit_cast<std::uint32_t>(v.z));
}

Trace RunScene(bool disturb) {
    // Declared before the scene, so the blocks stay allocated for the whole run and shift the
    // addresses of what is created after them.
    std::vector<std::unique_ptr<char[]>> clutter;
    PhysicsScene scene;
    if (disturb) {
        for (int i = 0; i < 50; ++i) {
            clutter.emplace_back(new char[64 + 37 * i]);
            // Uses up instance ids. These objects have no Rigidbody, so they add nothing to the
            // trace and both runs record the same number of values.
            GameObject::Create("unrelated");
        }
    }
    GameObject& ground = GameObject::Create("ground");
    ground.AddComponent<engine::MeshCollider>().SetSharedMesh(WavyGround());
    for (int i = 0; i < 5; ++i) {
        scene.Box({0.3f * i, 1.0f + 1.05f * i, 10.0f}, Vector3(1.0f), 1.0f + i);
    }
    for (int i = 0; i < 4; ++i) {
        scene.Sphere({-6.0f + 0.4f * i, 3.0f + i, 4.0f}, 0.4f, 2.0f);
    }
    GameObject& pill = GameObject::Create("pill");
    pill.transform().SetPosition({4.0f, 4.0f, 4.0f});
    pill.transform().SetEulerAngles({0.0f, 0.0f, 80.0f});
    pill.AddComponent<engine::CapsuleCollider>();
    pill.AddComponent<Rigidbody>().SetMass(3.0f);
    GameObject& bob = GameObject::Create("bob");
    bob.transform().SetPosition({-10.0f, 6.0f, -5.0f});
    bob.AddComponent<engine::BoxCollider>().SetSize({2.0f, 0.2f, 0.2f});
    bob.AddComponent<Rigidbody>();
    auto& hinge = bob.AddComponent<engine::HingeJoint>();
    hinge.SetAnchor({-1.0f, 0.0f, 0.0f});
    hinge.SetAxis({0.0f, 0.0f, 1.0f});
    GameObject& zone = GameObject::Create("zone");
    zone.transform().SetPosition({-5.5f, 1.5f, 4.0f});  // the falling spheres pass through
    auto& area = zone.AddComponent<engine::BoxCollider>();
    area.SetSize({4.0f, 0.5f, 2.0f});
    area.SetIsTrigger(true);
    auto& counter = zone.AddComponent<TriggerCounter>();
    const testing_support::Cart cart = scene.MakeCart({0.0f, 0.8f, 0.0f});
    cart.wheels[0]->ConfigureVehicleSubsteps(5.0f, 12, 8);
    GameObject& pusher = scene.Box({8.0f, 0.6f, -8.0f}, Vector3(1.0f), 1.0f);
    pusher.GetComponent<Rigidbody>()->SetIsKinematic(true);

    // Collected once, so each body keeps the same place in every step's record. Only bodies on
    // root objects are found.
    std::vector<Rigidbody*> bodies;
    engine::Engine::Instance().ForEachRoot([&](GameObject& root) {
        if (auto* body = root.GetComponent<Rigidbody>()) {
            bodies.push_back(body);
        }
        return true;
    });
    Trace trace;
    for (int step = 0; step < 1000; ++step) {
        // Steps 0 to 399 drive forward, 400 to 699 pull backwards, 700 to 849 coast, and from 850
        // the brakes are on.
        cart.SetMotorTorque(step < 400 ? 25.0f : (step < 700 ? -10.0f : 0.0f));
        cart.SetBrakeTorque(step >= 850 ? 40.0f : 0.0f);
        const float steer = 20.0f * std::sin(0.01f * step);
        cart.wheels[0]->SetSteerAngle(steer);
        cart.wheels[1]->SetSteerAngle(steer);
        // The kinematic box moves 1 cm a step along x, from 8 to -1.99 at the last step.
        pusher.GetComponent<Rigidbody>()->MovePosition({8.0f - 0.01f * step, 0.6f, -8.0f});
        scene.StepFixed(1);
        // Each body adds 13 values: three for position, four for rotation, three for velocity and
        // three for angular velocity.
        for (Rigidbody* body : bodies) {
            Record(trace, body->position());
            const engine::Quaternion q = body->rotation();
            Record(trace, {q.x, q.y, q.z});
            trace.push_back(std::bit_cast<std::uint32_t>(q.w));
            Record(trace, body->velocity());
            Record(trace, body->angularVelocity());
        }
        for (engine::WheelCollider* wheel : cart.wheels) {
            trace.push_back(std::bit_cast<std::uint32_t>(wheel->rpm()));
            engine::WheelHit hit;
            // A wheel in the air records 0, so hit is read only when it was filled and the trace
            // keeps its length.
            trace.push_back(wheel->GetGroundHit(hit) ? std::bit_cast<std::uint32_t>(hit.force) : 0);
        }
        // Must stay the last value of each step: the test reads the final count as the second
        // value from the end.
        trace.push_back(counter.count);
    }
    // Added once after the loop as the very last value, where the test reads the cart's distance
    // from the origin.
    trace.push_back(
        std::bit_cast<std::uint32_t>(engine::Vec3::Magnitude(cart.root->transform().position())));
    return trace;
}

TEST(Determinism, TwoWorldsFromTheSameSetupStayBitIdenticalFor1000Steps) {
    const Trace first = RunScene(false);
    const Trace second = RunScene(true);
    ASSERT_EQ(first.size(), second.size());
    // The size itself stands for no difference. Otherwise the index, divided by the number of
    // values per step, tells at which step the runs parted.
    std::size_t firstDifference = first.size();
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (first[i] != second[i]) {
            firstDifference = i;
            break;
        }
    }
    EXPECT_EQ(firstDifference, first.size()) << "states part at value " << firstDifference;
    // The scene did things: the counter counted and the cart drove off.
    EXPECT_NE(first[first.size() - 2], 0u);
    EXPECT_GT(std::bit_cast<float>(first.back()), 5.0f);
}

}  // namespace
