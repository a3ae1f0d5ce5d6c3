// The headless race runner as a player or CI starts it: a race of any allowed length is given
// the game time it needs, and the exit code says whether it completed.
#include <gtest/gtest.h>

#include <string>

#include "app/CommandLine.h"
#include "support/Shell.h"

namespace {

TEST(RaceTimeLimit, FollowsTheLapsAskedForAndNeverDropsBelowAnHour) {
    EXPECT_EQ(app::RaceTimeLimitSeconds(1), 3600.0f);
    EXPECT_EQ(app::RaceTimeLimitSeconds(3), 3600.0f);
    EXPECT_EQ(app::RaceTimeLimitSeconds(0), 3600.0f);
    float previous = 0.0f;
    for (int laps = 1; laps <= 100; ++laps) {
        const float limit = app::RaceTimeLimitSeconds(laps);
        EXPECT_GE(limit, previous) << laps;
        EXPECT_GE(limit, 300.0f * static_cast<float>(laps)) << laps;
        previous = limit;
    }
}

TEST(RaceRunner, TheLongestAllowedRaceCompletesAndExitsZero) {
    ASSERT_EQ(app::ParseCommandLine({"--laps", "100"}).error, "");
    const test::ShellRun run =
        test::Shell(std::string(BIKERACE_APP) + " --headless --race --level 0 --laps 100 --opponents 0");
    EXPECT_EQ(run.status, 0) << run.output.substr(0, 400);
    EXPECT_NE(run.output.find("\"completed\": true"), std::string::npos);
    EXPECT_EQ(run.output.find("\"completed\": false"), std::string::npos);
}

}  // namespace
