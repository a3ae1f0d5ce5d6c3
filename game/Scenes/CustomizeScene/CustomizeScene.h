#pragma once
// "CustomizeScene": the current bike's skins. Every skin of the bike is listed; viewing one
// shows it on the garage stage's bike, viewing an owned one equips it at once, and a skin not
// owned is sold for its cash price or, when the remote switch allows, for one rewarded ad.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/Data/Model/BikeSkin.h"
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"
#include "game/Scenes/CustomizeScene/SkinItem.h"
#include "game/Scenes/TopScene/UpBarParent.h"
#include "game/Scripts/Common/IUITabContentDelegate.h"
#include "game/Scripts/Common/NotificationData.h"
#include "game/Scripts/Common/UITabController.h"
#include "game/Scripts/User/UserBikeData.h"

class CustomizeScene : public ZebController {
public:
    engine::Ref<UpBarParent> upbarParent;
    engine::Ref<engine::ScrollRect> skinScrollRect;
    engine::Ref<engine::GameObject> buyButton;
    engine::Ref<engine::GameObject> watchAdBtn;
    engine::Ref<engine::Text> priceLabel;
    engine::Ref<GameSDK::UI::UITabController> tabControler;  // may be absent

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimEnded() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    void ReloadUI();
    void InitSkinList();
    void FocusOnThisItem(engine::RectTransform* tile);
    void CheckRecommendUI(int skinId);
    bool HandleRecommendPart(int skinId, bool checkOwned);
    void OnSelectSkin(int skinId, engine::RectTransform* tile);
    void OnUpdateSelectedBike();
    void OnUnlockSkin(const NotificationData& data);
    void OnTabChanged(GameSDK::UI::IUITabContentDelegate* view);
    void OnBuySkin();
    void OnAdsBuy();

    const Data::Model::BikeSkin* currentSelectedSkin() const { return currentSelectedSkin_.get(); }
    const std::vector<std::shared_ptr<const Data::Model::BikeSkin>>& skins() const {
        return skins_;
    }
    // The tile of each listed skin; only tiles of the list now shown.
    const std::map<int, engine::Ref<SkinItem>>& itemsCache() const { return itemsCache_; }
    // The tile the idle hint was last sent to (none when it points at the ad button).
    engine::GameObject* recommendTarget() const { return recommendTarget_.get(); }
    UserBikeData* userBikeData() const;

    static void RegisterScene();

private:
    void SetSkin(int skinId);
    void PointHint(engine::GameObject* target);

    int userBikeID_ = 0;
    std::shared_ptr<const Data::Model::BikeSkin> currentSelectedSkin_;
    bool firstLoadTab_ = false;
    bool isInitialized_ = false;
    bool tabListening_ = false;
    std::vector<std::shared_ptr<const Data::Model::BikeSkin>> skins_;
    std::map<int, engine::Ref<SkinItem>> itemsCache_;
    engine::Ref<engine::GameObject> recommendTarget_;
    engine::Task<> focusTask_;
};
