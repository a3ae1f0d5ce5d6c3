/*
 * Shows one stat of the profile's current bike and sells its next level. The stat arrives through
 * the OnChangeUpgradeType notification or a tutorial sub-step, and both paths redraw the panel
 * from the bike's record. A purchase checks ownership, level, price and cash in that order, then
 * takes the cash, raises the level and posts OnUpgradeStat, which makes the matching tab redraw.
 * The record is looked up again for each step and may be null, so each method that reads it tests
 * it first.
 */
#include "game/Scenes/UpgradeScene/UpgradeStatEntry.h"

#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/QuenloSDK/Scripts/QN_Data.h"
#include "game/Scenes/TopScene/TopScene.h"
#include "game/Scenes/UpgradeScene/UpgradeStatNames.h"
#include "game/Scripts/Common/Constants.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Common/UISounds.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/User/UserInfo.h"

namespace {

using Center = NotificationCenter;

// An empty reference is skipped, so a panel that lacks one of its parts still updates the others.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.get()) {
        target->SetActive(shown);
    }
}

// Sets visibility and interactability together, so a button that comes back is also clickable
// again.
void ShowButton(const engine::Ref<UIButton>& button, bool shown) {
    if (UIButton* target = button.get()) {
        target->gameObject().SetActive(shown);
        target->SetInteractable(shown);
    }
}

// True when the bike's sheet row and its rarity row are both there: only then is the next
// level's price the sheet's, and not the 0 a missing row would make of it.
bool HasUpgradePrice(const UserBikeData& record) {
    const DataManager* data = DataManager::Instance();
    const auto bike = data ? data->GetItemById<Data::Model::Bike>(record.ID, false) : nullptr;
    return bike && bike->Rarity.get();
}

}  // namespace

void UpgradeStatEntry::OnEnable() {
    // Makes the first stat change after each enabling silent; the later ones play the click.
    isInitialized_ = false;
    Center& bus = Center::Instance();
    bus.Add(NT::OnChangeUpgradeType,
            Center::Delegator::Of(*this, &UpgradeStatEntry::OnChangeUpgradeType));
    bus.Add(NT::OnTutorialComplete,
            Center::Delegator::Of(*this, &UpgradeStatEntry::OnTutorialComplete));
    // Catches up with changes to the bike or its levels made while the panel was disabled and not
    // listening.
    Redraw();
}

// Removes the same two pairs that OnEnable adds. A pair added there needs its line here, or the
// notification would still reach a disabled panel.
void UpgradeStatEntry::OnDisable() {
    Center& bus = Center::Instance();
    bus.Remove(NT::OnChangeUpgradeType,
               Center::Delegator::Of(*this, &UpgradeStatEntry::OnChangeUpgradeType));
    bus.Remove(NT::OnTutorialComplete,
               Center::Delegator::Of(*this, &UpgradeStatEntry::OnTutorialComplete));
}

// Swaps each reference for its counterpart in the remap. A new Ref field needs a line here too, or
// it keeps its old target.
void UpgradeStatEntry::RemapReferences(const engine::ObjectRemap& remap) {
    upgradeIcon = remap.Remap(upgradeIcon);
    upgradePrice = remap.Remap(upgradePrice);
    upgradeButton = remap.Remap(upgradeButton);
    buyNewBikeButton = remap.Remap(buyNewBikeButton);
    upgradeMaxStatus = remap.Remap(upgradeMaxStatus);
    powerRateGO = remap.Remap(powerRateGO);
    currentPRLabel = remap.Remap(currentPRLabel);
    nextPRLabel = remap.Remap(nextPRLabel);
}

// Goes by currentBikeID, whereas the tabs follow selectedBikeID.
UserBikeData* UpgradeStatEntry::userBikeData() const {
    UserInfo& profile = UserInfo::Instance();
    return profile.GetBikeById(profile.currentBikeID);
}

void UpgradeStatEntry::Redraw() {
    UpdateUI();
    UpdateIcon();
}

void UpgradeStatEntry::UpdateUI() {
    UpdatePowerRateLabels();
    UpdateUpgradeStatus();
    UpdateUpgradePrice();
}

void UpgradeStatEntry::UpdateIcon() {
    const DataManager* data = DataManager::Instance();
    if (engine::Image* icon = upgradeIcon.get(); icon != nullptr && data != nullptr) {
        // With no sprite for the stat, the icon keeps the one it had.
        if (const auto sprite = data->GetUpgradeSprite(statType); !sprite.empty()) {
            icon->SetSprite(sprite);
        }
    }
}

void UpgradeStatEntry::UpdatePowerRateLabels() {
    const UserBikeData* record = userBikeData();
    if (engine::Text* label = currentPRLabel.get()) {
        label->SetText(std::to_string(record ? record->PowerRate() : 0));
    }
    if (engine::Text* label = nextPRLabel.get()) {
        label->SetText(std::to_string(record ? record->GetPowerRateIfUpgrade(statType) : 0));
    }
}

void UpgradeStatEntry::UpdateUpgradePrice() {
    const UserBikeData* record = userBikeData();
    // The flag decides whether price_ may be used: a missing record or row shows "-", and
    // OnUpgradeStat refuses the sale whatever number price_ holds.
    priceKnown_ = record != nullptr && HasUpgradePrice(*record);
    price_ = record ? record->GetUpgradePriceByType(statType) : 0;
    if (engine::Text* label = upgradePrice.get()) {
        label->SetText(priceKnown_ ? std::to_string(price_) : "-");
    }
}

// Picks what the panel offers. At level 3 the power rates and the upgrade button show. At level 5
// with the bike not yet full, only the badge shows. With the bike full, the sequence on and a next
// bike found, only the next-bike button shows.
void UpgradeStatEntry::UpdateUpgradeStatus() {
    const UserBikeData* record = userBikeData();
    const int level = record ? record->GetUpgradeLevelByType(statType) : 0;
    const bool full = record != nullptr && record->IsFullyUpgraded();
    const DataManager* data = DataManager::Instance();
    // -1 stands for no next bike, and is also used when there is no data manager.
    const int next =
        data ? data->GetNextBikeSequenceBikeId(UserInfo::Instance().currentBikeID) : -1;
    const bool sequence = full && QuenloSDK::QN_Data::BikeUnlockSequence();
    const bool offerNextBike = sequence && next != -1;
    // The badge stands wherever the next-bike button does not: a full bike with the sequence
    // switched off still shows its maximum, never an empty panel.
    Show(upgradeMaxStatus, level >= kMaxUpgradeLevel && !offerNextBike);
    Show(powerRateGO, level < kMaxUpgradeLevel);
    ShowButton(upgradeButton, level < kMaxUpgradeLevel);
    ShowButton(buyNewBikeButton, offerNextBike);
}

void UpgradeStatEntry::OnChangeUpgradeType(const NotificationData& data) {
    // A notification without a type changes nothing and does not use up the silent first change.
    if (!data.Has("type")) {
        return;
    }
    if (isInitialized_) {
        UISounds::PlayButtonClick();
    } else {
        isInitialized_ = true;
    }
    statType = data.GetEnum<UpgradeBikeType>("type");
    engine::Log::Info("Change Upgrade Type: " + UpgradeBikeTypeName(statType));
    Redraw();
}

// Runs from the button and also straight from OnTutorialComplete, so it makes all its own checks
// and does not rely on the button being hidden.
void UpgradeStatEntry::OnUpgradeStat() {
    UserBikeData* record = userBikeData();
    if (record == nullptr) {
        engine::Log::Error("Upgrade refused: the current bike " +
                           std::to_string(UserInfo::Instance().currentBikeID) + " is not owned");
        return;
    }
    if (record->GetUpgradeLevelByType(statType) >= kMaxUpgradeLevel) {
        engine::Log::Warning("Upgrade refused: " + UpgradeBikeTypeName(statType) +
                             " is already at level " + std::to_string(kMaxUpgradeLevel));
        return;
    }
    // Works the price out again, because price_ dates from the last redraw and is the amount
    // charged below.
    UpdateUpgradePrice();
    if (!priceKnown_) {
        // Without its rarity row the price would read 0: refuse rather than upgrade for free.
        engine::Log::Error("Upgrade refused: bike " + std::to_string(record->ID) +
                           " has no rarity row to price its upgrades");
        if (TopScene* top = TopScene::Instance()) {
            top->Notify("Upgrade not available for this bike");
        }
        return;
    }
    UserInfo& profile = UserInfo::Instance();
    // Cash equal to the price is enough: 500 against a price of 500 goes through and leaves 0,
    // while 499 opens the popup.
    if (profile.Cash() < price_) {
        if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
            navigation->PopUp(ScenePath::NotEnoughCashPopup);
        }
        return;
    }
    UISounds::PlaySound(Constants::PowerUpSound);
    // The charge must come before UpdateUI, which replaces price_ with the price of the level
    // after this one.
    profile.SetCash(profile.Cash() - price_);
    record->UpgradeStatByType(statType);
    UpdateUI();
    // Posted once the level has risen, because the tabs read the record again when they receive
    // it.
    Center::Instance().Post(NT::OnUpgradeStat, NotificationData{{"type", statType}});
}

void UpgradeStatEntry::OnBuyNewBike() {
    // Set before any navigation, so it is already true when the garage comes up; it stays set even
    // if there is no scene manager.
    UserInfo::Instance().isBuyNewBike = true;
    ZebSceneManager* navigation = ZebSceneManager::Instance();
    if (navigation == nullptr) {
        return;
    }
    const engine::Ref<ZebSceneManager> nav(navigation);
    // When there is no garage scene to go back to, the callback closes and then adds the garage as
    // a new screen. It tests nav again because the manager may be gone by the time it runs.
    navigation->BackToScene(ScenePath::GarageScene, [nav](bool found) {
        if (found || !nav) {
            return;
        }
        engine::Log::Info("Failed to back to garage scene");
        nav->Close();
        nav->AddScreen(ScenePath::GarageScene);
    });
}

// Plays the upgrade lesson on the panel by finished sub-step. Sub-step 0 picks top speed and buys
// it; 1, 3 and 5 pick acceleration, handling and brake; 2, 4 and 6 buy the stat picked just
// before. A full run therefore tries to buy one level of each stat.
void UpgradeStatEntry::OnTutorialComplete(const NotificationData& data) {
    if (!data.Has("step") ||
        data.GetInt("step") != static_cast<int>(TutorialStepEnum::UpgradeSpeed)) {
        return;
    }
    // A missing sub-step becomes -1, which falls to the default case and only redraws.
    const int done = data.Has("subStep") ? data.GetInt("subStep") : -1;
    switch (done) {
        case 0:
            statType = UpgradeBikeType::MaxSpeed;
            // Redraws before buying, since OnUpgradeStat updates the labels only after a sale and
            // does not touch the icon.
            Redraw();
            OnUpgradeStat();
            break;
        case 1:
            statType = UpgradeBikeType::Acceleration;
            Redraw();
            break;
        case 3:
            statType = UpgradeBikeType::Handling;
            Redraw();
            break;
        case 5:
            statType = UpgradeBikeType::Brake;
            Redraw();
            break;
        case 2:
        case 4:
        case 6:
            // statType is left alone here: the purchase is for the stat already on view.
            Redraw();
            OnUpgradeStat();
            break;
        default:
            Redraw();
            break;
    }
}
