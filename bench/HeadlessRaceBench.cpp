// The headless runner's default race on physical bikes (level 1, the player and 7 AI riders,
// 3 laps, seed 1), played to every finish on the virtual clock: how many simulated race seconds
// one wall-clock second buys ("x_real_time"; the aim is 200 or more on one core) and the
// simulated seconds per rider.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/HeadlessRace.h"
#include "game/Scenes/GameServiceSet.h"

namespace {

void BM_DefaultHeadlessRace(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    // The game's services, as the program has them: the level builder makes the level.
    GameServiceSet::Install();
    double simulated = 0.0;
    for (auto _ : state) {
        engine::Engine engine;
        engine::Resources::SetContentRoot(BIKERACE_CONTENT_DIR);
        VOXA::HeadlessRaceOptions options;
        options.levelsFolder = BIKERACE_LEVELS_DIR;
        options.renderLevel = false;
        const VOXA::HeadlessRaceResult result = VOXA::HeadlessRace::Run(options);
        if (!result.ok || !result.completed) {
            state.SkipWithError("the race did not complete");
            return;
        }
        simulated += result.frames * VOXA::HeadlessRace::kFrameSeconds;
        engine::Resources::Clear();
    }
    state.counters["x_real_time"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["race_seconds"] =
        benchmark::Counter(simulated / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DefaultHeadlessRace)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
