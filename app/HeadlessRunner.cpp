#include <cstdio>

#include "app/Runners.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/RenderSystem.h"
#include "game/Art/ScriptedRider.h"
#include "game/Art/ShowcaseRace.h"

namespace app {

// The main loop on the virtual clock, as fast as the machine allows, on the sample race.
int RunHeadless(const CommandLine& options) {
    engine::Engine engine;
    engine::Random::Shared().InitState(options.seed);
    auto& render = engine.AddSystem(std::make_unique<engine::RenderSystem>());
    game::ShowcaseOptions showcase;
    showcase.seed = options.seed;
    showcase.level = options.level;
    const game::ShowcaseRace& race = game::ShowcaseRace::Build(showcase);
    constexpr double frameSeconds = 1.0 / 60.0;
    engine.Step(frameSeconds, options.FramesOr(600));
    std::printf("headless: %d frames, %.2f s of game time, seed %u\n", engine::Time::frameCount(),
                engine::Time::time(), options.seed);
    const game::ScriptedRider* leader = nullptr;
    for (int i = 0; i < race.bikeCount(); ++i) {
        const game::ScriptedRider* rider = race.rider(i);
        if (rider && (!leader || rider->progress() > leader->progress())) {
            leader = rider;
        }
    }
    const engine::RenderStats& stats = render.lastFrameStats();
    std::printf(
        "headless: %d bikes, leader %s at %.0f m; null renderer drew %d of %d renderers, %d "
        "draws\n",
        race.bikeCount(), leader ? leader->gameObject().name().c_str() : "none",
        leader ? leader->travelled() : 0.0f, stats.visibleRenderers, render.rendererCount(),
        stats.drawCalls);
    return 0;
}

}  // namespace app
