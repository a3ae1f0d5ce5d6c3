// Eight bikes on a level template, each ridden along the AI route by a line-following rider:
// the whole fixed step (the bikes' components, their wheels and the physics world) per bike.
// A second case times the bikes' own components alone inside the same race.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/Library/Torvel/Scripts/support/RideParts.h"
#include "game/Scenes/LevelBuilder/CircuitFile.h"
#include "game/Scenes/LevelBuilder/LevelBuilder.h"

namespace {

using torvel_test::LineDriver;

constexpr int kBikes = 8;

// A race of eight bikes on the grid of harbour_loop, one lap under way.
struct Race {
    engine::Engine engine;
    torvel_test::Riders ride;
    LevelTemplate level;

    void Step(int steps = 1) { engine.Step(0.02, steps); }

    Race() {
        engine::Log::SetEnabled(false);
        engine::Resources::SetContentRoot(BIKERACE_CONTENT_DIR);
        std::string error;
        const std::optional<Circuit> circuit = LoadCircuitFile(
            std::string(BIKERACE_CONTENT_DIR) + "/circuits/harbour_loop.json", error);
        level = BuildLevelTemplate(*circuit);
        torvel_test::AddLevel(level);
        const char* ids[] = {"torvel_250", "torvel_700", "torvel_1000rr"};
        const std::vector<TemplateGridSlot>& slots = level.grids.front().slots;
        for (int i = 0; i < kBikes; ++i) {
            const std::optional<Mek::BikeSetup> setup = Mek::LoadBikeSetup(ids[i % 3]);
            const torvel_test::RacingLine line =
                torvel_test::LineOfRoute(level.aiRoutes.front(), setup->Engine.SpeedLimit * 0.9f);
            const TemplateGridSlot& slot = slots[static_cast<std::size_t>(i) % slots.size()];
            ride.Add(ids[i % 3], line, slot.position + engine::Vector3{0.0f, 0.3f, 0.0f},
                     slot.rotation);
        }
        Step(50);  // suspensions loaded
        ride.HandOutLines();
        Step(250);  // up to speed
    }
};

void BM_EightBikesOnALevel(benchmark::State& state) {
    Race race;
    for (auto _ : state) {
        race.Step();
    }
    state.counters["us_per_bike_step"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kBikes * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EightBikesOnALevel)->Unit(benchmark::kMicrosecond);

// The bikes' own components (controller and two wheels) timed inside the race, the physics
// world stepping in between untimed.
void BM_EightBikesComponentsOnly(benchmark::State& state) {
    Race race;
    std::vector<Mek::BikeController*> bikes;
    for (LineDriver* rider : race.ride.riders) {
        bikes.push_back(rider->bike.get());
    }
    for (auto _ : state) {
        state.PauseTiming();
        race.Step();
        state.ResumeTiming();
        for (Mek::BikeController* bike : bikes) {
            bike->FixedUpdate();
            bike->FrontWheel()->FixedUpdate();
            bike->RearWheel()->FixedUpdate();
        }
    }
    state.counters["us_per_bike_step"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kBikes * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EightBikesComponentsOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
