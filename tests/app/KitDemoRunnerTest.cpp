// The racing kit's demo hub as the program opens it: --kit-demo headless opens every screen of
// the hub and goes back, then races the quick race the race settings prepared; under Xvfb one
// run writes the hub and each of its screens as pictures.
#include <gtest/gtest.h>

#include <string>

#include "app/CommandLine.h"
#include "engine/render/PixelBuffer.h"
#include "support/Shell.h"
#include "support/TempFolder.h"

namespace {

TEST(KitDemoCommandLine, OpensTheHubInAWindowHeadlessOrAsPicturesButNotInARace) {
    EXPECT_TRUE(app::ParseCommandLine({"--kit-demo"}).kitDemo);
    EXPECT_TRUE(app::ParseCommandLine({"--kit-demo", "--headless"}).error.empty());
    EXPECT_TRUE(app::ParseCommandLine({"--kit-demo", "--screenshot", "a.png"}).error.empty());
    // Each of these options opens something else in place of the hub, so the pair is refused at
    // parsing, before anything runs.
    for (const char* other : {"--race", "--demo"}) {
        EXPECT_FALSE(app::ParseCommandLine({"--kit-demo", other}).error.empty()) << other;
    }
}

TEST(KitDemoRunner, HeadlessEveryScreenOpensAndGoesBackThenTheQuickRaceRuns) {
    test::TempFolder folder;
    const test::ShellRun run = test::Shell("BIKERACE_DATA_DIR=" + folder.path().string() + " " +
                                           BIKERACE_APP " --kit-demo --headless --frames 300");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("every screen opened and went back"), std::string::npos)
        << run.output;
    // Each line is looked for in the whole output by itself, so the order of the visits is not
    // checked.
    for (const char* line : {"settings opened SettingsScreen, back to DemoHubScreen",
                             "showroom opened VehicleSelectScreen, back to DemoHubScreen",
                             "quick-race opened TrackSelectScreen, back to DemoHubScreen"}) {
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    }
    // The race settings' defaults: 3 laps and 3 opponents pay 1800, 1350 and 900.
    EXPECT_NE(run.output.find("quick race: raced, 3 laps, 3 opponents, rewards 1800/1350/900"),
              std::string::npos)
        << run.output;
}

TEST(KitDemoRunner, OneRunPicturesTheHubAndEveryScreen) {
    if (test::Shell("command -v xvfb-run").status != 0) {
        GTEST_SKIP() << "xvfb-run is not installed (scripts/deps installs it)";
    }
    test::TempFolder folder;
    const auto path = folder / "hub.png";
    // A single start of the program writes all the pictures; the loop below only reads files and
    // runs nothing more.
    const test::ShellRun run = test::Shell(
        std::string(test::kNoDriverLeakCheck) + "BIKERACE_DATA_DIR=" + folder.path().string() +
        " xvfb-run -a -s '-screen 0 1280x720x24' " BIKERACE_APP " --kit-demo --screenshot " +
        path.string() + " --frames 20 --size 320x180");
    if (run.status != 0 && run.output.find("needs OpenGL") != std::string::npos) {
        GTEST_SKIP() << "no OpenGL 3.3 under Xvfb: " << run.output;
    }
    ASSERT_EQ(run.status, 0) << run.output;
    const auto hub = engine::ReadPng(path);
    // Must hold before the loop, which reads the hub's pixels for each comparison.
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->width, 320);
    for (const char* screen :
         {"quick-race", "settings", "profile", "rewards", "pause", "showroom"}) {
        // The other pictures land beside the hub's, named after it: hub.png gives hub-settings.png
        // for the settings screen.
        const auto picture = engine::ReadPng(folder / ("hub-" + std::string(screen) + ".png"));
        ASSERT_TRUE(picture) << screen;
        // Each screen looks unlike the hub.
        int differing = 0;
        // One index serves both pictures, which relies on their having the same size, as they do
        // when the run's --size applies to each.
        for (std::size_t i = 0; i < picture->pixels.size(); ++i) {
            const engine::Color32 a = picture->pixels[i];
            const engine::Color32 b = hub->pixels[i];
            // Adds one when the three channel differences together pass 60. From 18,26,41 to
            // 41,115,217 they are 23 + 89 + 176 = 288, which counts; a shift of 12 in each channel
            // makes 36 and does not, so slight changes of shade are ignored.
            differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
        }
        // The bar is 1152 pixels, 2% of the picture: enough to tell a screen from the hub, yet low
        // enough for one that shares much of the hub's background.
        EXPECT_GT(differing, 320 * 180 / 50) << screen;
    }
}

}  // namespace
