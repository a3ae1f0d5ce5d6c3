// The vehicle package's scenes through the program, as a player starts them: the option's
// checks, and the crash scene played headless to the point where the fairing has torn off.
#include <gtest/gtest.h>

#include <string>

#include "app/CommandLine.h"
#include "support/Shell.h"

namespace {

TEST(PackageSceneRunner, TheSceneOptionTakesAKnownNameAndNoRace) {
    EXPECT_EQ(app::ParseCommandLine({"--scene", "crash"}).error, "");
    EXPECT_EQ(*app::ParseCommandLine({"--scene", "tow"}).scene, "tow");
    EXPECT_EQ(app::ParseCommandLine({"--scene", "garage"}).error,
              "--scene takes crash, tow or dashboard");
    EXPECT_EQ(app::ParseCommandLine({"--scene", "crash", "--race"}).error,
              "--scene plays a vehicle scene, not a race: it cannot go with --race");
}

TEST(PackageSceneRunner, TheCrashPlaysHeadlessToTheTornOffFairing) {
    const test::ShellRun run =
        test::Shell(std::string(BIKERACE_APP) + " --headless --scene crash --frames 640");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("headless: scene crash, 640 frames"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("fairing torn off"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("engine health 100%"), std::string::npos) << run.output;
}

TEST(PackageSceneRunner, TheSameSceneTwiceEndsTheSame) {
    const std::string command = std::string(BIKERACE_APP) + " --headless --scene tow --frames 500";
    const test::ShellRun first = test::Shell(command);
    const test::ShellRun second = test::Shell(command);
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(first.output, second.output);
}

}  // namespace
