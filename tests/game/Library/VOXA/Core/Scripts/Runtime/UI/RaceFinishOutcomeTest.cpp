// The finish hook's rewards, events and campaign level, as a table over mode, level and place.
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceFinishOutcome.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using VOXA::ModeType;
using VOXA::RaceFinishInput;
using VOXA::RaceFinishOutcome;

// Pairs the facts of a finished race with the outcome expected from them, one table row per
// situation. The first test feeds each row to RaceFinishOutcome::Of with the same four rewards and
// compares every field of the result; the second covers reward lists that are too short. An empty
// optional in a row means that the event must not be reported.
struct Case {
    const char* what;
    ModeType mode;
    int place;
    int levelIndex;  // raced, 0-based
    int userLevel;   // highest open, from 1
    int levelCount;
    std::optional<std::string> metric;
    // Counted from 1, unlike levelIndex: index 4 gives 5. Set for a campaign place from first to
    // third with a level selected.
    std::optional<int> winLevel;
    // Set when the level won is also the highest open one. Winning index 1 with level 5 open gives
    // a winLevel of 2 but no completedLevel.
    std::optional<int> completedLevel;
    // Goes up by one on such a win, from 5 to 6, but not past levelCount: 20 of 20 stays 20. A
    // count of 0 sets no limit, so 1 still becomes 2.
    int newLevel;
    bool firstWin;
    // Looked up by place in 1000, 600, 300, 100: third gets 300, sixth gets the fourth entry's
    // 100, and place 0 gets nothing. It doesn't depend on a level being selected.
    int reward;
};

const Case kCases[] = {
    {"campaign, third on the highest open level",
     ModeType::Campaign,
     3,
     4,
     5,
     20,
     {},
     5,
     5,
     6,
     true,
     300},
    {"campaign, first on an earlier level",
     ModeType::Campaign,
     1,
     1,
     5,
     20,
     {},
     2,
     {},
     5,
     false,
     1000},
    {"campaign, fourth", ModeType::Campaign, 4, 4, 5, 20, {}, {}, {}, 5, false, 100},
    {"campaign, sixth shares the fourth reward",
     ModeType::Campaign,
     6,
     4,
     5,
     20,
     {},
     {},
     {},
     5,
     false,
     100},
    {"campaign, a win on the last level opens nothing past it",
     ModeType::Campaign,
     1,
     19,
     20,
     20,
     {},
     20,
     20,
     20,
     true,
     1000},
    {"campaign, level count unknown", ModeType::Campaign, 2, 0, 1, 0, {}, 1, 1, 2, true, 600},
    {"campaign, no place pays nothing", ModeType::Campaign, 0, 4, 5, 20, {}, {}, {}, 5, false, 0},
    {"campaign, no level selected", ModeType::Campaign, 1, -1, 5, 20, {}, {}, {}, 5, false, 1000},
    {"knock-out, first",
     ModeType::KnockOut,
     1,
     4,
     5,
     20,
     "challenge_knockout_win",
     {},
     {},
     5,
     false,
     1000},
    {"knock-out, second",
     ModeType::KnockOut,
     2,
     4,
     5,
     20,
     "challenge_knockout_lose",
     {},
     {},
     5,
     false,
     600},
    {"knock-out on the highest open level never moves it",
     ModeType::KnockOut,
     1,
     4,
     5,
     20,
     "challenge_knockout_win",
     {},
     {},
     5,
     false,
     1000},
};

TEST(RaceFinishOutcome, RewardsEventsAndLevelByModeLevelAndPlace) {
    for (const Case& c : kCases) {
        const RaceFinishOutcome outcome =
            RaceFinishOutcome::Of(RaceFinishInput{.mode = c.mode,
                                                  .place = c.place,
                                                  .levelIndex = c.levelIndex,
                                                  .userLevel = c.userLevel,
                                                  .levelCount = c.levelCount,
                                                  .rewards = {1000, 600, 300, 100}});
        // Names the table row in a failure message, since all rows share the same checks.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(outcome.metric, c.metric);
        EXPECT_EQ(outcome.winLevel, c.winLevel);
        EXPECT_EQ(outcome.completedLevel, c.completedLevel);
        EXPECT_EQ(outcome.userLevel, c.newLevel);
        EXPECT_EQ(outcome.isFirstWin, c.firstWin);
        EXPECT_EQ(outcome.reward, c.reward);
    }
}

// Places past the fourth share the fourth entry, not whichever entry is last: with the list {500},
// seventh place gets 0 rather than 500.
TEST(RaceFinishOutcome, APlacePastAShortRewardListPaysNothing) {
    for (const int place : {2, 3, 7}) {
        const RaceFinishOutcome outcome =
            RaceFinishOutcome::Of({.mode = ModeType::Campaign, .place = place, .rewards = {500}});
        EXPECT_EQ(outcome.reward, 0) << place;
    }
    EXPECT_EQ(RaceFinishOutcome::Of({.place = 1, .rewards = {500}}).reward, 500);
    // An empty list must pay 0 even to the winner, without reading an entry that isn't there.
    EXPECT_EQ(RaceFinishOutcome::Of({.place = 1}).reward, 0);
}

}  // namespace
