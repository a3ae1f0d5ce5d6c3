#pragma once
// The kinds of badge the message bus keeps a count for; a badge view shows the count of its kind.

enum class BadgeType : int {
    None = 0,
    DailyReward = 1,
    BetterEqm = 2,
    UpgradeEqm = 3,
    CombineEqm = 4,
    Talent = 5,
    Idle = 6,
    OnlineReward = 7,
};
