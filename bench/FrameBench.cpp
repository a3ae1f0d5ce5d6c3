// One frame of the main loop over many objects, each with a behaviour that updates.
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

// The smallest useful behaviour: one field write per update, so the measured time is mostly the
// loop's cost of reaching each object.
class Spinner final : public engine::Behaviour {
public:
    void Update() override { angle += 0.5f; }
    float angle = 0.0f;
};

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    engine::Engine engine;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject::Create("spinner").AddComponent<Spinner>();
    }
    // Done before timing, so first-frame work is not counted.
    engine.Step(1.0 / 60.0);  // runs every Start
    for (auto _ : state) {
        engine.Step(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * count);
    // The inverted rate gives seconds per update: 10,000 objects in a 50 microsecond frame come
    // out as 5 nanoseconds each, with the frame's fixed overhead shared among them.
    state.counters["ns_per_update"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
