/*
 * Keeps a working bike id and the skin on view, and derives the tiles, the buttons and the hint
 * from them. Enabling copies the current bike into both the profile's selection and the working
 * id, then posts a bike update that its own handler answers by rebuilding the list. A tap on a
 * tile changes the skin on view, and ReloadUI then either equips it or offers it for sale. Both
 * ways of buying unlock the skin on the bike record and run ReloadUI again, so the new skin is
 * equipped by the same path as a tap.
 */
#include "game/Scenes/CustomizeScene/CustomizeScene.h"

#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Resources.h"
#include "engine/math/Random.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/QuenloSDK/Scripts/QN_Data.h"
#include "game/Scenes/UpgradeScene/GarageStageLink.h"
#include "game/Scripts/Common/Constants.h"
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

namespace {

using Center = NotificationCenter;

// Gives null both when there is no data manager and when the lookup finds no row, so callers test
// the result before using it.
std::shared_ptr<const Data::Model::BikeSkin> SkinRow(int id) {
    const DataManager* data = DataManager::Instance();
    return data ? data->GetItemById<Data::Model::BikeSkin>(id) : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.get()) {
        target->SetActive(shown);
    }
}

}  // namespace

// Looks the record up afresh on each call instead of keeping a pointer. Id 0 means no bike has
// been chosen yet; callers must handle null.
UserBikeData* CustomizeScene::userBikeData() const {
    return userBikeID_ == 0 ? nullptr : UserInfo::Instance().GetBikeById(userBikeID_);
}

void CustomizeScene::Awake() {
    ZebController::Awake();
    if (!GameSDK::Singleton::PersistentSingleton<DataPersistenceManager>::HasInstance()) {
        return;
    }
    // The flag keeps a second Awake from adding the listener twice, which would run OnTabChanged
    // twice for one tab change.
    if (GameSDK::UI::UITabController* tabs = tabControler.get(); tabs && !tabListening_) {
        tabListening_ = true;
        const engine::Ref<CustomizeScene> self(this);
        tabs->OnTabChanged.AddListener([self](GameSDK::UI::IUITabContentDelegate* view) {
            if (self) {
                self->OnTabChanged(view);
            }
        });
    }
    UserInfo& profile = UserInfo::Instance();
    profile.selectedBikeID = profile.currentBikeID;
    userBikeID_ = profile.currentBikeID;
    ReloadUI();
}

void CustomizeScene::OnEnable() {
    ZebController::OnEnable();
    // Cleared before the tabs reload, so that the first tab change after enabling is taken as
    // set-up and plays no click sound.
    isInitialized_ = false;
    // The first enable only sets the flag; the tabs are reloaded from the second enable onwards.
    if (firstLoadTab_) {
        if (GameSDK::UI::UITabController* tabs = tabControler.get()) {
            tabs->ReloadData();
        }
    } else {
        firstLoadTab_ = true;
    }
    UserInfo& profile = UserInfo::Instance();
    profile.selectedBikeID = profile.currentBikeID;
    userBikeID_ = profile.currentBikeID;
    Center& bus = Center::Instance();
    // The handler must be added before the post below, because OnEnable does not call InitSkinList
    // itself: the list is built by this screen answering its own message.
    bus.Add(NT::UpdateSelectedBike,
            Center::UpdateDelegator::Of(*this, &CustomizeScene::OnUpdateSelectedBike));
    GarageStageLink::SetupSkinCamera();
    // ReloadUI does nothing without a skin on view, so the equipped skin is put there first. With
    // no bike record the previous skin stays.
    if (const UserBikeData* record = userBikeData()) {
        currentSelectedSkin_ = SkinRow(record->SelectedSkinID);
    }
    bus.Post(NT::UpdateSelectedBike);
    ReloadUI();
    bus.Add(NT::OnUnlockSkin, Center::Delegator::Of(*this, &CustomizeScene::OnUnlockSkin));
    GarageStageLink::PostOnlyBike();
}

// Removes the same two handlers that OnEnable adds, so repeated enabling does not pile up
// subscriptions and a hidden screen does not rebuild its list.
void CustomizeScene::OnDisable() {
    ZebController::OnDisable();
    Center& bus = Center::Instance();
    bus.Remove(NT::UpdateSelectedBike,
               Center::UpdateDelegator::Of(*this, &CustomizeScene::OnUpdateSelectedBike));
    bus.Remove(NT::OnUnlockSkin, Center::Delegator::Of(*this, &CustomizeScene::OnUnlockSkin));
}

void CustomizeScene::OnAnimEnded() {
    ZebController::OnAnimEnded();
    if (UpBarParent* bar = upbarParent.get()) {
        bar->Init("Skin");
    }
}

// Covers the references set when the scene is laid out. A new field of that kind needs a line here
// too; the tile cache and the hint target are filled at run time instead.
void CustomizeScene::RemapReferences(const engine::ObjectRemap& remap) {
    ZebController::RemapReferences(remap);
    upbarParent = remap.Remap(upbarParent);
    skinScrollRect = remap.Remap(skinScrollRect);
    buyButton = remap.Remap(buyButton);
    watchAdBtn = remap.Remap(watchAdBtn);
    priceLabel = remap.Remap(priceLabel);
    tabControler = remap.Remap(tabControler);
}

// A selection of 0 is ignored, which leaves the old bike and its list in place.
void CustomizeScene::OnUpdateSelectedBike() {
    const int selected = UserInfo::Instance().selectedBikeID;
    if (selected == 0) {
        return;
    }
    userBikeID_ = selected;
    InitSkinList();
}

// Rebuilds the list from nothing. Rows come from the profile's selected bike while tiles and
// ownership use userBikeID_, so the two must agree before the call, as OnUpdateSelectedBike
// ensures. If the template or the content is missing, skins_ is still filled but no tiles are
// made.
void CustomizeScene::InitSkinList() {
    engine::ScrollRect* list = skinScrollRect.get();
    engine::RectTransform* content = list ? list->content() : nullptr;
    if (content != nullptr) {
        GlobalFunction::DestroyAllChild(content->transform(), true);
    }
    // The old tiles are gone: a cache that kept them would hand out destroyed tiles.
    itemsCache_.clear();
    const DataManager* data = DataManager::Instance();
    skins_ = data ? data->GetBikeSkins(UserInfo::Instance().selectedBikeID)
                  : std::vector<std::shared_ptr<const Data::Model::BikeSkin>>{};
    const engine::GameObject* tileTemplate =
        engine::Resources::LoadTemplate(SkinItem::kTemplatePath);
    const UserBikeData* record = userBikeData();
    SkinItem* equipped = nullptr;
    const engine::Ref<CustomizeScene> self(this);
    for (const auto& skin : skins_) {
        if (!skin || tileTemplate == nullptr || content == nullptr) {
            continue;
        }
        engine::InstantiateOptions options;
        options.parent = &content->transform();
        options.worldPositionStays = false;
        auto* tile = engine::Instantiate(*tileTemplate, options).GetComponent<SkinItem>();
        if (tile == nullptr) {
            continue;
        }
        // The tile's callback holds a Ref and tests it, so a tap does not go through a bare
        // pointer to this screen.
        tile->Init(skin, userBikeID_, [self](int id, engine::RectTransform* rect) {
            if (self) {
                self->OnSelectSkin(id, rect);
            }
        });
        itemsCache_[skin->id()] = tile;
        if (record != nullptr && skin->id() == record->SelectedSkinID) {
            equipped = tile;
        }
    }
    // Runs after the loop because the hint may point at any tile, and the cache is complete only
    // now. If the equipped skin has no tile, neither the scroll position nor the hint changes.
    if (equipped != nullptr) {
        FocusOnThisItem(equipped->GetComponent<engine::RectTransform>());
        CheckRecommendUI(equipped->data()->id());
    }
}

void CustomizeScene::FocusOnThisItem(engine::RectTransform* tile) {
    if (tile == nullptr || !skinScrollRect) {
        return;
    }
    // The task is held in a member so that it outlives this call; a later focus replaces the one
    // held.
    focusTask_ = ScrollViewFocusFunctions::FocusOnItemAsync(skinScrollRect, tile, 2.0f, true);
}

// Brings the equipped skin, price and buttons in line with the skin on view. It is not a pure
// redraw: it writes SelectedSkinID when that skin is owned. Without a bike record the skin counts
// as not owned, so the price and the buy button appear.
void CustomizeScene::ReloadUI() {
    const Data::Model::BikeSkin* skin = currentSelectedSkin_.get();
    if (skin == nullptr) {
        return;
    }
    UserBikeData* record = userBikeData();
    const bool owned = record != nullptr && record->IsOwnedSkin(skin->id());
    if (owned) {
        // Viewing an owned skin equips it.
        record->SelectedSkinID = skin->id();
        CheckRecommendUI(skin->id());
    } else if (engine::Text* label = priceLabel.get()) {
        label->SetText(engine::FormatNumber(skin->Price));
    }
    Show(buyButton, !owned);
    // The ad button needs both conditions: an owned skin hides it whatever the remote switch says.
    Show(watchAdBtn, !owned && QuenloSDK::QN_Data::AdsUnlockCostume());
}

// ReloadUI comes first, so an owned skin is already equipped when the tiles hear the message. The
// hint is checked again here because ReloadUI does so only for owned skins.
void CustomizeScene::OnSelectSkin(int skinId, engine::RectTransform* tile) {
    currentSelectedSkin_ = SkinRow(skinId);
    UISounds::PlaySound(Constants::BikeChangeSound);
    ReloadUI();
    FocusOnThisItem(tile);
    CheckRecommendUI(skinId);
    Center::Instance().Post(NT::OnSelectSkin, NotificationData{{"skinID", skinId}});
}

void CustomizeScene::OnTabChanged(GameSDK::UI::IUITabContentDelegate* /*view*/) {
    if (isInitialized_) {
        UISounds::PlayButtonClick();
    } else {
        isInitialized_ = true;
    }
    // A tab change drops a skin that was merely being viewed and goes back to the equipped one.
    // Without a record the message carries skin id 0.
    const UserBikeData* record = userBikeData();
    if (record != nullptr) {
        currentSelectedSkin_ = SkinRow(record->SelectedSkinID);
        CheckRecommendUI(record->SelectedSkinID);
    }
    ReloadUI();
    Center::Instance().Post(NT::OnSelectSkin,
                            NotificationData{{"skinID", record ? record->SelectedSkinID : 0}});
}

void CustomizeScene::OnBuySkin() {
    const Data::Model::BikeSkin* skin = currentSelectedSkin_.get();
    UserBikeData* record = userBikeData();
    // Refusing an owned skin here keeps a repeated tap from charging twice.
    if (skin == nullptr || record == nullptr || record->IsOwnedSkin(skin->id())) {
        return;
    }
    UserInfo& profile = UserInfo::Instance();
    // Having exactly the price is enough: with 500 cash and a price of 500 the purchase goes
    // through and leaves 0. With 499 the popup opens and nothing is changed.
    if (profile.Cash() < skin->Price) {
        if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
            navigation->PopUp(ScenePath::NotEnoughCashPopup);
        }
        return;
    }
    profile.SetCash(profile.Cash() - skin->Price);
    record->UnlockSkin(*skin, true);
    ReloadUI();
}

void CustomizeScene::OnAdsBuy() {
    // Skin and bike id are copied now because the ad ends later, when the player may be viewing
    // something else. The reward goes to the pair chosen at the tap, even if this screen is gone
    // by then; only the redraw depends on the screen.
    const auto skin = currentSelectedSkin_;
    if (!skin) {
        return;
    }
    const engine::Ref<CustomizeScene> self(this);
    const int bikeId = userBikeID_;
    GameService::Instance().ShowAdRewarded([self, skin, bikeId](bool success) {
        if (!success) {
            return;
        }
        if (UserBikeData* record = UserInfo::Instance().GetBikeById(bikeId)) {
            record->UnlockSkin(*skin, true);
        }
        if (self) {
            self->ReloadUI();
        }
    });
}

void CustomizeScene::OnUnlockSkin(const NotificationData& data) {
    // A skin without a tile in the present list, such as one of another bike, does not move the
    // hint.
    if (data.Has("skinID") && itemsCache_.contains(data.GetInt("skinID"))) {
        CheckRecommendUI(data.GetInt("skinID"));
    }
}

void CustomizeScene::PointHint(engine::GameObject* target) {
    recommendTarget_ = target;
}

// Chooses where the hint points. A skin not owned sends it to the ad button. An owned one sends it
// to another skin still to be unlocked or, when none is left, to a random owned one.
void CustomizeScene::CheckRecommendUI(int skinId) {
    const UserBikeData* record = userBikeData();
    if (record == nullptr || !record->IsOwnedSkin(skinId)) {
        PointHint(watchAdBtn.get());
        return;
    }
    engine::Log::Info("Chekc 1 true");
    if (!HandleRecommendPart(skinId, true)) {
        engine::Log::Info("Chekc 2 false");
        HandleRecommendPart(skinId, false);
    }
}

// With checkOwned true it takes the first listed skin, other than skinId, that is not owned. For
// skins 1, 2 and 3 with 1 and 2 owned, viewing 1 points at 3. With false it picks among the owned
// skins, and skinId itself can come up. True means a skin was found; its tile may still be
// missing, which leaves the hint empty.
bool CustomizeScene::HandleRecommendPart(int skinId, bool checkOwned) {
    const UserBikeData* record = userBikeData();
    const auto tileOf = [this](int id) -> engine::GameObject* {
        const auto found = itemsCache_.find(id);
        return found != itemsCache_.end() && found->second ? &found->second->gameObject() : nullptr;
    };
    if (checkOwned) {
        for (const auto& skin : skins_) {
            if (skin && skin->id() != skinId && !(record && record->IsOwnedSkin(skin->id()))) {
                PointHint(tileOf(skin->id()));
                return true;
            }
        }
        return false;
    }
    std::vector<int> owned;
    for (const auto& skin : skins_) {
        if (skin && record && record->IsOwnedSkin(skin->id())) {
            owned.push_back(skin->id());
        }
    }
    if (owned.empty()) {
        return false;
    }
    const int pick = engine::Random::Shared().Range(0, static_cast<int>(owned.size()));
    PointHint(tileOf(owned[static_cast<std::size_t>(pick)]));
    return true;
}
