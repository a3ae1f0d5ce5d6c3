#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Runners.h"
#include "engine/core/Resources.h"
#include "game/Art/GarageArt.h"
#include "game/Art/RaceLooks.h"
#include "game/Library/Torvel/Scripts/Utils/Settings.h"
#include "game/Scenes/GameServiceSet.h"
#include "game/Scenes/LevelBuilder/LevelLibrary.h"
#include "game/Scenes/LevelBuilder/LevelTemplateFile.h"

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
    // Races started from the menus are drawn as the showcase's.
    game::RaceLooks::Install();
    if (options.race) {
        // Only the level raced is read, from its file: the others are only named.
        std::vector<int> available;
        std::error_code unreadable;
        for (const auto& entry :
             std::filesystem::directory_iterator(BIKERACE_LEVELS_DIR, unreadable)) {
            // "Level_{n}.json": the number is what the stem's digits after "Level_" read.
            const std::string stem = entry.path().stem().string();
            const int level = std::atoi(stem.substr(std::min<std::size_t>(6, stem.size())).c_str());
            if (level > 0 && entry.path().filename() == LevelTemplateFileName(level)) {
                available.push_back(level);
            }
        }
        std::sort(available.begin(), available.end());
        if (const std::string problem = app::LevelProblem(options, available); !problem.empty()) {
            std::fprintf(stderr, "bikerace: %s\n", problem.c_str());
            return 2;
        }
        return app::RunHeadlessRace(options);
    }
    // The level templates built from content/circuits, as "Level/Level_{n}".
    const std::vector<int> levels = LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
    if (options.raceAsked) {
        if (const std::string problem = app::LevelProblem(options, levels); !problem.empty()) {
            std::fprintf(stderr, "bikerace: %s\n", problem.c_str());
            return 2;
        }
    }
    if (options.kitDemo && (options.screenshot || options.headless)) {
        return options.screenshot ? app::RunKitDemoScreenshot(options)
                                  : app::RunHeadlessKitDemo(options);
    }
    // The garage stage's display bikes and the menu music.
    game::RegisterGarage();
    if (options.kitDemo && (options.screenshot || options.headless)) {
        return options.screenshot ? app::RunKitDemoScreenshot(options)
                                  : app::RunHeadlessKitDemo(options);
    }
    if (options.screenshot) {
        return app::RunScreenshot(options);
    }
    if (options.headless) {
        return app::RunHeadless(options);
    }
    return app::RunWindowed(options);
}
