#pragma once
// "GarageScene": every bike in display order; choosing an owned bike makes it the current one,
// a bike not owned can be bought for cash, unlocked by a number of rewarded ads (the count kept
// in the profile across restarts) or, for a bundle bike, through the beginner bundle; with the
// remote sequence switch on, a bike waits until the one before it is fully upgraded. From here
// the player goes on to the upgrade, skin, rider gear and mode selection screens. Behind it the
// garage stage shows the bike on view, body only, from the Garage camera.
#include <map>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/Data/Model/Bike.h"
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"
#include "game/Scenes/GarageScene/BikeItemEntry.h"

class UpBarParent;

class GarageScene final : public ZebController {
public:
    engine::Ref<UpBarParent> upbarParent;
    engine::Ref<engine::ScrollRect> shopBikeScrollRect;
    engine::Ref<engine::GameObject> raceButtonGO;
    engine::Ref<engine::GameObject> buyButtonGO;
    engine::Ref<engine::GameObject> buyBundleButtonGO;
    engine::Ref<engine::Text> buyPriceLabel;
    engine::Ref<engine::GameObject> sequenceLockedButtonGO;
    engine::Ref<engine::GameObject> watchAdButtonGO;
    engine::Ref<engine::Text> adNumLabel;
    engine::Ref<engine::Transform> listBikeParent;
    bool isInitialized = false;
    std::shared_ptr<const Data::Model::Bike> currentBike;

    // The tile of each listed bike; emptied whenever the list is rebuilt, so it never holds a
    // tile of an earlier list.
    const std::map<int, engine::Ref<BikeItemEntry>>& itemsCache() const { return itemsCache_; }
    // What the idle hint points at.
    engine::GameObject* idleTarget() const { return idleTarget_.get(); }

    void InitList();
    void FocusOnThisItem(engine::RectTransform* tile);
    void OnSelecteBike(int bikeID, engine::RectTransform* tile);
    void OnUpdateSelectedBike();
    void OnBuyShopProduct();
    void CheckBuyButton();
    void CheckBikeSequence();
    void CheckBundleButton();
    bool UpdateAdButton();
    void SetIdleTarget(engine::GameObject* target);
    void UnlockBike(const Data::Model::Bike& bike);
    // A rewarded ad asked for the bike came back: one more ad counted, and the bike unlocked
    // once enough were watched. A failed or skipped ad changes nothing.
    void OnAdWatched(int bikeID, bool success);

    // Buttons.
    void BuyBike();
    void WatchAdToUnlock();
    void OnBuyBundle();
    void OnModeSelection();
    void OnUpgrade();
    void OnCustomize();
    void OnRacer();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimEnded() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // Builds the screen's scene and the tile template, and registers both.
    static void BuildScene();
    static void RegisterScene();

private:
    void ShowPurchasePrice();

    std::map<int, engine::Ref<BikeItemEntry>> itemsCache_;
    engine::Ref<engine::GameObject> idleTarget_;
    engine::Task<> focus_;
};
