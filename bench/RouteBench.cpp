// Route queries on a five-kilometre AI route (the AI's per-step measure around its next node
// and the full closest-node search), and building a level template from a circuit.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/AINode.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/AIRoute.h"
#include "game/Scenes/LevelBuilder/CircuitFile.h"
#include "game/Scenes/LevelBuilder/LevelBuilder.h"

namespace {

// 500 nodes 10 m apart round a circle.
VOXA::AIRoute& CircleRoute() {
    engine::GameObject& root = engine::GameObject::Create("Route [AI]");
    auto& route = root.AddComponent<VOXA::AIRoute>();
    route.loop = true;
    constexpr int count = 500;
    // A circumference of 5000 m gives a radius of about 795.8 m, so 500 equal steps lie 10 m apart
    // along the arc.
    const float radius = 5000.0f / (2.0f * 3.14159265f);
    for (int i = 0; i < count; ++i) {
        // Dividing by count rather than count - 1 leaves the last node one step short of the
        // first, so the loop closes without two nodes on one spot.
        const float a = 2.0f * 3.14159265f * static_cast<float>(i) / count;
        engine::GameObject& node = engine::GameObject::Create("AI_node_" + std::to_string(i + 1));
        node.transform().SetParent(&root.transform());
        node.transform().SetPosition({radius * std::sin(a), 0.0f, radius * std::cos(a)});
        route.nodes.emplace_back(&node.AddComponent<VOXA::AINode>());
    }
    route.Setup();
    return route;
}

void BM_PercentageAroundTheNextNode(benchmark::State& state) {
    engine::Engine engine;
    VOXA::AIRoute& route = CircleRoute();
    const VOXA::RouteNode* next = route.GetNode(123);
    // The offset is in world axes. Node 123 is almost a quarter turn round, where the route runs
    // nearly along -Z, so the rider is about 4 m past the node and 2 m outside the circle.
    const engine::Vector3 rider = next->transform().position() + engine::Vector3{2.0f, 0.0f, -4.0f};
    for (auto _ : state) {
        // DoNotOptimize keeps the otherwise unused result, so the compiler cannot drop the call
        // being timed.
        benchmark::DoNotOptimize(route.GetPercentageAtPosition(rider, next));
    }
}
BENCHMARK(BM_PercentageAroundTheNextNode);

void BM_PercentageSearchingTheClosestNode(benchmark::State& state) {
    engine::Engine engine;
    VOXA::AIRoute& route = CircleRoute();
    // The position is exactly that of a node, and no node is passed to the query below as a
    // starting point.
    const engine::Vector3 rider = route.GetNode(321)->transform().position();
    for (auto _ : state) {
        benchmark::DoNotOptimize(route.GetPercentageAtPosition(rider));
    }
}
BENCHMARK(BM_PercentageSearchingTheClosestNode);

void BM_BuildGrandCircuitTemplate(benchmark::State& state) {
    std::string error;
    // Loaded once before the loop, so reading and parsing the file stay out of the measured time.
    const auto circuit =
        LoadCircuitFile(BIKERACE_CONTENT_DIR "/circuits/grand_circuit.json", error);
    if (!circuit) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        // The template is a temporary, so each iteration pays for destroying it as well as
        // building it.
        benchmark::DoNotOptimize(BuildLevelTemplate(*circuit).checkpoints.size());
    }
}
BENCHMARK(BM_BuildGrandCircuitTemplate)->Unit(benchmark::kMillisecond);

}  // namespace
