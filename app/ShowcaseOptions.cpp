#include <cstdio>

#include "app/Runners.h"
#include "engine/core/Log.h"

namespace app {
namespace {

game::ShowcaseOptions ShowcaseOptionsOf(const CommandLine& options) {
    game::ShowcaseOptions showcase;
    showcase.level = options.level;
    showcase.seed = options.seed;
    showcase.laps = options.laps;
    showcase.opponents = options.opponents;
    showcase.perspective = options.camera.value_or(-1);
    return showcase;
}

}  // namespace

game::ShowcaseRace& BuildShowcase(const CommandLine& options) {
    // What goes wrong in setting the scene up is told; the race's own state lines are not,
    // then or later.
    engine::Log::SetSink([](engine::LogType type, std::string_view message) {
        if (type != engine::LogType::Log) {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
        }
    });
    game::ShowcaseRace& show = game::ShowcaseRace::Build(ShowcaseOptionsOf(options));
    engine::Log::SetSink({});
    engine::Log::SetEnabled(false);
    return show;
}

}  // namespace app
