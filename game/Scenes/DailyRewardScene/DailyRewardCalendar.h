#pragma once
// The rules of the daily-reward calendar, apart from its screen: which day rows can be claimed
// on calendar day d (0 on the start day), where the list opens, and the grant of one row (its
// cash doubled after a rewarded ad; bikes and rider parts never).
#include <vector>

#include "game/Data/Model/DailyReward.h"
#include "game/Data/Model/RewardItem.h"
#include "game/Scripts/User/DailyRewardInfo.h"

namespace DailyRewardCalendar {

bool IsReceived(const DailyRewardInfo& info, int day);
// Not received, fewer than d + 1 days received so far, and day <= d + 1: on day d at most
// d + 1 rows can have been claimed, missed days in any order.
bool IsClaimable(const DailyRewardInfo& info, int day, int dayIndex);
// The first claimable row; else one past the last received row (0 taken when none).
int JumpIndex(const std::vector<const Data::Model::DailyReward*>& rows, const DailyRewardInfo& info,
              int dayIndex);
// Grants the row when it is claimable and returns what was given (empty, nothing changed,
// otherwise); the profile's calendar records the day.
std::vector<Data::Model::RewardItem> Claim(const Data::Model::DailyReward& row, bool isDouble,
                                           DailyRewardInfo& info, int dayIndex);
// The profile's calendar (made when it has none) and today's day index on the game's clock (0
// while home has not started the calendar).
DailyRewardInfo& ProfileInfo();
int TodayIndex();

}  // namespace DailyRewardCalendar
