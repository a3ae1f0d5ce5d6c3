/*
 * Runs the rider's gear screen around one piece of state, the part on view. A tab change or an
 * OnSelectRiderPart notification replaces that part, and ReloadUI then redraws the price and
 * buttons from it and from the profile's ownership. Both ways to get a part, cash and rewarded ad,
 * unlock it in UserInfo, redraw, and post OnUnlockRiderPart so that the lists and tiles can
 * follow. The selection subscription lasts from OnEnable to OnDisable.
 */
#include "game/Scenes/RacerScene/RacerScene.h"

#include <string>

#include "engine/core/Instantiate.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/QuenloSDK/Scripts/QN_Data.h"
#include "game/Scenes/RacerScene/RiderPartEntry.h"
#include "game/Scenes/UpgradeScene/GarageStageLink.h"
#include "game/Scripts/Common/Constants.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Common/UISounds.h"
#include "game/Scripts/Core/GameService.h"
#include "game/Scripts/DataPersistence/DataPersistenceManager.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/Manager/GameServiceLink.h"
#include "game/Scripts/User/UserInfo.h"

namespace {

using Center = NotificationCenter;
using Data::Model::RiderPart;
using Data::Model::RiderType;

// Gives null when there is no DataManager as well, so callers must test the row before they use
// it.
std::shared_ptr<const RiderPart> PartRow(int id) {
    const DataManager* data = DataManager::Instance();
    return data ? data->GetItemById<RiderPart>(id) : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.get()) {
        target->SetActive(shown);
    }
}

}  // namespace

void RacerScene::Awake() {
    ZebController::Awake();
    if (!GameSDK::Singleton::PersistentSingleton<DataPersistenceManager>::HasInstance()) {
        return;
    }
    if (GameSDK::UI::UITabController* tabs = tabControler.get(); tabs && !tabListening_) {
        // The flag keeps a repeated Awake from adding a second listener, which would run
        // OnTabChanged twice for one change.
        tabListening_ = true;
        const engine::Ref<RacerScene> self(this);
        tabs->OnTabChanged.AddListener([self](GameSDK::UI::IUITabContentDelegate* view) {
            if (self) {
                self->OnTabChanged(view);
            }
        });
    }
    UserInfo& profile = UserInfo::Instance();
    profile.selectedBikeID = profile.currentBikeID;
    ReloadUI();
}

void RacerScene::OnEnable() {
    ZebController::OnEnable();
    // Cleared on each showing so that the first tab change that follows makes no click sound;
    // OnTabChanged sets it again and later changes do click.
    isInitialized_ = false;
    // The first enable only sets the flag: the scene's builder switches the tab bar on after this
    // controller. From the second enable on, the tabs are reloaded here.
    if (firstLoadTab_) {
        if (GameSDK::UI::UITabController* tabs = tabControler.get()) {
            tabs->ReloadData();
        }
    } else {
        firstLoadTab_ = true;
    }
    UserInfo& profile = UserInfo::Instance();
    profile.selectedBikeID = profile.currentBikeID;
    currentRiderPart_ = PartRow(profile.GetSelectedRiderPart(RiderType::Helmet));
    GarageStageLink::SetupRacerCamera();
    Center& bus = Center::Instance();
    bus.Post(NT::UpdateSelectedBike);
    bus.Add(NT::OnSelectRiderPart, Center::Delegator::Of(*this, &RacerScene::OnSelectRiderPart));
    ReloadUI();
    GarageStageLink::PostOnlyRider();
}

void RacerScene::OnDisable() {
    ZebController::OnDisable();
    Center::Instance().Remove(NT::OnSelectRiderPart,
                              Center::Delegator::Of(*this, &RacerScene::OnSelectRiderPart));
}

void RacerScene::OnAnimEnded() {
    ZebController::OnAnimEnded();
    if (UpBarParent* bar = upbarParent.get()) {
        bar->Init("Racer");
    }
}

void RacerScene::RemapReferences(const engine::ObjectRemap& remap) {
    ZebController::RemapReferences(remap);
    upbarParent = remap.Remap(upbarParent);
    buyButton = remap.Remap(buyButton);
    watchAdBtn = remap.Remap(watchAdBtn);
    priceLabel = remap.Remap(priceLabel);
    tabControler = remap.Remap(tabControler);
}

void RacerScene::ReloadUI() {
    const RiderPart* part = currentRiderPart_.get();
    // With no part on view the buttons and price keep whatever they last showed.
    if (part == nullptr) {
        return;
    }
    const bool owned = UserInfo::Instance().IsOwnedRiderPart(part->id());
    Show(buyButton, !owned);
    if (owned) {
        Show(watchAdBtn, false);
    } else {
        Show(watchAdBtn, QuenloSDK::QN_Data::AdsUnlockCostume());
    }
    // Plain digits on this screen, without group separators.
    if (engine::Text* label = priceLabel.get()) {
        label->SetText(std::to_string(part->Price));
    }
}

void RacerScene::OnSelectRiderPart(const NotificationData& data) {
    if (!data.Has("partID")) {
        return;
    }
    currentRiderPart_ = PartRow(data.GetInt("partID"));
    // A notification without a type counts as a helmet.
    const RiderType type = data.Has("type") ? data.GetEnum<RiderType>("type") : RiderType::Helmet;
    // The result of SetSelectedRiderPart decides only the sound. When it is false the part still
    // stays on view, and ReloadUI offers it for sale if it is not owned.
    if (const RiderPart* part = currentRiderPart_.get();
        part != nullptr && UserInfo::Instance().SetSelectedRiderPart(part->id(), type, true)) {
        UISounds::PlaySound(part->Type == RiderType::Suit ? Constants::SuitChangeSound
                                                          : Constants::HelmetChangeSound);
    }
    ReloadUI();
}

void RacerScene::OnTabChanged(GameSDK::UI::IUITabContentDelegate* view) {
    if (isInitialized_) {
        UISounds::PlayButtonClick();
    } else {
        isInitialized_ = true;
    }
    if (view == nullptr) {
        return;
    }
    // The list's type picks which selection is read from the profile, so coming back to a tab
    // shows the selected part and not the one last looked at there.
    if (const auto* entry = dynamic_cast<const RiderPartEntry*>(view)) {
        currentRiderPart_ = PartRow(UserInfo::Instance().GetSelectedRiderPart(entry->PartType()));
        Center::Instance().Post(NT::UpdateSelectedBike);
    }
    ReloadUI();
}

void RacerScene::OnBuyRiderPart() {
    // The copied pointer keeps the same row through the whole purchase, even if a listener puts
    // another part on view meanwhile.
    const auto part = currentRiderPart_;
    UserInfo& profile = UserInfo::Instance();
    if (!part || profile.IsOwnedRiderPart(part->id())) {
        return;
    }
    // Cash equal to the price is enough: with a price of 500, 500 buys the part and leaves 0,
    // while 499 opens the popup and changes nothing.
    if (profile.Cash() < part->Price) {
        if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
            navigation->PopUp(ScenePath::NotEnoughCashPopup);
        }
        return;
    }
    profile.SetCash(profile.Cash() - part->Price);
    profile.UnlockRiderPart(*part, true);
    ReloadUI();
    // Posted last because the tiles and lists that hear it read ownership from the profile, which
    // must already hold the part.
    Center::Instance().Post(NT::OnUnlockRiderPart, NotificationData{{"partID", part->id()}});
}

void RacerScene::OnAdsBuy() {
    const auto part = currentRiderPart_;
    if (!part) {
        return;
    }
    const engine::Ref<RacerScene> self(this);
    // The answer can come after the player has moved on. The captured part is the one that was on
    // view at the tap, so that one is unlocked whatever is on view now, and only the redraw
    // depends on the screen still existing.
    GameService::Instance().ShowAdRewarded([self, part](bool success) {
        if (!success) {
            return;
        }
        UserInfo::Instance().UnlockRiderPart(*part, true);
        if (self) {
            self->ReloadUI();
        }
        Center::Instance().Post(NT::OnUnlockRiderPart, NotificationData{{"partID", part->id()}});
        GameServiceLink::SendMetric("ads_reward_unlock_costume");
    });
}
