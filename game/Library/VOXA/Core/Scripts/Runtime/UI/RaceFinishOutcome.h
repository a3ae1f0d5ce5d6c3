#pragma once
// What the game's race-finish hook does with a finished race, worked out from plain values so
// that every mode, level and place can be checked: whether the place counts as a win (places 1
// to 3 in a campaign, 1 in a knock-out), the analytics event of a knock-out, the campaign's win
// and completion events, the level the profile moves to (never past the last level), the
// first-win flag for the result popup and the reward paid. A place outside the reward list
// (0, or beyond the last reward) pays nothing.
#include <optional>
#include <string>
#include <vector>

#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceEnums.h"

namespace VOXA {

struct RaceFinishInput {
    ModeType mode = ModeType::Campaign;
    // The player's finishing place, 1 for first; 0 when the player has none.
    int place = 0;
    // The raced level's 0-based index; -1 when no level is selected.
    int levelIndex = -1;
    // The profile's highest open level, from 1, and the number of levels (0: not known).
    int userLevel = 0;
    int levelCount = 0;
    // The currency of each reward of the session, by place (the last for every place after).
    std::vector<int> rewards;
};

struct RaceFinishOutcome {
    bool win = false;
    // "challenge_knockout_win" or "challenge_knockout_lose" in a knock-out.
    std::optional<std::string> metric;
    // The level numbers (from 1) of the SDK's win and completion events.
    std::optional<int> winLevel;
    std::optional<int> completedLevel;
    int userLevel = 0;
    bool isFirstWin = false;
    int reward = 0;

    static RaceFinishOutcome Of(const RaceFinishInput& input);
};

}  // namespace VOXA
