#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Runners.h"
#include "engine/core/Resources.h"
#include "game/Art/GarageArt.h"
#include "game/Library/Torvel/Scripts/Utils/Settings.h"
#include "game/Scenes/GameServiceSet.h"
#include "game/Scenes/LevelBuilder/LevelLibrary.h"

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
    Mek::B::RegisterSettings();
    // Every game service the racing kit and the vehicle package call, once for the run.
    GameServiceSet::Install();
    if (options.race) {
        return app::RunHeadlessRace(options);
    }
    // The level templates built from content/circuits, as "Level/Level_{n}".
    LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
    // The garage stage with its display bikes, and the home and garage screens.
    game::RegisterGarage();
    if (options.screenshot) {
        return app::RunScreenshot(options);
    }
    if (options.headless) {
        return app::RunHeadless(options);
    }
    return app::RunWindowed(options);
}
