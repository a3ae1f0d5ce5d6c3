#pragma once
// "RacerScene": the rider's gear, helmets and suits on two tabs. Viewing a part shows it on the
// garage stage's rider; viewing an owned one equips it at once; a part not owned is sold for
// its cash price or, when the remote switch allows, for one rewarded ad. The gear is the
// rider's, the same whatever bike is current.
#include <memory>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/Data/Model/RiderPart.h"
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"
#include "game/Scenes/TopScene/UpBarParent.h"
#include "game/Scripts/Common/IUITabContentDelegate.h"
#include "game/Scripts/Common/NotificationData.h"
#include "game/Scripts/Common/UITabController.h"

class RacerScene : public ZebController {
public:
    engine::Ref<UpBarParent> upbarParent;
    engine::Ref<engine::GameObject> buyButton;
    engine::Ref<engine::GameObject> watchAdBtn;
    engine::Ref<engine::Text> priceLabel;
    engine::Ref<GameSDK::UI::UITabController> tabControler;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimEnded() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    void ReloadUI();
    void OnSelectRiderPart(const NotificationData& data);
    void OnTabChanged(GameSDK::UI::IUITabContentDelegate* view);
    void OnBuyRiderPart();
    void OnAdsBuy();

    const Data::Model::RiderPart* currentRiderPart() const { return currentRiderPart_.get(); }

    static void RegisterScene();

private:
    std::shared_ptr<const Data::Model::RiderPart> currentRiderPart_;
    bool firstLoadTab_ = false;
    bool isInitialized_ = false;
    bool tabListening_ = false;
};
