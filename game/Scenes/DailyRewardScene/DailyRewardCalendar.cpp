/*
 * Decides which daily rewards can be taken and pays them out. IsClaimable is the single rule
 * behind the list's opening position, the cell's look and the grant itself, and it depends on its
 * arguments alone; ProfileInfo and TodayIndex supply those from the profile and the clock.
 */
#include "game/Scenes/DailyRewardScene/DailyRewardCalendar.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/Data/Model/Resource.h"
#include "game/Scenes/HomeScene/DailyRewardDay.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/User/UserInfo.h"

namespace DailyRewardCalendar {

bool IsReceived(const DailyRewardInfo& info, int day) {
    return std::find(info.received.begin(), info.received.end(), day) != info.received.end();
}

// Days count from 1 and the index from 0. At index 2 with days 1 and 2 received, 2 - 1 < 2 holds
// and day 3 passes 3 <= 3; once day 3 is received, 3 - 1 < 2 fails and nothing more can be claimed
// until the index grows.
bool IsClaimable(const DailyRewardInfo& info, int day, int dayIndex) {
    const int receivedCount = static_cast<int>(info.received.size());
    return !IsReceived(info, day) && receivedCount - 1 < dayIndex && day <= dayIndex + 1;
}

int JumpIndex(const std::vector<const Data::Model::DailyReward*>& rows, const DailyRewardInfo& info,
              int dayIndex) {
    int lastReceived = 0;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        if (IsClaimable(info, rows[i]->Day, dayIndex)) {
            return i;
        }
        if (IsReceived(info, rows[i]->Day)) {
            lastReceived = i;
        }
    }
    // With days 1 to 3 received and nothing claimable today, lastReceived is 2 and the result is
    // 3, the row of day 4.
    return lastReceived + 1;
}

std::vector<Data::Model::RewardItem> Claim(const Data::Model::DailyReward& row, bool isDouble,
                                           DailyRewardInfo& info, int dayIndex) {
    std::vector<Data::Model::RewardItem> granted;
    // A claim reaching here twice (or for a day not yet come) would grant twice: refused.
    if (!IsClaimable(info, row.Day, dayIndex)) {
        engine::Log::Warning("Daily reward of day " + std::to_string(row.Day) +
                             " is not claimable now");
        return granted;
    }
    const int multiplier = isDouble ? 2 : 1;
    const DataManager* data = DataManager::Instance();
    for (const Data::Model::RewardItem& reward : row.Rewards) {
        // The row is shared static data, so the doubling is done on a copy. Only resources are
        // multiplied: 500 becomes 1000, while a bike keeps its quantity.
        Data::Model::RewardItem copy = reward;
        if (data != nullptr &&
            data->GetItemById<Data::Model::Resource>(reward.ItemId, false) != nullptr) {
            copy.Quantity *= multiplier;
        }
        UserInfo::Instance().AddRewardItem(copy);
        granted.push_back(copy);
    }
    // This entry is what makes IsClaimable refuse the same day next time.
    info.received.push_back(row.Day);
    return granted;
}

// Returns a reference into the profile, so the day that Claim adds through it is recorded there
// directly.
DailyRewardInfo& ProfileInfo() {
    std::optional<::DailyRewardInfo>& info = UserInfo::Instance().DailyRewardInfo;
    if (!info) {
        info.emplace();
    }
    return *info;
}

int TodayIndex() {
    const double start = ProfileInfo().startEventTime;
    // Not started by home yet: today is its first day, not day 20000 since 1970.
    if (!(start > 0.0)) {
        return 0;
    }
    return DailyRewardDay::DayIndexNow(start);
}

}  // namespace DailyRewardCalendar
