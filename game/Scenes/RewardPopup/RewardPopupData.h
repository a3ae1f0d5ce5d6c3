#pragma once
// What the reward popup "RewardPopup" shows: the items granted, its texts and the callback run
// when it closes.
#include <functional>
#include <string>
#include <vector>

#include "game/Data/Model/RewardItem.h"

struct RewardPopupData {
    std::vector<Data::Model::RewardItem> items;
    std::function<void()> cb;
    std::string title;
    std::string desc;
    std::string nameBtn;
};
