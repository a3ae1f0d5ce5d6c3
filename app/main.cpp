#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/HeadlessRace.h"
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

// One whole race on the virtual clock; prints the race's events (with --events) and then its
// result as one JSON document.
int RunHeadlessRace(const app::CommandLine& options) {
    // As the game does at start-up: the engine's own log lines stay silent.
    engine::Log::SetEnabled(false);
    engine::Engine engine;
    VOXA::HeadlessRaceOptions race;
    race.mode = options.knockout ? VOXA::ModeType::KnockOut : VOXA::ModeType::Campaign;
    race.level = options.level;
    race.laps = options.laps;
    race.opponents = options.opponents;
    race.seed = options.seed;
    // Only the level raced is read.
    race.levelsFolder = BIKERACE_LEVELS_DIR;
    VOXA::HeadlessRace::EventSink events;
    if (options.events) {
        events = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
    }
    const VOXA::HeadlessRaceResult result = VOXA::HeadlessRace::Run(race, events);
    if (!result.ok) {
        std::fprintf(stderr, "bikerace: %s\n", result.error.c_str());
        return 1;
    }
    std::printf("%s\n", engine::DumpIndented(result.document).c_str());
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
    if (options.race) {
        return RunHeadlessRace(options);
    }
    // The level templates built from content/circuits, as "Level/Level_{n}".
    LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
    if (!options.headless) {
        std::puts("bikerace: the windowed game is not built yet; running the headless runner");
    }
    return RunHeadless(options);
}
