// The program in its window under xvfb-run: the SDL window, its OpenGL context, the event
// pump with the devices, and the frame pacer, for a second of the sample race.
#include <gtest/gtest.h>

#include "support/Shell.h"

namespace {

TEST(Window, TheGameRunsInAWindowUnderXvfb) {
    if (test::Shell("command -v xvfb-run").status != 0) {
        GTEST_SKIP() << "xvfb-run is not installed (scripts/deps installs it)";
    }
    const test::ShellRun run = test::Shell(std::string(test::kNoDriverLeakCheck) +
                                           "xvfb-run -a -s '-screen 0 1280x720x24' " BIKERACE_APP
                                           " --frames 60 --size 640x360");
    if (run.output.find("running the headless runner") != std::string::npos) {
        GTEST_SKIP() << "no window or OpenGL under Xvfb: " << run.output;
    }
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("bikerace: 60 frames in a window (x11)"), std::string::npos)
        << run.output;
}

TEST(Window, WithoutADisplayTheGameFallsBackToTheHeadlessRunner) {
    const test::ShellRun run =
        test::Shell(std::string(test::kNoDriverLeakCheck) +
                    "env -u DISPLAY -u WAYLAND_DISPLAY " BIKERACE_APP " --frames 5");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("running the headless runner"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("headless: 5 frames"), std::string::npos) << run.output;
}

}  // namespace
