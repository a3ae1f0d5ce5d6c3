/*
 * Runs the garage screen: it builds the tile list, follows the selected bike and decides which
 * action button the player sees. The profile's selectedBikeID is the shared state; code that
 * changes it posts UpdateSelectedBike, and the handler reloads currentBike before choosing
 * buttons. That choice runs down a chain, from ownership to the unlock sequence to the bundle, ad
 * or cash offer. Buying and ad watching both end in UnlockBike, which saves the profile and runs
 * the chain again.
 */
#include "game/Scenes/GarageScene/GarageScene.h"

#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/QuenloSDK/Scripts/QN_Data.h"
#include "game/Scenes/GarageManager/GarageAnimController.h"
#include "game/Scenes/GarageManager/GarageCamController.h"
#include "game/Scenes/TopScene/UpBarParent.h"
#include "game/Scripts/Common/GlobalFunction.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Common/ScrollViewFocusFunctions.h"
#include "game/Scripts/Common/UISounds.h"
#include "game/Scripts/Core/GameService.h"
#include "game/Scripts/DataPersistence/DataPersistenceManager.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/User/UserInfo.h"
#include "game/Scripts/User/UserShopVehicleData.h"

namespace {

// How fast the list glides to a tile.
constexpr float kFocusSpeed = 2.0f;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.get()) {
        target->SetActive(shown);
    }
}

// "N0": digits grouped by thousands with ",".
std::string Grouped(int value) {
    // Widening to long long before negating keeps the lowest int from overflowing.
    std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    // Commas go in from the right, so positions still to be visited do not shift. For 1234567 the
    // inserts at 4 and then 1 give "1,234,567"; for 123 the start position is 0 and nothing is
    // inserted.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return value < 0 ? "-" + digits : digits;
}

void AddScreen(const char* sceneName) {
    UISounds::PlaySound("switch_scene2");
    if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
        navigation->AddScreen(sceneName);
    }
}

// A purchase or a counted ad reaches the profile file at once, not only at the next auto-save.
void SaveProfile() {
    using Persistence = GameSDK::Singleton::PersistentSingleton<DataPersistenceManager>;
    // With no persistence manager alive the save is skipped and the change stays in memory.
    if (DataPersistenceManager* persistence = Persistence::TryGetInstance()) {
        persistence->SaveData();
    }
}

// May return null, for one when there is no data manager, so callers check the row before using
// it.
std::shared_ptr<const Data::Model::Bike> BikeRow(int id) {
    const DataManager* data = DataManager::Instance();
    return data ? data->GetItemById<Data::Model::Bike>(id) : nullptr;
}

}  // namespace

void GarageScene::Awake() {
    ZebController::Awake();
    // Without the persistence manager or the scroll view the list is not built here; OnEnable
    // tries again through InitList.
    if (GameSDK::Singleton::PersistentSingleton<DataPersistenceManager>::HasInstance() &&
        shopBikeScrollRect) {
        UserInfo& profile = UserInfo::Instance();
        profile.selectedBikeID = profile.currentBikeID;
        InitList();
    }
}

void GarageScene::Start() {
    ZebController::Start();
    // Posted once more for listeners that were not yet subscribed when OnEnable sent its own
    // notice.
    NotificationCenter::Instance().Post(NT::UpdateSelectedBike);
}

void GarageScene::OnEnable() {
    ZebController::OnEnable();
    // The subscriptions come before the post below, so this screen's own handler receives it and
    // sets up the buttons.
    NotificationCenter& bus = NotificationCenter::Instance();
    bus.Add(NT::OnBuyShopProduct,
            NotificationCenter::UpdateDelegator::Of(*this, &GarageScene::OnBuyShopProduct));
    bus.Add(NT::UpdateSelectedBike,
            NotificationCenter::UpdateDelegator::Of(*this, &GarageScene::OnUpdateSelectedBike));
    GarageCamController::Request(GarageCamController::CameraMode::Garage);
    UserInfo& profile = UserInfo::Instance();
    // After a purchase flagged elsewhere, the view moves on to the next bike of the sequence. An
    // answer of -1 means there is none and the selection stays. The flag is cleared either way, so
    // the step is taken once per purchase.
    if (profile.isBuyNewBike) {
        const DataManager* data = DataManager::Instance();
        const int next = data ? data->GetNextBikeSequenceBikeId(profile.currentBikeID) : -1;
        if (next != -1) {
            profile.selectedBikeID = next;
        }
        profile.isBuyNewBike = false;
    }
    profile.SetCurrentBike(profile.selectedBikeID);
    // Loaded after the selection is final; loading it earlier could leave the row of the previous
    // bike.
    currentBike = BikeRow(profile.selectedBikeID);
    bus.Post(NT::UpdateSelectedBike);
    // Returns at once if Awake has just built the list; after a disable it rebuilds it.
    InitList();
    bus.Post(NT::UpdateGarageAnimState, {{"state", GarageAnimController::GarageState::OnlyBike}});
}

void GarageScene::OnDisable() {
    ZebController::OnDisable();
    // Makes the next OnEnable build the list anew, with fresh tiles and focus.
    isInitialized = false;
    NotificationCenter& bus = NotificationCenter::Instance();
    bus.Remove(NT::OnBuyShopProduct,
               NotificationCenter::UpdateDelegator::Of(*this, &GarageScene::OnBuyShopProduct));
    bus.Remove(NT::UpdateSelectedBike,
               NotificationCenter::UpdateDelegator::Of(*this, &GarageScene::OnUpdateSelectedBike));
}

void GarageScene::OnAnimEnded() {
    ZebController::OnAnimEnded();
    if (UpBarParent* bar = upbarParent.get()) {
        bar->Init("Garage");
    }
}

// Rebuilds the tiles unless isInitialized says they stand. Missing content or data leaves the flag
// unset, so a later call can still succeed.
void GarageScene::InitList() {
    if (isInitialized) {
        return;
    }
    engine::Transform* content = listBikeParent.get();
    const DataManager* data = DataManager::Instance();
    if (content == nullptr || data == nullptr) {
        return;
    }
    // Old tiles and their cache entries go together, before any new tile is added.
    GlobalFunction::DestroyAllChild(*content, true);
    itemsCache_.clear();
    const engine::GameObject* tileTemplate =
        engine::Resources::LoadTemplate(BikeItemEntry::kTemplatePath);
    const int selected = UserInfo::Instance().selectedBikeID;
    engine::RectTransform* focus = nullptr;
    // The callbacks below capture a Ref and check it when they fire, so they need no raw pointer
    // to a screen that may be gone by then.
    const engine::Ref<GarageScene> self(*this);
    for (const auto& bike : data->ShopBikes()) {
        if (!bike || tileTemplate == nullptr) {
            continue;
        }
        engine::GameObject& copy = engine::Instantiate(*tileTemplate, content);
        auto* tile = copy.GetComponent<BikeItemEntry>();
        if (tile == nullptr) {
            continue;
        }
        // A click travels from the button to OnSelectItem, then through this callback to
        // OnSelecteBike with the tile's rectangle.
        tile->Init(bike, [self](int bikeID, engine::RectTransform* rect) {
            if (GarageScene* screen = self.get()) {
                screen->OnSelecteBike(bikeID, rect);
            }
        });
        if (auto* button = copy.GetComponent<engine::Button>()) {
            const engine::Ref<BikeItemEntry> entry(tile);
            button->onClick.AddListener([entry] {
                if (BikeItemEntry* target = entry.get()) {
                    target->OnSelectItem();
                }
            });
        }
        itemsCache_[bike->id()] = tile;
        if (bike->id() == selected) {
            focus = copy.GetComponent<engine::RectTransform>();
        }
    }
    isInitialized = true;
    if (focus != nullptr) {
        // The new tiles have not been laid out yet; without a forced update the scroll target
        // would be worked out from stale positions.
        engine::Canvas::ForceUpdateCanvases();
        FocusOnThisItem(focus);
    }
}

void GarageScene::FocusOnThisItem(engine::RectTransform* tile) {
    if (tile == nullptr || !shopBikeScrollRect) {
        return;
    }
    // The task is held in a member so that the glide outlives this call; a later focus replaces
    // it.
    focus_ =
        ScrollViewFocusFunctions::FocusOnItemAsync(shopBikeScrollRect, tile, kFocusSpeed, true);
}

void GarageScene::OnSelecteBike(int bikeID, engine::RectTransform* tile) {
    // The profile changes before the notice goes out, because the listeners read the selection
    // from the profile and not from the notice.
    UserInfo::Instance().SetCurrentBike(bikeID);
    UISounds::PlaySound("bike_change");
    NotificationCenter::Instance().Post(NT::UpdateSelectedBike);
    FocusOnThisItem(tile);
}

void GarageScene::OnUpdateSelectedBike() {
    const int selected = UserInfo::Instance().selectedBikeID;
    if (selected == 0) {
        return;
    }
    // currentBike must match the selected id before CheckBuyButton runs: the price, claim type and
    // ad goal come from it, while ownership is looked up by id.
    currentBike = BikeRow(selected);
    CheckBuyButton();
}

void GarageScene::OnBuyShopProduct() {
    CheckBuyButton();
}

void GarageScene::ShowPurchasePrice() {
    if (engine::Text* price = buyPriceLabel.get(); price && currentBike) {
        price->SetText(Grouped(currentBike->Price));
    }
}

// Entry point of the button choice. An owned bike ends it here with the race button alone; any
// other bike goes on to CheckBikeSequence. Both the buy and the race button must be set, or
// nothing is changed.
void GarageScene::CheckBuyButton() {
    if (!buyButtonGO || !raceButtonGO) {
        return;
    }
    if (UserInfo::Instance().IsOwnedBike(UserInfo::Instance().selectedBikeID)) {
        Show(buyBundleButtonGO, false);
        Show(watchAdButtonGO, false);
        Show(buyButtonGO, false);
        Show(sequenceLockedButtonGO, false);
        Show(raceButtonGO, true);
        SetIdleTarget(raceButtonGO.get());
        return;
    }
    ShowPurchasePrice();
    Show(buyButtonGO, true);
    Show(raceButtonGO, false);
    CheckBikeSequence();
}

void GarageScene::CheckBikeSequence() {
    if (QuenloSDK::QN_Data::BikeUnlockSequence()) {
        const DataManager* data = DataManager::Instance();
        // With the switch on, a missing data manager counts as locked.
        const bool allowed =
            data != nullptr && data->CanUnlockBikeSequence(UserInfo::Instance().selectedBikeID);
        if (auto* button = buyButtonGO ? buyButtonGO->GetComponent<engine::Button>() : nullptr) {
            button->SetInteractable(allowed);
        }
        if (!allowed) {
            // The locked notice replaces every way of getting the bike, so the bundle and ad
            // checks are skipped.
            Show(buyButtonGO, false);
            Show(watchAdButtonGO, false);
            Show(buyBundleButtonGO, false);
            Show(sequenceLockedButtonGO, true);
            return;
        }
    }
    CheckBundleButton();
}

void GarageScene::CheckBundleButton() {
    Show(sequenceLockedButtonGO, false);
    // Without a row there is no claim type to judge, so the buttons stay as the callers set them.
    if (!currentBike) {
        return;
    }
    // A bundle bike is offered through the bundle alone, neither for cash nor for ads.
    if (currentBike->ClaimType == Data::Model::BikeClaimType::ShopBundle) {
        Show(watchAdButtonGO, false);
        Show(buyButtonGO, false);
        Show(buyBundleButtonGO, true);
        SetIdleTarget(buyBundleButtonGO.get());
        return;
    }
    if (auto* button = buyButtonGO ? buyButtonGO->GetComponent<engine::Button>() : nullptr) {
        // Undoes the disabling that CheckBikeSequence may have done for a bike viewed earlier.
        button->SetInteractable(true);
    }
    Show(buyBundleButtonGO, false);
    const bool ads = UpdateAdButton();
    Show(watchAdButtonGO, ads);
    Show(buyButtonGO, true);
    ShowPurchasePrice();
    // The ad offer, when there is one, takes the idle hint ahead of the cash offer.
    SetIdleTarget(ads ? watchAdButtonGO.get() : buyButtonGO.get());
}

// Refreshes the counter and tells whether the bike can be unlocked by ads; on true the caller
// shows the button. With one ad watched out of three the label reads "1/3". A goal of zero or less
// means the bike has no ad offer.
bool GarageScene::UpdateAdButton() {
    if (!watchAdButtonGO || !currentBike) {
        return false;
    }
    if (currentBike->AdNumToUnlock <= 0) {
        Show(watchAdButtonGO, false);
        return false;
    }
    const UserShopVehicleData& record =
        UserInfo::Instance().GetShopVehicleData(UserInfo::Instance().selectedBikeID);
    if (engine::Text* label = adNumLabel.get()) {
        label->SetText(std::to_string(record.AdsViewedCount) + "/" +
                       std::to_string(currentBike->AdNumToUnlock));
    }
    return true;
}

void GarageScene::SetIdleTarget(engine::GameObject* target) {
    idleTarget_ = target;
}

// Shared end of the cash and ad paths. Ownership and the current bike are both set before
// SaveProfile, so one save holds both, and the button check comes last to find the bike owned.
void GarageScene::UnlockBike(const Data::Model::Bike& bike) {
    UserInfo& profile = UserInfo::Instance();
    profile.UnlockBike(bike, true);
    profile.SetCurrentBike(bike.id());
    SaveProfile();
    CheckBuyButton();
    engine::Log::Info("Unlocked bike: " + bike.Name() + " (ID: " + std::to_string(bike.id()) + ")");
}

void GarageScene::BuyBike() {
    UserInfo& profile = UserInfo::Instance();
    const int selected = profile.selectedBikeID;
    const auto bike = BikeRow(selected);
    // Ownership is checked again at the click, so a bike already owned is not charged twice.
    if (profile.IsOwnedBike(selected) || !bike) {
        return;
    }
    // Cash equal to the price is enough. With 5000 cash and a price of 3000 the purchase leaves
    // 2000.
    if (profile.Cash() < bike->Price) {
        if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
            navigation->PopUp(ScenePath::NotEnoughCashPopup);
        }
        return;
    }
    // The cash is taken before UnlockBike saves, so payment and bike reach the file together.
    profile.SetCash(profile.Cash() - bike->Price);
    UnlockBike(*bike);
}

void GarageScene::WatchAdToUnlock() {
    UserInfo& profile = UserInfo::Instance();
    if (profile.IsOwnedBike(profile.selectedBikeID) || !currentBike) {
        return;
    }
    const engine::Ref<GarageScene> self(*this);
    // The id is fixed when the ad is requested, so the reward counts for that bike even if the
    // selection changes while the ad runs.
    const int bikeID = profile.selectedBikeID;
    GameService::Instance().ShowAdRewarded([self, bikeID](bool success) {
        if (GarageScene* screen = self.get()) {
            screen->OnAdWatched(bikeID, success);
        }
    });
}

void GarageScene::OnAdWatched(int bikeID, bool success) {
    const auto bike = BikeRow(bikeID);
    if (!success || !bike) {
        return;
    }
    // The record is a reference into the profile, so the increment below changes the profile
    // itself.
    UserShopVehicleData& record = UserInfo::Instance().GetShopVehicleData(bikeID);
    // With a goal of 3, the first two ads raise the count to 1 and 2, save and return; the third
    // makes it 3 and falls through to UnlockBike. A count already at the goal is not raised
    // further and unlocks at once.
    if (record.AdsViewedCount < bike->AdNumToUnlock) {
        record.AdsViewedCount += 1;
        // Partial progress is saved after each ad, not just at the unlock.
        SaveProfile();
        UpdateAdButton();
        if (record.AdsViewedCount < bike->AdNumToUnlock) {
            return;
        }
    }
    UnlockBike(*bike);
}

void GarageScene::OnBuyBundle() {
    if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
        navigation->PopUp(ScenePath::BeginnerBundlePopup);
    }
}

void GarageScene::OnModeSelection() {
    AddScreen(ScenePath::ModeSelectionScene);
}

void GarageScene::OnUpgrade() {
    AddScreen(ScenePath::UpgradeScene);
}

void GarageScene::OnCustomize() {
    AddScreen(ScenePath::CustomizeScene);
}

void GarageScene::OnRacer() {
    AddScreen(ScenePath::RacerScene);
}

// The base class remaps its own references first. The tile cache, idle target and focus task are
// left out, being filled while the screen runs.
void GarageScene::RemapReferences(const engine::ObjectRemap& remap) {
    ZebController::RemapReferences(remap);
    upbarParent = remap.Remap(upbarParent);
    shopBikeScrollRect = remap.Remap(shopBikeScrollRect);
    raceButtonGO = remap.Remap(raceButtonGO);
    buyButtonGO = remap.Remap(buyButtonGO);
    buyBundleButtonGO = remap.Remap(buyBundleButtonGO);
    buyPriceLabel = remap.Remap(buyPriceLabel);
    sequenceLockedButtonGO = remap.Remap(sequenceLockedButtonGO);
    watchAdButtonGO = remap.Remap(watchAdButtonGO);
    adNumLabel = remap.Remap(adNumLabel);
    listBikeParent = remap.Remap(listBikeParent);
}
