#include <cstdio>

#include "app/Runners.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/services/DeveloperConsole.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/HeadlessRace.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Terminal/ConsoleScript.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Terminal/VOXATerminalCommands.h"

namespace app {

// One whole race on the virtual clock; prints the race's events (with --events) and then its
// result as one JSON document.
int RunHeadlessRace(const CommandLine& options) {
    // As the game does at start-up: the engine's own log lines stay silent.
    engine::Log::SetEnabled(false);
    engine::Engine engine;
    VOXA::HeadlessRaceOptions race;
    race.mode = options.knockout ? VOXA::ModeType::KnockOut : VOXA::ModeType::Campaign;
    race.drift = options.drift;
    race.level = options.level;
    race.laps = options.laps;
    race.opponents = options.opponents;
    race.seed = options.seed;
    race.replay = options.replay;
    race.ghost = options.ghost;
    race.vehicle = options.vehicle;
    // Nobody watches: the roads need their colliders only.
    race.renderLevel = false;
    race.timeLimitSeconds = RaceTimeLimitSeconds(options.laps);
    // Only the level raced is read.
    race.levelsFolder = BIKERACE_LEVELS_DIR;
    VOXA::HeadlessRace::EventSink events;
    if (options.events) {
        events = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
    }
    if (options.console) {
        std::string why;
        auto lines = VOXA::ConsoleScript::Load(*options.console, why);
        if (!lines) {
            std::fprintf(stderr, "bikerace: %s\n", why.c_str());
            return 1;
        }
        VOXA::VOXATerminalCommands::Register();
        engine::DeveloperConsole::Instance().SetListener(
            [](const std::string& line) { std::printf("console: %s\n", line.c_str()); });
        engine::GameObject& script = engine::GameObject::Create("ConsoleScript");
        script.AddComponent<VOXA::ConsoleScript>().SetLines(std::move(*lines));
        engine::DontDestroyOnLoad(script);
    }
    const VOXA::HeadlessRaceResult result = VOXA::HeadlessRace::Run(race, events);
    engine::DeveloperConsole::Instance().Clear();
    if (!result.ok) {
        std::fprintf(stderr, "bikerace: %s\n", result.error.c_str());
        return 1;
    }
    std::printf("%s\n", engine::DumpIndented(result.document).c_str());
    if (!result.completed) {
        // The result is still printed: it shows how far the field got.
        std::fprintf(stderr,
                     "bikerace: the race did not complete within %.0f s of game time (%d laps)\n",
                     static_cast<double>(race.timeLimitSeconds), options.laps);
        return 3;
    }
    return 0;
}

}  // namespace app
