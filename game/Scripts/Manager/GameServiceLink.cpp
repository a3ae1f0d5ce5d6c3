/*
 * Reward popups and metrics leave through two replaceable functions. A hook that is set takes the
 * call and the singleton behind it is not reached; with an empty hook the call goes straight to
 * that singleton.
 */
#include "game/Scripts/Manager/GameServiceLink.h"

#include "game/Scripts/Analytics/AnalyticManager.h"
#include "game/Scripts/Core/GameService.h"

namespace GameServiceLink {
namespace {

// A function-local static is built on first use, so a hook can be set even during another file's
// static initialisation.
std::function<void(const std::vector<Data::Model::RewardItem>&)>& rewardsHook() {
    static std::function<void(const std::vector<Data::Model::RewardItem>&)> hook;
    return hook;
}
std::function<void(std::string_view)>& metricHook() {
    static std::function<void(std::string_view)> hook;
    return hook;
}

}  // namespace

void ShowRewards(const std::vector<Data::Model::RewardItem>& rewards) {
    if (rewardsHook()) {
        rewardsHook()(rewards);
        return;
    }
    GameService::Instance().ShowRewards(rewards, nullptr, "", "", "");
}

void SendMetric(std::string_view metric) {
    if (metricHook()) {
        metricHook()(metric);
        return;
    }
    Analytics::AnalyticManager::Instance().SendMessage(metric);
}

// An empty function brings back the direct call.
void SetShowRewardsHook(std::function<void(const std::vector<Data::Model::RewardItem>&)> hook) {
    rewardsHook() = std::move(hook);
}

void SetMetricHook(std::function<void(std::string_view)> hook) {
    metricHook() = std::move(hook);
}

}  // namespace GameServiceLink
