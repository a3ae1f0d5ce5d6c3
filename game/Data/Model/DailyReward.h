#pragma once
// One day of the daily-reward calendar and what it grants.
#include <vector>

#include "game/Data/Model/BaseItem.h"
#include "game/Data/Model/RewardItem.h"

namespace Data::Model {

class DailyReward : public BaseItem {
public:
    int Day = 0;
    std::vector<RewardItem> Rewards;
};

}  // namespace Data::Model
