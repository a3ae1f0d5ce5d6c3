#include <cstdio>

#include "app/Runners.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/InitializationLoader.h"

namespace app {
namespace {

game::ShowcaseOptions ShowcaseOptionsOf(const CommandLine& options, bool playerRides) {
    game::ShowcaseOptions showcase;
    showcase.playerRides = playerRides;
    showcase.manualGearbox = playerRides;
    showcase.level = options.level;
    showcase.mode = options.knockout ? VOXA::ModeType::KnockOut : VOXA::ModeType::Campaign;
    showcase.drift = options.drift;
    showcase.seed = options.seed;
    showcase.vehicle = options.vehicle;
    showcase.laps = options.laps;
    showcase.opponents = options.opponents;
    showcase.perspective = options.camera.value_or(-1);
    showcase.ghost = options.ghost;
    return showcase;
}

}  // namespace

game::ShowcaseRace& BuildShowcase(const CommandLine& options, bool playerRides) {
    // What goes wrong in setting the scene up is told; the race's own state lines are not,
    // then or later.
    engine::Log::SetSink([](engine::LogType type, std::string_view message) {
        if (type != engine::LogType::Log) {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
        }
    });
    // The kit's persistent managers (the kit save among them) before the first scene. The kit
    // save applies its stored screen size, but this run's window or picture keeps the size it
    // was opened with: the window does not follow a size change made from inside the game.
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    const bool fullScreen = engine::Screen::fullScreen();
    VOXA::InitializationLoader::Execute();
    engine::Screen::SetResolution(width, height, fullScreen);
    game::ShowcaseRace& show = game::ShowcaseRace::Build(ShowcaseOptionsOf(options, playerRides));
    engine::Log::SetSink({});
    engine::Log::SetEnabled(false);
    return show;
}

}  // namespace app
