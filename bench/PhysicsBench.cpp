// Eight two-wheel test vehicles lapping a closed 5 km road of 100,000 triangles: 60 simulated
// seconds at 50 Hz with the wheel substeps the game's bikes use (100 below 40 m/s, 20 above).
// The time counted is the physics world's fixed step (wheel casts, tyre and suspension
// integration, the Bullet step and callbacks); the riders' own steering logic is left out.
// Target: under 6 us per vehicle per step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

constexpr float kStep = 0.02f;
constexpr int kSteps = 3000;  // 60 s
constexpr int kRiders = 8;
constexpr float kLength = 5000.0f;
constexpr int kSegments = 10000;  // every 0.5 m
constexpr int kLanes = 5;         // 10 triangles per segment
constexpr float kWidth = 14.0f;

// The road's centre line: an uneven closed loop with hills, sampled every 0.5 m.
struct Road {
    std::vector<Vector3> centre;
    std::vector<Vector3> tangent;

    Road() {
        // Resample a wavy loop by arc length.
        const int fine = 200000;
        std::vector<Vector3> points(fine + 1);
        std::vector<float> along(fine + 1, 0.0f);
        for (int i = 0; i <= fine; ++i) {
            const float t = 2.0f * engine::Mathf::PI * i / fine;
            const float radius = 1.0f + 0.06f * std::sin(3.0f * t) + 0.03f * std::cos(5.0f * t);
            points[i] = Vector3(radius * std::cos(t), 0.0f, radius * std::sin(t));
            if (i > 0) {
                along[i] = along[i - 1] + engine::Vec3::Distance(points[i], points[i - 1]);
            }
        }
        const float scale = kLength / along[fine];
        std::size_t at = 0;
        for (int k = 0; k < kSegments; ++k) {
            const float s = k * kLength / kSegments / scale;
            while (at + 1 < along.size() && along[at + 1] < s) {
                ++at;
            }
            const float f = (s - along[at]) / std::max(1e-9f, along[at + 1] - along[at]);
            Vector3 p = engine::Vec3::LerpUnclamped(points[at], points[at + 1], f) * scale;
            // Whole waves round the loop, so that the road closes without a step.
            const float distance = k * kLength / kSegments;
            p.y = 4.0f * std::sin(2.0f * engine::Mathf::PI * distance / 1000.0f) +
                  1.0f * std::sin(2.0f * engine::Mathf::PI * distance / 250.0f);
            centre.push_back(p);
        }
        for (int k = 0; k < kSegments; ++k) {
            tangent.push_back(engine::Vec3::Normalized(centre[(k + 1) % kSegments] -
                                                       centre[(k + kSegments - 1) % kSegments]));
        }
    }

    Vector3 Lane(int index, float offset) const {
        const Vector3 side =
            engine::Vec3::Normalized(engine::Vec3::Cross(engine::Vec3::Up, tangent[index]));
        return centre[index] + side * offset;
    }

    std::shared_ptr<engine::TriangleMesh> Mesh() const {
        auto mesh = std::make_shared<engine::TriangleMesh>();
        for (int k = 0; k < kSegments; ++k) {
            const Vector3 side =
                engine::Vec3::Normalized(engine::Vec3::Cross(engine::Vec3::Up, tangent[k]));
            for (int j = 0; j <= kLanes; ++j) {
                mesh->vertices.push_back(centre[k] + side * (kWidth * (j / float(kLanes) - 0.5f)));
            }
        }
        for (int k = 0; k < kSegments; ++k) {
            const int next = (k + 1) % kSegments;
            for (int j = 0; j < kLanes; ++j) {
                const auto a = static_cast<std::uint32_t>(k * (kLanes + 1) + j);
                const auto b = static_cast<std::uint32_t>(next * (kLanes + 1) + j);
                mesh->triangles.insert(mesh->triangles.end(), {a, b, b + 1, a, b + 1, a + 1});
            }
        }
        return mesh;
    }
};

// A test vehicle and the rider that keeps it upright, on the line and at its speed.
struct Rider {
    GameObject* root = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::WheelCollider* front = nullptr;
    engine::WheelCollider* rear = nullptr;
    int nearest = 0;
    float targetSpeed = 0.0f;
    float lane = 0.0f;  // sideways offset from the centre line, so that riders pass each other

    void Control(const Road& road) {
        const engine::Transform& at = root->transform();
        const Vector3 position = at.position();
        // Follow the nearest centre point forwards.
        for (int i = 0; i < 40; ++i) {
            const int next = (nearest + 1) % kSegments;
            if (engine::Vec3::Distance(road.centre[next], position) >
                engine::Vec3::Distance(road.centre[nearest], position)) {
                break;
            }
            nearest = next;
        }
        const float speed = engine::Vec3::Magnitude(body->velocity());
        const int ahead =
            (nearest + static_cast<int>(2.0f * std::max(12.0f, 0.5f * speed))) % kSegments;
        const Vector3 local = at.InverseTransformPoint(road.Lane(ahead, lane));
        const float steer = std::atan2(local.x, local.z) * engine::Mathf::Rad2Deg;
        front->SetSteerAngle(std::clamp(steer, -12.0f, 12.0f));
        const float error = targetSpeed - speed;
        rear->SetMotorTorque(std::clamp(error * 150.0f, 0.0f, 300.0f));
        const float brake = error < -2.0f ? 400.0f : 0.0f;
        front->SetBrakeTorque(brake);
        rear->SetBrakeTorque(brake);
        // Upright: the roll rate is set from the lean, as the game's bikes do.
        const Quaternion rotation = at.rotation();
        Vector3 spin = glm::inverse(rotation) * body->angularVelocity();
        const float lean = engine::Vec3::SignedAngle(engine::Vec3::Up, at.up(), at.forward()) *
                           engine::Mathf::Deg2Rad;
        spin.z = -6.0f * lean;
        body->SetAngularVelocity(rotation * spin);
    }
};

struct Race {
    std::unique_ptr<engine::Engine> engine;
    Road road;
    std::vector<Rider> riders;

    explicit Race(float slowest, float fastest) : engine(std::make_unique<engine::Engine>()) {
        GameObject& ground = GameObject::Create("Road");
        ground.AddComponent<engine::MeshCollider>().SetSharedMesh(road.Mesh());
        for (int i = 0; i < kRiders; ++i) {
            const int start = i * kSegments / kRiders;
            Rider rider;
            rider.nearest = start;
            rider.targetSpeed = slowest + (fastest - slowest) * i / float(kRiders - 1);
            rider.lane = 1.1f * (i - 0.5f * (kRiders - 1));
            GameObject& bike = GameObject::Create("Bike");
            bike.transform().SetPosition(road.Lane(start, rider.lane) + Vector3(0.0f, 0.65f, 0.0f));
            bike.transform().SetRotation(engine::Quat::LookRotation(road.tangent[start]));
            bike.AddComponent<engine::BoxCollider>().SetSize({0.4f, 0.5f, 1.6f});
            rider.body = &bike.AddComponent<engine::Rigidbody>();
            rider.body->SetMass(220.0f);
            // Low, as a leaning rider makes it: cornering forces then do not roll it over.
            rider.body->SetCenterOfMass({0.0f, -0.45f, 0.0f});
            rider.root = &bike;
            for (const float z : {0.7f, -0.7f}) {
                GameObject& wheelObject = GameObject::Create(z > 0 ? "Front" : "Rear");
                wheelObject.transform().SetParent(&bike.transform(), false);
                wheelObject.transform().SetLocalPosition({0.0f, 0.0f, z});
                auto& wheel = wheelObject.AddComponent<engine::WheelCollider>();
                wheel.SetRadius(0.32f);
                wheel.SetMass(15.0f);
                wheel.SetSuspensionDistance(0.25f);
                wheel.SetSuspensionSpring({40000.0f, 3500.0f, 0.3f});
                wheel.SetForwardFriction({0.3f, 1.2f, 0.8f, 0.8f, 1.0f});
                wheel.SetSidewaysFriction({0.2f, 1.3f, 0.6f, 0.9f, 1.0f});
                wheel.ConfigureVehicleSubsteps(40.0f, 100, 20);
                (z > 0 ? rider.front : rider.rear) = &wheel;
            }
            riders.push_back(rider);
        }
    }
};

void RunRace(benchmark::State& state, float slowest, float fastest) {
    double physicsSeconds = 0.0;
    double slowSteps = 0.0;
    double offRoad = 0.0;
    double meanSpeed = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<Race> built;
        built.emplace(slowest, fastest);
        Race& race = *built;
        engine::PhysicsWorld& world = engine::PhysicsWorld::Current();
        world.OnFixedStep(kStep);  // cooks the road
        state.ResumeTiming();
        for (int step = 0; step < kSteps; ++step) {
            for (Rider& rider : race.riders) {
                rider.Control(race.road);
                slowSteps += engine::Vec3::Magnitude(rider.body->velocity()) < 40.0f ? 1.0 : 0.0;
            }
            const auto begin = std::chrono::steady_clock::now();
            world.OnFixedStep(kStep);
            physicsSeconds +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        }
        for (const Rider& rider : race.riders) {
            const Vector3 position = rider.root->transform().position();
            const float gap =
                engine::Vec3::Distance(position, race.road.Lane(rider.nearest, rider.lane));
            offRoad += gap > 2.0f ? 1.0 : 0.0;
            meanSpeed += engine::Vec3::Magnitude(rider.body->velocity());
        }
        state.PauseTiming();
        built.reset();  // tear down outside the timing
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    const double steps = runs * kSteps;
    state.counters["us_per_step"] = physicsSeconds * 1e6 / steps;
    state.counters["us_per_vehicle_step"] = physicsSeconds * 1e6 / steps / kRiders;
    state.counters["share_below_40mps"] = slowSteps / (steps * kRiders);
    state.counters["off_road"] = offRoad / runs;
    state.counters["end_speed_mps"] = meanSpeed / (runs * kRiders);
}

// A race: riders aiming at 36 to 58 m/s (130 to 210 km/h; the tightest bend has a radius of
// about 390 m), starting from a standstill.
void BM_EightBikesRace(benchmark::State& state) {
    RunRace(state, 36.0f, 58.0f);
}
BENCHMARK(BM_EightBikesRace)->Unit(benchmark::kMillisecond)->Iterations(2);

// The worst case for the wheels: everyone below 40 m/s, so 100 substeps all the time.
void BM_EightBikesSlow(benchmark::State& state) {
    RunRace(state, 20.0f, 35.0f);
}
BENCHMARK(BM_EightBikesSlow)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
