// The vehicle damage controller: one collision's damage processing (three contact records:
// dents in a 5,000-vertex mesh with its upload and normals, damage to the parts in reach),
// and what a physics step costs while nothing collides (nothing: the queue is empty).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "game/Library/Torvel/Scripts/GamePlay/DamageableObject.h"
#include "game/Library/Torvel/Scripts/GamePlay/VehicleDamageController.h"

namespace {

// A vehicle root with a smooth 5,041-vertex shell, an engine part and the damage controller.
Mek::VehicleDamageController& Vehicle(bool withController) {
    engine::GameObject& root = engine::GameObject::Create("Vehicle");
    root.SetActive(false);
    engine::GameObject& shell = engine::GameObject::CreateChild(root, "Shell");
    engine::MeshBuilder builder;
    builder.AddSphere(engine::Vector3{}, engine::Vector3{0.9f, 0.6f, 2.0f}, 70, 70, true);
    shell.AddComponent<engine::MeshFilter>(builder.Build("Shell"));
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& part = engine::GameObject::CreateChild(root, "Part");
        part.transform().SetLocalPosition(engine::Vector3{0.0f, 0.0f, 1.6f - 0.8f * i});
        part.AddComponent<Mek::DamageableObject>().Health = 1e9f;
    }
    auto& damage = root.AddComponent<Mek::VehicleDamageController>();
    damage.DamageDistanceCurve = std::make_shared<engine::AnimationCurve>(
        engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
    damage.SmoothMeshRestore = false;
    damage.MoveCarWhileRestoring = false;
    damage.SetEnabled(withController);
    root.SetActive(true);
    return damage;
}

void BM_OneCollisionDamage5000Vertices(benchmark::State& state) {
    engine::Engine engine;
    engine::Log::SetEnabled(false);
    Mek::VehicleDamageController& damage = Vehicle(true);
    engine.Step(0.02);
    const int vertices = static_cast<int>(damage.DamageableMeshes().front().Verts.size());
    // A head-on hit at 20 m/s on the nose: three contacts, as one collision gives.
    const engine::Vector3 force{0.0f, 0.0f, -20.0f};
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            damage.EnqueueDamage({engine::Vector3{0.1f * (i - 1), 0.0f, 2.0f}, force,
                                  engine::Vector3{0.0f, 0.0f, -1.0f}, 1.0f, 1.0f / 3.0f});
        }
        damage.CheckDamageQueue();
        state.PauseTiming();
        damage.ForceRestoreCar();
        state.ResumeTiming();
    }
    state.counters["vertices"] = vertices;
}
BENCHMARK(BM_OneCollisionDamage5000Vertices)->Unit(benchmark::kMicrosecond);

// A physics step of the controller while nothing collides.
void BM_IdleStep(benchmark::State& state) {
    engine::Engine engine;
    engine::Log::SetEnabled(false);
    Mek::VehicleDamageController& damage = Vehicle(true);
    engine.Step(0.02);
    for (auto _ : state) {
        damage.FixedUpdate();
        benchmark::DoNotOptimize(damage.QueuedCount());
    }
}
BENCHMARK(BM_IdleStep);

// Whole frames of one fixed step, with the controller switched on and off: the same cost.
void BM_IdleFrame(benchmark::State& state) {
    engine::Engine engine;
    engine::Log::SetEnabled(false);
    Vehicle(state.range(0) != 0);
    engine.Step(0.02);
    for (auto _ : state) {
        engine.Step(0.02);
    }
}
BENCHMARK(BM_IdleFrame)->Arg(0)->Arg(1)->ArgName("controller");

}  // namespace
