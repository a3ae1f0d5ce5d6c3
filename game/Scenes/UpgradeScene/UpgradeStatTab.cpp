/*
 * Keeps one tab's figure and pips in step with the selected bike. Enabling the tab and the
 * UpdateSelectedBike notification both copy the profile's selectedBikeID into bikeId_ and redraw,
 * while OnUpgradeStat redraws only the tab whose stat was upgraded. Until the UpgradeSpeed
 * tutorial step is completed, a stat change also switches on the toggle of the matching tab.
 */
#include "game/Scenes/UpgradeScene/UpgradeStatTab.h"

#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "game/Scenes/UpgradeScene/UpgradeStatNames.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/User/UserInfo.h"

namespace {
using Center = NotificationCenter;
}  // namespace

void UpgradeStatTab::Start() {
    toggle_ = GetComponent<engine::Toggle>();
}

void UpgradeStatTab::OnEnable() {
    Center& bus = Center::Instance();
    bus.Add(NT::OnChangeUpgradeType,
            Center::Delegator::Of(*this, &UpgradeStatTab::OnChangeUpgradeType));
    bus.Add(NT::UpdateSelectedBike,
            Center::UpdateDelegator::Of(*this, &UpgradeStatTab::OnUpdateSelectedBike));
    bus.Add(NT::OnUpgradeStat, Center::Delegator::Of(*this, &UpgradeStatTab::OnUpgradeStat));
    // Draws at once, because a bike selected while the tab was disabled sent it no notification.
    OnUpdateSelectedBike();
}

void UpgradeStatTab::OnDisable() {
    Center& bus = Center::Instance();
    bus.Remove(NT::OnChangeUpgradeType,
               Center::Delegator::Of(*this, &UpgradeStatTab::OnChangeUpgradeType));
    bus.Remove(NT::UpdateSelectedBike,
               Center::UpdateDelegator::Of(*this, &UpgradeStatTab::OnUpdateSelectedBike));
    bus.Remove(NT::OnUpgradeStat, Center::Delegator::Of(*this, &UpgradeStatTab::OnUpgradeStat));
}

// Looks the toggle up on first use, since BuildScene may ask for it before Start has run.
engine::Toggle* UpgradeStatTab::toggle() {
    if (!toggle_) {
        toggle_ = GetComponent<engine::Toggle>();
    }
    return toggle_.get();
}

void UpgradeStatTab::RemapReferences(const engine::ObjectRemap& remap) {
    amountLabel = remap.Remap(amountLabel);
    levelComponent = remap.Remap(levelComponent);
}

const UserBikeData* UpgradeStatTab::userBikeData() const {
    // An id of 0 means no bike has been taken yet, so no lookup is made.
    return bikeId_ == 0 ? nullptr : UserInfo::Instance().GetBikeById(bikeId_);
}

void UpgradeStatTab::SetUserBike(int bikeId) {
    bikeId_ = bikeId;
}

void UpgradeStatTab::OnUpdateSelectedBike() {
    const int selected = UserInfo::Instance().selectedBikeID;
    // With nothing selected, the tab keeps the bike and text it had.
    if (selected == 0) {
        return;
    }
    bikeId_ = selected;
    UpdateUI();
}

void UpgradeStatTab::UpdateUI() {
    engine::Text* label = amountLabel.get();
    if (const UserBikeData* record = userBikeData()) {
        if (label != nullptr) {
            label->SetText(std::to_string(record->GetUpgradeStatByType(statType)));
        }
        UpdateLevelBar();
        return;
    }
    // A bike not owned shows its sheet figure; its pips stay as they are.
    const DataManager* data = DataManager::Instance();
    if (label != nullptr && data != nullptr) {
        label->SetText(std::to_string(
            data->GetBikeBaseStatByType(UserInfo::Instance().selectedBikeID, statType)));
    }
}

void UpgradeStatTab::UpdateLevelBar() {
    const UserBikeData* record = userBikeData();
    // Does nothing without pips or a record, so the last lit level stays.
    if (UpgradeStatLevel* pips = levelComponent.get(); pips != nullptr && record != nullptr) {
        pips->SetLevel(record->GetUpgradeLevelByType(statType));
    }
}

void UpgradeStatTab::OnUpgradeStat(const NotificationData& data) {
    if (data.Has("type") && data.GetEnum<UpgradeBikeType>("type") == statType) {
        UpdateUI();
    }
}

void UpgradeStatTab::OnChangeUpgradeType(const NotificationData& data) {
    // Once the lesson is completed, stat changes no longer move the toggles from here.
    if (UserInfo::Instance().IsTutorialCompleted(TutorialStepEnum::UpgradeSpeed) ||
        !data.Has("type") || data.GetEnum<UpgradeBikeType>("type") != statType) {
        return;
    }
    engine::Log::Info("> Tutorial - Select panel " + UpgradeBikeTypeName(statType));
    // SetIsOn runs the toggle's listeners, unlike the silent setter used when the scene is built,
    // so a tab that is already on is left alone.
    if (engine::Toggle* own = toggle(); own != nullptr && !own->isOn()) {
        own->SetIsOn(true);
    }
}
