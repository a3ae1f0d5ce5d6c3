// The headless race runner as a player or CI starts it: a race of any allowed length is given
// the game time it needs, the exit code says whether it completed, and a race asked to check
// its replay says how the replay compared with the race as ridden.
#include <gtest/gtest.h>

#include <string>

#include "app/CommandLine.h"
#include "support/Shell.h"

namespace {

// The hour is a floor: 1, 3 and even 0 laps all get exactly 3600 seconds. Up to 100 laps the limit
// must not shrink as laps are added and must leave at least 300 seconds a lap, so from 13 laps on
// (3900 seconds) the floor alone is no longer enough.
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
    // Parsing first tells a refused lap count apart from a race that ran and failed.
    ASSERT_EQ(app::ParseCommandLine({"--laps", "100"}).error, "");
    const test::ShellRun run = test::Shell(std::string(BIKERACE_APP) +
                                           " --headless --race --level 0 --laps 100 --opponents 0");
    EXPECT_EQ(run.status, 0) << run.output.substr(0, 400);
    EXPECT_NE(run.output.find("\"completed\": true"), std::string::npos);
    // A single true satisfies the search above, so this one rules out a false elsewhere in the
    // same output.
    EXPECT_EQ(run.output.find("\"completed\": false"), std::string::npos);
}

// "drifting" begins with a valid name, so the option has to match whole words rather than
// prefixes. Campaign sets neither flag, and the flags are compared only when parsing succeeded.
TEST(RaceRunner, ModesAreCampaignKnockOutOrDrift) {
    struct Case {
        const char* mode;
        bool knockout;
        bool drift;
        bool ok;
    } const cases[] = {{"campaign", false, false, true},
                       {"knockout", true, false, true},
                       {"drift", false, true, true},
                       {"drifting", false, false, false}};
    for (const Case& c : cases) {
        const app::CommandLine line = app::ParseCommandLine({"--mode", c.mode});
        EXPECT_EQ(line.error.empty(), c.ok) << c.mode;
        if (c.ok) {
            EXPECT_EQ(line.knockout, c.knockout) << c.mode;
            EXPECT_EQ(line.drift, c.drift) << c.mode;
        } else {
            EXPECT_EQ(line.error, "--mode takes campaign, knockout or drift");
        }
    }
}

TEST(RaceRunner, ADriftSessionPrintsEveryRacersDriftPoints) {
    const test::ShellRun run = test::Shell(std::string(BIKERACE_APP) +
                                           " --headless --race --mode drift --level 0 --laps 1 "
                                           "--opponents 2");
    EXPECT_EQ(run.status, 0) << run.output.substr(0, 400);
    EXPECT_NE(run.output.find("\"mode\": \"drift\""), std::string::npos);
    int racers = 0;
    // Each search starts one character past the last hit, so the loop moves on and ends when no
    // key is left. Two opponents plus the player make the 3 expected.
    for (std::size_t at = run.output.find("\"driftPoints\": "); at != std::string::npos;
         at = run.output.find("\"driftPoints\": ", at + 1)) {
        ++racers;
    }
    EXPECT_EQ(racers, 3) << run.output.substr(0, 2000);
}

TEST(RaceRunner, AReplayedRaceIsCheckedAgainstTheRaceAsRidden) {
    // The parser must accept --replay and --ghost together; the run below asks for the replay
    // alone.
    const app::CommandLine line = app::ParseCommandLine({"--race", "--replay", "--ghost"});
    ASSERT_EQ(line.error, "");
    EXPECT_TRUE(line.replay);
    EXPECT_TRUE(line.ghost);
    const test::ShellRun run = test::Shell(std::string(BIKERACE_APP) +
                                           " --headless --race --replay --level 0 --laps 1 "
                                           "--opponents 2");
    EXPECT_EQ(run.status, 0) << run.output.substr(0, 400);
    EXPECT_NE(run.output.find("\"replay\": {"), std::string::npos);
    EXPECT_NE(run.output.find("\"mismatches\": 0"), std::string::npos) << run.output;
}

}  // namespace
