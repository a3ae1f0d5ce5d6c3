/*
 * Grants cash for a completed rewarded ad and shows the grant in a popup. The label and the grant
 * read the amount through one helper, which gives 0 while there is no DataManager.
 */
#include "game/Scenes/HomeScene/BtnAdRewardCash.h"

#include <string>
#include <vector>

#include "engine/core/Instantiate.h"
#include "game/Data/Model/RewardItem.h"
#include "game/Scripts/Analytics/AnalyticManager.h"
#include "game/Scripts/Analytics/MetricName.h"
#include "game/Scripts/Core/GameService.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/User/UserInfo.h"

namespace {

int CashAdReward() {
    const DataManager* data = DataManager::Instance();
    return data ? data->CashAdReward() : 0;
}

}  // namespace

void BtnAdRewardCash::Awake() {
    if (engine::Text* label = cashLb.get()) {
        label->SetText("+" + std::to_string(CashAdReward()));
    }
}

void BtnAdRewardCash::OnClick() {
    // The callback captures nothing, so it does not depend on this button still existing when the
    // ad ends.
    GameService::Instance().ShowAdRewarded([](bool success) {
        if (!success) {
            return;
        }
        // Read once, so the balance and the popup carry the same amount.
        const int amount = CashAdReward();
        UserInfo::Instance().AddCash(amount);
        Analytics::AnalyticManager::Instance().SendMessage(
            Analytics::MetricName::RewardAds::FreeCash);
        const DataManager* data = DataManager::Instance();
        Data::Model::RewardItem cash;
        cash.ItemId = data ? data->CashID : 0;
        cash.Quantity = amount;
        GameService::Instance().ShowRewards({cash}, nullptr, "", "", "");
    });
}

void BtnAdRewardCash::RemapReferences(const engine::ObjectRemap& remap) {
    cashLb = remap.Remap(cashLb);
}
