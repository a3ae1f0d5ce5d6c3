// The package's demo scene as the program opens it: --demo headless reports racers on the loop
// and the pursuer chasing, and under Xvfb a picture of the character's view: sky over the test
// ground and the parked bike in front.
#include <gtest/gtest.h>

#include <string>

#include "app/CommandLine.h"
#include "engine/render/PixelBuffer.h"
#include "support/Shell.h"
#include "support/TempFolder.h"

namespace {

TEST(DemoCommandLine, OpensTheDemoAnywhereButInAWholeRace) {
    EXPECT_TRUE(app::ParseCommandLine({"--demo"}).demo);
    EXPECT_TRUE(app::ParseCommandLine({"--demo", "--headless"}).error.empty());
    EXPECT_FALSE(app::ParseCommandLine({"--demo", "--race"}).error.empty());
}

TEST(DemoRunner, HeadlessTheRacersRideTheLoopAndThePursuerChases) {
    test::TempFolder folder;
    const test::ShellRun run = test::Shell("BIKERACE_DATA_DIR=" + folder.path().string() + " " +
                                           BIKERACE_APP " --demo --headless --frames 3600");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("headless demo: 3600 frames"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("3 racers"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("pursuer in pursuit"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("character walking"), std::string::npos) << run.output;
}

TEST(DemoRunner, AScreenshotShowsSkyGroundAndTheParkedBike) {
    if (test::Shell("command -v xvfb-run").status != 0) {
        GTEST_SKIP() << "xvfb-run is not installed (scripts/deps installs it)";
    }
    test::TempFolder folder;
    const auto path = folder / "demo.png";
    const test::ShellRun run = test::Shell(
        std::string(test::kNoDriverLeakCheck) + "BIKERACE_DATA_DIR=" + folder.path().string() +
        " xvfb-run -a -s '-screen 0 1280x720x24' " BIKERACE_APP " --demo --screenshot " +
        path.string() + " --frames 120 --size 320x180");
    if (run.status != 0 && run.output.find("needs OpenGL") != std::string::npos) {
        GTEST_SKIP() << "no OpenGL 3.3 under Xvfb: " << run.output;
    }
    ASSERT_EQ(run.status, 0) << run.output;
    const auto image = engine::ReadPng(path);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 320);
    // Rows count from the bottom: the top row is sky, bluer than it is red.
    const engine::Color32 sky = image->At(160, 179);
    EXPECT_GT(sky.b, sky.r + 30);
    // The parked white bike fills part of the middle of the view.
    int whitish = 0;
    for (const engine::Color32& p : image->pixels) {
        whitish += p.r > 190 && p.g > 190 && p.b > 190 ? 1 : 0;
    }
    EXPECT_GT(whitish, 320 * 180 / 150) << "the parked bike in front of the character";
}

}  // namespace
