#pragma once
// What the reward popup "RewardPopup" shows: the items granted, its texts and the callback run
// when it closes. Empty texts stand for the popup's defaults. It lives with the game-flow
// service, which packs it (GameService::ShowRewards).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/Data/Model/RewardItem.h"

struct RewardPopupData {
    RewardPopupData() = default;
    RewardPopupData(std::vector<Data::Model::RewardItem> items, std::function<void()> cb,
                    std::string title = {}, std::string desc = {}, std::string nameBtn = {})
        : items(std::move(items)),
          cb(std::move(cb)),
          title(std::move(title)),
          desc(std::move(desc)),
          nameBtn(std::move(nameBtn)) {}

    std::vector<Data::Model::RewardItem> items;
    std::function<void()> cb;
    std::string title;
    std::string desc;
    std::string nameBtn;
};
