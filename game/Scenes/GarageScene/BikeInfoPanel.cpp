/*
 * Fills text and image widgets from one bike row and keeps them in step with two notifications. On
 * enabling, the panel subscribes and then refreshes itself once; a selection notice reloads the
 * row named by the profile's selectedBikeID and redraws everything, while an upgrade notice
 * rewrites the power text alone. The row supplies fixed data, the profile's record the upgraded
 * power.
 */
#include "game/Scenes/GarageScene/BikeInfoPanel.h"

#include <string>

#include "engine/core/Instantiate.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/User/UserBikeData.h"
#include "game/Scripts/User/UserInfo.h"

namespace {

// A power of 120 with a maximum of 300 gives "120 / 300".
std::string PowerText(int power, int maxPower) {
    return std::to_string(power) + " / " + std::to_string(maxPower);
}

}  // namespace

void BikeInfoPanel::OnEnable() {
    NotificationCenter& bus = NotificationCenter::Instance();
    bus.Add(NT::UpdateSelectedBike,
            NotificationCenter::UpdateDelegator::Of(*this, &BikeInfoPanel::OnUpdateSelectedBike));
    bus.Add(NT::OnUpgradeStat,
            NotificationCenter::Delegator::Of(*this, &BikeInfoPanel::OnUpgradeStat));
    // Notices posted while the panel was disabled did not reach it, so it reads the current
    // selection itself.
    OnUpdateSelectedBike();
}

void BikeInfoPanel::OnDisable() {
    NotificationCenter& bus = NotificationCenter::Instance();
    bus.Remove(NT::UpdateSelectedBike, NotificationCenter::UpdateDelegator::Of(
                                           *this, &BikeInfoPanel::OnUpdateSelectedBike));
    bus.Remove(NT::OnUpgradeStat,
               NotificationCenter::Delegator::Of(*this, &BikeInfoPanel::OnUpgradeStat));
}

const UserBikeData* BikeInfoPanel::userBikeData() const {
    return currentBike ? UserInfo::Instance().GetBikeById(currentBike->id()) : nullptr;
}

void BikeInfoPanel::OnUpdateSelectedBike() {
    const int selected = UserInfo::Instance().selectedBikeID;
    const DataManager* data = DataManager::Instance();
    // With nothing selected or no data manager the panel keeps what it showed before.
    if (selected == 0 || data == nullptr) {
        return;
    }
    currentBike = data->GetItemById<Data::Model::Bike>(selected);
    if (currentBike) {
        UpdateCurrentBikeUI();
    }
}

// Needs a non-null currentBike, which OnUpdateSelectedBike checks before calling. Each widget is
// optional: an unset one is skipped.
void BikeInfoPanel::UpdateCurrentBikeUI() {
    if (engine::Text* name = bikeName.get()) {
        name->SetText(currentBike->Name());
    }
    if (engine::Image* avatar = bikeAvatar.get(); avatar && !currentBike->Icon().empty()) {
        avatar->SetSprite(currentBike->Icon());
    }
    if (const auto rarity = currentBike->Rarity.get()) {
        if (RarityContainer* pips = rarityContainer.get()) {
            pips->SetRarity(*rarity);
        }
        if (engine::Image* background = rarityBg.get(); background && !rarity->Background.empty()) {
            background->SetSprite(rarity->Background);
        }
        if (engine::Text* label = rarityLabel.get()) {
            label->SetText(rarity->Name());
        }
    }
    if (engine::Text* power = powerRateLabel.get()) {
        const UserBikeData* record = userBikeData();
        // Without a profile record the row's own Power stands in.
        power->SetText(
            PowerText(record ? record->PowerRate() : currentBike->Power, currentBike->MaxPower));
    }
}

void BikeInfoPanel::OnUpgradeStat(const NotificationData& /*data*/) {
    const UserBikeData* record = userBikeData();
    engine::Text* power = powerRateLabel.get();
    // No record means no upgraded rate to show, so the text stays as UpdateCurrentBikeUI left it.
    if (record != nullptr && power != nullptr && currentBike) {
        power->SetText(PowerText(record->PowerRate(), currentBike->MaxPower));
    }
}

// Covers the widget references; currentBike is shared row data, not an object of the copied
// hierarchy.
void BikeInfoPanel::RemapReferences(const engine::ObjectRemap& remap) {
    bikeName = remap.Remap(bikeName);
    bikeAvatar = remap.Remap(bikeAvatar);
    rarityBg = remap.Remap(rarityBg);
    rarityLabel = remap.Remap(rarityLabel);
    powerRateLabel = remap.Remap(powerRateLabel);
    rarityContainer = remap.Remap(rarityContainer);
}
