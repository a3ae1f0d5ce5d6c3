// The program's command line and its boot as a player or CI starts it: options that shape a race
// go straight into it, everything else boots into the loading screen and the menus; --screen
// goes on to a named screen (headless, or as a picture under xvfb-run); a level that does not
// exist is refused with a clear error and a non-zero exit whatever the runner.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/render/PixelBuffer.h"
#include "support/Shell.h"
#include "support/TempFolder.h"

namespace {

using test::Shell;
using test::ShellRun;

TEST(BootCommandLine, RaceShapingOptionsRaceEverythingElseBoots) {
    const struct {
        std::vector<std::string> arguments;
        bool startsRace;
    } cases[] = {{{}, false},
                 {{"--seed", "4"}, false},
                 {{"--gles"}, false},
                 {{"--level", "2"}, true},
                 {{"--laps", "2"}, true},
                 {{"--opponents", "3"}, true},
                 {{"--mode", "knockout"}, true},
                 {{"--race"}, true}};
    for (const auto& c : cases) {
        const app::CommandLine line = app::ParseCommandLine(c.arguments);
        EXPECT_EQ(line.error, "");
        EXPECT_EQ(line.StartsRace(), c.startsRace) << (c.arguments.empty() ? "" : c.arguments[0]);
    }
    EXPECT_TRUE(app::ParseCommandLine({"--mode", "knockout"}).knockout);
}

TEST(BootCommandLine, ScreenAndScreenshotNamesAreChecked) {
    const struct {
        std::vector<std::string> arguments;
        bool ok;
    } cases[] = {{{"--screen", "HomeScene"}, true},
                 {{"--screen", "ResultPopup", "--headless"}, true},
                 {{"--screen", "Nowhere"}, false},
                 {{"--screen", "HomeScene", "--level", "1"}, false},
                 {{"--screen", "HomeScene", "--race"}, false},
                 {{"--screenshot", "shot.png"}, true},
                 {{"--screenshot", "dir/SHOT.PNG"}, true},
                 {{"--screenshot", "shot.jpg"}, false},
                 {{"--screenshot", "shot"}, false},
                 {{"--screenshot", ".png"}, false}};
    for (const auto& c : cases) {
        const app::CommandLine line = app::ParseCommandLine(c.arguments);
        EXPECT_EQ(line.error.empty(), c.ok)
            << c.arguments[0] << " " << c.arguments[1] << ": " << line.error;
    }
    EXPECT_EQ(app::ParseCommandLine({"--screen", "GameScene"}).screen, "GameScene");
}

TEST(BootCommandLine, OnlyLevelsThatExistCanBeRaced) {
    const std::vector<int> available{1, 2, 5};
    for (const int level : {0, 1, 2, 5}) {
        app::CommandLine line;
        line.level = level;
        EXPECT_EQ(app::LevelProblem(line, available), "") << level;
    }
    app::CommandLine line;
    line.level = 3;
    EXPECT_EQ(app::LevelProblem(line, available),
              "there is no level 3 (the levels are 1, 2, 5, and 0, the round test circuit)");
    line.level = 9;
    EXPECT_NE(app::LevelProblem(line, {}).find("the levels are none"), std::string::npos);
}

TEST(BootRunner, AMissingLevelIsRefusedInEveryMode) {
    test::TempFolder folder;
    const std::string data = "BIKERACE_DATA_DIR=" + folder.path().string() + " ";
    const std::vector<std::string> modes = {" --headless", " --headless --race",
                                            " --screenshot " + (folder / "x.png").string(), ""};
    for (const std::string& mode : modes) {
        SCOPED_TRACE(mode);
        // A window run is refused before any window opens, so this needs no display.
        const ShellRun run = Shell(data + BIKERACE_APP " --level 999" + mode);
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find("there is no level 999"), std::string::npos) << run.output;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "x.png"));
}

TEST(BootRunner, TheModeShapesTheRaceWithoutRaceToo) {
    for (const std::string mode : {"campaign", "knockout", "drift"}) {
        test::TempFolder folder;
        const ShellRun run =
            Shell("BIKERACE_DATA_DIR=" + folder.path().string() + " " + BIKERACE_APP +
                  " --headless --level 0 --opponents 1 --frames 30 --mode " + mode);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("a " + mode + " race"), std::string::npos) << run.output;
    }
}

TEST(BootRunner, HeadlessBootReachesTheHomeScreenAndTheModeSelection) {
    for (const std::string screen : {"HomeScene", "ModeSelectionScene"}) {
        SCOPED_TRACE(screen);
        test::TempFolder folder;
        const ShellRun run = Shell("BIKERACE_DATA_DIR=" + folder.path().string() + " " +
                                   BIKERACE_APP " --headless --screen " + screen);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("boot reached " + screen), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("showing " + screen), std::string::npos) << run.output;
        // The profile was written by the boot's persistence.
        bool profile = false;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
            profile = profile || entry.path().filename() == "UserData.json";
        }
        EXPECT_TRUE(profile);
    }
}

// The picture of a screen after the boot, or none with the reason to skip.
std::optional<engine::PixelBuffer> Picture(const std::filesystem::path& path,
                                           const std::string& screen, int frames,
                                           std::string& skip) {
    if (Shell("command -v xvfb-run").status != 0) {
        skip = "xvfb-run is not installed (scripts/deps installs it)";
        return std::nullopt;
    }
    const ShellRun run =
        Shell(std::string(test::kNoDriverLeakCheck) +
              "BIKERACE_DATA_DIR=" + (path.parent_path() / "data").string() +
              " xvfb-run -a -s '-screen 0 1280x720x24' " BIKERACE_APP " --screenshot " +
              path.string() + " --screen " + screen + " --frames " + std::to_string(frames));
    if (run.status != 0 && run.output.find("needs OpenGL") != std::string::npos) {
        skip = "no OpenGL 3.3 under Xvfb: " + run.output;
        return std::nullopt;
    }
    EXPECT_EQ(run.status, 0) << run.output;
    return engine::ReadPng(path);
}

bool Near(const engine::Color32& p, int r, int g, int b) {
    const auto close = [](int a, int e) { return a >= e - 24 && a <= e + 24; };
    return close(p.r, r) && close(p.g, g) && close(p.b, b);
}

TEST(BootRunner, TheLoadingScreenPictureShowsItsBackgroundAndBar) {
    test::TempFolder folder;
    std::string skip;
    // The frame after the screen stands: the SDK's start-up may let it move on soon after.
    const auto image = Picture(folder / "loading.png", "LoadDataScene", 1, skip);
    if (!skip.empty()) {
        GTEST_SKIP() << skip;
    }
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 1280);
    // The background, and the bar's dark track across the lower middle (its fill has only
    // begun).
    EXPECT_TRUE(Near(image->At(40, 650), 18, 26, 41));
    EXPECT_TRUE(
        Near(image->At(static_cast<int>(1280 * 0.6), static_cast<int>(720 * 0.145)), 7, 10, 16));
    EXPECT_TRUE(
        Near(image->At(static_cast<int>(1280 * 0.1), static_cast<int>(720 * 0.145)), 18, 26, 41));
}

std::string Rgb(const engine::Color32& p) {
    return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b);
}

TEST(BootRunner, TheHomeScreenPictureShowsItsTopBarButtonsAndTheShowroom) {
    test::TempFolder folder;
    std::string skip;
    const auto image = Picture(folder / "home.png", "HomeScene", 60, skip);
    if (!skip.empty()) {
        GTEST_SKIP() << skip;
    }
    ASSERT_TRUE(image);
    // Rows from the bottom: the race button at the bottom right, the bar's settings button at
    // its right end, the garage button on the left, and the showroom's lit floor under the bike.
    EXPECT_TRUE(Near(image->At(1081, 86), 255, 158, 41)) << Rgb(image->At(1081, 86));
    EXPECT_TRUE(Near(image->At(1132, 655), 41, 115, 217)) << Rgb(image->At(1132, 655));
    EXPECT_TRUE(Near(image->At(60, 560), 33, 38, 51)) << Rgb(image->At(60, 560));
    const engine::Color32 floor = image->At(640, 120);
    EXPECT_GT(floor.b, 90) << "the floor, not the clear colour: " << Rgb(floor);
}

TEST(BootRunner, TheGaragePictureShowsTheBikeListTheInfoPanelAndTheRaceButton) {
    test::TempFolder folder;
    std::string skip;
    const auto image = Picture(folder / "garage.png", "GarageScene", 60, skip);
    if (!skip.empty()) {
        GTEST_SKIP() << skip;
    }
    ASSERT_TRUE(image);
    // The owned first bike is on view: its tile's border, the race button, the bar's back button.
    EXPECT_TRUE(Near(image->At(1104, 72), 255, 158, 41)) << Rgb(image->At(1104, 72));
    EXPECT_TRUE(Near(image->At(30, 560), 230, 142, 37)) << Rgb(image->At(30, 560));
    EXPECT_TRUE(Near(image->At(70, 655), 41, 115, 217)) << Rgb(image->At(70, 655));
}

// A fresh profile's home opens the tutorial's first step over itself: the race button lit
// under the dimming, the hint above it, and the headless boot names the popup.
TEST(BootRunner, TheTutorialsFirstStepStandsOverHome) {
    {
        test::TempFolder folder;
        const ShellRun run = Shell("BIKERACE_DATA_DIR=" + folder.path().string() + " " +
                                   BIKERACE_APP " --headless --screen TutorialPopup");
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("showing HomeScene + TutorialPopup"), std::string::npos)
            << run.output;
    }
    test::TempFolder folder;
    std::string skip;
    // Past the overlay's one-second delay and its half-second fade.
    const auto image = Picture(folder / "tutorial.png", "TutorialPopup", 120, skip);
    if (!skip.empty()) {
        GTEST_SKIP() << skip;
    }
    ASSERT_TRUE(image);
    const engine::Color32 race = image->At(1081, 86);
    EXPECT_FALSE(Near(race, 255, 158, 41)) << "dimmed and highlighted: " << Rgb(race);
    EXPECT_GT(race.r, race.g) << Rgb(race);
    EXPECT_GT(race.g, race.b) << Rgb(race);
    const engine::Color32 hint = image->At(830, 175);
    EXPECT_TRUE(Near(hint, 20, 20, 30)) << Rgb(hint);
}

}  // namespace
