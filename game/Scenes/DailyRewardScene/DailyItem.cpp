/*
 * Drives one day cell: a row arrives through SetData, ReloadUI works out the cell's look from that
 * row and the profile's calendar, and the two buttons lead into OnCompleted, which claims the row
 * and redraws. The cell keeps no received or claimable state of its own, so a redraw is needed
 * after a change to the calendar. A plain claim finishes within the tap, while a doubled one waits
 * for the ad's callback; _blockClink closes both paths in the meantime.
 */
#include "game/Scenes/DailyRewardScene/DailyItem.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "game/Data/Model/Bike.h"
#include "game/Data/Model/Rarity.h"
#include "game/Data/Model/RiderPart.h"
#include "game/Scenes/DailyRewardScene/DailyRewardCalendar.h"
#include "game/Scripts/Analytics/AnalyticManager.h"
#include "game/Scripts/Common/GlobalFunction.h"
#include "game/Scripts/Common/UISounds.h"
#include "game/Scripts/Core/GameService.h"
#include "game/Scripts/Manager/DataManager.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.get()) {
        target->SetActive(active);
    }
}

// The # is put in front here, so the rarity rows are expected to hold bare hex digits.
engine::Color RarityColor(const std::string& hex) {
    return GlobalFunction::GetColorByHex("#" + hex, engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
}

}  // namespace

void DailyItem::Awake() {
    // The listeners hold an engine reference and resolve it at each tap, so a tap that outlives
    // the cell does nothing.
    const engine::Ref<DailyItem> self(*this);
    if (UIButton* button = claimButton.get()) {
        button->onClick.AddListener([self] {
            if (DailyItem* item = self.get()) {
                item->OnClaim();
            }
        });
    }
    if (UIButton* button = x2Button.get()) {
        button->onClick.AddListener([self] {
            if (DailyItem* item = self.get()) {
                item->OnX2Claim();
            }
        });
    }
}

// The list reuses its cells, so one cell can be given many rows in turn; the shared pointer keeps
// the current row alive while the cell shows it.
void DailyItem::SetData(std::shared_ptr<const Data::Model::DailyReward> row) {
    _data = std::move(row);
    ReloadUI();
}

void DailyItem::ReloadUI() {
    if (!_data) {
        return;
    }
    const DailyRewardInfo& info = DailyRewardCalendar::ProfileInfo();
    const bool received = DailyRewardCalendar::IsReceived(info, _data->Day);
    const bool claimable =
        DailyRewardCalendar::IsClaimable(info, _data->Day, DailyRewardCalendar::TodayIndex());
    // Exactly one of lock, received and claim is on, because IsClaimable is false for a received
    // day. completedObj is the opposite of claimObj, so it is on for a locked day too.
    SetActive(lockObj, !received && !claimable);
    SetActive(receivedObj, received);
    SetActive(claimObj, claimable);
    SetActive(completedObj, !claimable);
    // The first reward is read as the cash and the second as the item: 500 cash plus a bike reads
    // "New Bike" over "+500", and a lone 500 reads "Cash" over "+500".
    const bool withItem = _data->Rewards.size() > 1;
    SetActive(iconCash, withItem);
    // The label's parent is switched, not the label, so the small plate behind the text goes away
    // with it on cash-only days.
    engine::Transform* rarityParent =
        rarityLb ? rarityLb->transform().parent() : static_cast<engine::Transform*>(nullptr);
    if (rarityParent != nullptr) {
        rarityParent->gameObject().SetActive(withItem);
    }
    const DataManager* data = DataManager::Instance();
    const int cash = _data->Rewards.empty() ? 0 : _data->Rewards.front().Quantity;
    if (withItem && data != nullptr) {
        const int itemId = _data->Rewards[1].ItemId;
        std::shared_ptr<const Data::Model::Rarity> rarity;
        // The id does not tell its kind, so the bikes are searched first and the rider parts
        // second; either one supplies the rarity for the colour and label below.
        if (const auto bike = data->GetItemById<Data::Model::Bike>(itemId, false)) {
            if (descLb) {
                descLb->SetText("New Bike\n+" + std::to_string(cash));
            }
            rarity = bike->Rarity.get();
        } else if (const auto part = data->GetItemById<Data::Model::RiderPart>(itemId, false)) {
            if (descLb) {
                descLb->SetText("New " + DataManager::GetItemTypeText(part.get()) + "\n+" +
                                std::to_string(cash));
            }
            rarity = part->Rarity.get();
        }
        if (rarity) {
            if (bg) {
                bg->SetColor(RarityColor(rarity->Color));
            }
            if (rarityLb) {
                rarityLb->SetText(rarity->Name());
            }
        }
    } else if (!withItem) {
        if (descLb) {
            descLb->SetText("Cash\n+" + std::to_string(cash));
        }
        if (data != nullptr && bg && data->RarityConfig().size() > 1) {
            bg->SetColor(RarityColor(data->RarityConfig()[1]->Color));
        }
    }
    // A redraw may come while the last tween still runs, and two tweens would pull at the same
    // scale. The 1.0 target brings back a reused cell that was enlarged for a claimable day.
    _pulse.Kill();
    if (engine::Transform* pulsed = animObj.get()) {
        _pulse = engine::Tween::Scale(*pulsed, claimable ? 1.1f : 1.0f, 0.1f);
        _pulse.SetUpdate(true);
    }
    if (titleLb) {
        titleLb->SetText(claimable ? std::string("TODAY") : "DAY " + std::to_string(_data->Day));
    }
}

void DailyItem::OnClaim() {
    engine::Log::Info("OnClaim");
    if (_blockClink) {
        return;
    }
    UISounds::PlaySound("claim_reward");
    _blockClink = true;
    OnCompleted(false);
    _blockClink = false;
}

void DailyItem::OnX2Claim() {
    engine::Log::Info("OnX2Claim");
    if (_blockClink) {
        return;
    }
    // Held until the ad's callback runs, so neither button starts another claim while the ad is
    // pending.
    _blockClink = true;
    const engine::Ref<DailyItem> self(*this);
    GameService::Instance().ShowAdRewarded([self](bool watched) {
        DailyItem* item = self.get();
        if (item == nullptr) {
            return;
        }
        if (watched) {
            item->OnCompleted(true);
            Analytics::AnalyticManager::Instance().SendMessage("ads_reward_daily");
        } else if (item->onFail) {
            item->onFail();
        }
        item->_blockClink = false;
    });
}

void DailyItem::OnCompleted(bool isDouble) {
    if (!_data) {
        return;
    }
    // The day is checked again inside Claim, as the calendar may have moved on since the last
    // redraw. When the list comes back filled, the profile already has the rewards and ShowRewards
    // only presents them; an empty list means a refusal, so there is no popup and no analytics
    // event.
    std::vector<Data::Model::RewardItem> granted = DailyRewardCalendar::Claim(
        *_data, isDouble, DailyRewardCalendar::ProfileInfo(), DailyRewardCalendar::TodayIndex());
    if (granted.empty()) {
        ReloadUI();
        return;
    }
    GameService::Instance().ShowRewards(std::move(granted), nullptr, "", "", "");
    ReloadUI();
    Analytics::AnalyticManager::Instance().DailyReward(_data->Day);
}

// A copied cell must point at its own labels and buttons, so a new reference into the cell has to
// be added here as well.
void DailyItem::RemapReferences(const engine::ObjectRemap& remap) {
    engine::Behaviour::RemapReferences(remap);
    titleLb = remap.Remap(titleLb);
    descLb = remap.Remap(descLb);
    rarityLb = remap.Remap(rarityLb);
    bg = remap.Remap(bg);
    lockObj = remap.Remap(lockObj);
    receivedObj = remap.Remap(receivedObj);
    claimObj = remap.Remap(claimObj);
    completedObj = remap.Remap(completedObj);
    iconCash = remap.Remap(iconCash);
    animObj = remap.Remap(animObj);
    claimButton = remap.Remap(claimButton);
    x2Button = remap.Remap(x2Button);
}
