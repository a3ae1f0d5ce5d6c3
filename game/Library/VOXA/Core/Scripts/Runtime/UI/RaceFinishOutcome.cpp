#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceFinishOutcome.h"

namespace VOXA {

RaceFinishOutcome RaceFinishOutcome::Of(const RaceFinishInput& input) {
    RaceFinishOutcome outcome;
    outcome.userLevel = input.userLevel;
    const int place = input.place;
    outcome.win = input.mode == ModeType::KnockOut ? place == 1 : place >= 1 && place < 4;
    if (input.mode == ModeType::KnockOut) {
        outcome.metric = outcome.win ? "challenge_knockout_win" : "challenge_knockout_lose";
    } else if (outcome.win && input.levelIndex >= 0) {
        const int raced = input.levelIndex + 1;
        outcome.winLevel = raced;
        if (raced == input.userLevel) {
            outcome.completedLevel = input.userLevel;
            outcome.isFirstWin = true;
            // The last level stays the highest open one: there is no level after it to open.
            if (input.levelCount <= 0 || input.userLevel < input.levelCount) {
                outcome.userLevel = input.userLevel + 1;
            }
        }
    }
    // Places past the fourth share the fourth reward.
    const int index = place > 3 ? 3 : place - 1;
    if (index >= 0 && index < static_cast<int>(input.rewards.size())) {
        outcome.reward = input.rewards[static_cast<std::size_t>(index)];
    }
    return outcome;
}

}  // namespace VOXA
