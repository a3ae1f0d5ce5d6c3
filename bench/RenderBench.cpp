// Frame time of a race of the race core, eight bikes on a dressed level, with the HUD at
// 1280x720: through OpenGL (under Mesa's software renderer when run with xvfb-run on a machine
// without a GPU) and through the null renderer (the front end's culling, sorting and UI layout
// alone). The argument is the level: 1 is the shortest circuit, 8 the longest, 0 the round test
// circuit. Counters: draw calls and triangles per frame. The OpenGL case is skipped when no window
// can be opened.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "game/Art/ShowcaseRace.h"
#include "game/Scenes/GameServiceSet.h"
#include "game/Scenes/LevelBuilder/LevelLibrary.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

void RunRace(benchmark::State& state, std::unique_ptr<engine::RenderBackend> backend) {
    engine::Engine engine;
    // The racing kit's settings and the level templates.
    engine::Resources::SetContentRoot(BIKERACE_CONTENT_DIR);
    LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
    GameServiceSet::Install();
    engine::Screen::SetResolution(kWidth, kHeight, false);
    auto& render = engine.AddSystem(std::make_unique<engine::RenderSystem>(std::move(backend)));
    game::ShowcaseOptions options;
    options.opponents = 7;
    options.level = static_cast<int>(state.range(0));
    game::ShowcaseRace::Build(options);
    // Past the countdown and into the race, with the bikes spread out a little.
    engine.Step(1.0 / 60.0, 600);
    render.backend().Finish();
    double draws = 0.0;
    double triangles = 0.0;
    for (auto _ : state) {
        engine.Step(1.0 / 60.0);
        render.backend().Finish();
        draws += render.lastFrameStats().drawCalls;
        triangles += render.lastFrameStats().triangles;
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["draw_calls"] = draws / frames;
    state.counters["triangles"] = triangles / frames;
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}

void BM_RaceFrameOpenGL(benchmark::State& state) {
    engine::WindowSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.visible = false;
    std::string why;
    auto window = engine::Window::Open(settings, &why);
    if (!window) {
        state.SkipWithError(("no window: " + why).c_str());
        return;
    }
    engine::GlBackendOptions options;
    options.offscreen = true;
    auto backend = engine::CreateGlRenderBackend(options, &why);
    if (!backend) {
        state.SkipWithError(("no OpenGL: " + why).c_str());
        return;
    }
    state.SetLabel(window->driverName());
    RunRace(state, std::move(backend));
}
BENCHMARK(BM_RaceFrameOpenGL)
    ->Arg(1)
    ->Arg(8)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->UseRealTime();

void BM_RaceFrameNull(benchmark::State& state) {
    RunRace(state, nullptr);
}
BENCHMARK(BM_RaceFrameNull)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace
