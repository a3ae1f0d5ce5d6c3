#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "game/Scenes/LevelBuilder/LevelLibrary.h"

namespace {

// The headless runner: the main loop on the virtual clock, as fast as the machine allows.
int RunHeadless(const app::CommandLine& options) {
    engine::Engine engine;
    engine::Random::Shared().InitState(options.seed);
    constexpr double frameSeconds = 1.0 / 60.0;
    engine.Step(frameSeconds, options.frames);
    std::printf("headless: %d frames, %.2f s of game time, seed %u\n", engine::Time::frameCount(),
                engine::Time::time(), options.seed);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const app::CommandLine options = app::ParseCommandLine(arguments);
    if (!options.error.empty()) {
        std::fprintf(stderr, "bikerace: %s\n%s", options.error.c_str(), app::UsageText());
        return 2;
    }
    if (options.help) {
        std::fputs(app::UsageText(), stdout);
        return 0;
    }
    engine::Resources::SetContentRoot(BIKERACE_CONTENT_DIR);
    // The level templates built from content/circuits, as "Level/Level_{n}".
    LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
    if (!options.headless) {
        std::puts("bikerace: the windowed game is not built yet; running the headless runner");
    }
    return RunHeadless(options);
}
