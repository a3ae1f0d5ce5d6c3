#pragma once
// The calls the profile makes into the game-flow service and the analytics hub: the reward
// popup for a grant and a named metric. Each goes to the game-flow service or the analytics hub,
// or to its hook when a test sets one.
#include <functional>
#include <string_view>
#include <vector>

#include "game/Data/Model/RewardItem.h"

namespace GameServiceLink {

// GameService::ShowRewards with no completion callback and empty texts.
void ShowRewards(const std::vector<Data::Model::RewardItem>& rewards);
// AnalyticManager::SendMessage.
void SendMetric(std::string_view metric);

void SetShowRewardsHook(std::function<void(const std::vector<Data::Model::RewardItem>&)> hook);
void SetMetricHook(std::function<void(std::string_view)> hook);

}  // namespace GameServiceLink
