#include <cstdio>

#include "app/Runners.h"
#include "app/ScreenRoute.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "game/Scenes/EntryScene/Boot.h"

namespace app {

ScreenRoute* BootGame(const CommandLine& options, bool interactive) {
    // What goes wrong in setting the first scene up is told; the boot then switches the
    // engine's logger off, as the shipped game does.
    engine::Log::SetSink([](engine::LogType type, std::string_view message) {
        if (type != engine::LogType::Log) {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
        }
    });
    // The kit save applies its stored screen size; this run's window keeps the size it has.
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    const bool fullScreen = engine::Screen::fullScreen();
    const bool started = Boot::Start({.interactive = interactive});
    engine::Screen::SetResolution(width, height, fullScreen);
    engine::Log::SetSink({});
    engine::Log::SetEnabled(false);
    if (!started || !options.screen) {
        return nullptr;
    }
    return &ScreenRoute::Begin(*options.screen);
}

bool StepToScreen(engine::Engine& engine, const ScreenRoute* route) {
    if (route == nullptr) {
        return true;
    }
    // Generous: the loading bar takes ten seconds, a race's loading four more.
    constexpr int kMostFrames = 60 * 60;
    for (int i = 0; i < kMostFrames && !route->Arrived(); ++i) {
        engine.Step(1.0 / 60.0, 1);
    }
    if (!route->Arrived()) {
        std::fprintf(stderr, "bikerace: --screen %s: the game got as far as %s\n",
                     route->target().c_str(), ScreenRoute::Showing().c_str());
        return false;
    }
    return true;
}

}  // namespace app
