#pragma once
// One tab of the rider screen: the list of every rider part of one type (helmets or suits),
// rebuilt each time the tab shows, focused on the part the rider wears.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/ScrollRect.h"
#include "game/Data/Model/RiderPart.h"
#include "game/Data/Model/RiderType.h"
#include "game/Scenes/RacerScene/RiderPartItem.h"
#include "game/Scripts/Common/IUITabContentDelegate.h"
#include "game/Scripts/Common/NotificationData.h"

class RiderPartEntry : public engine::Behaviour, public GameSDK::UI::IUITabContentDelegate {
public:
    Data::Model::RiderType partType = Data::Model::RiderType::Helmet;
    // The watch-ad button the idle hint falls back on (the screen's).
    engine::Ref<engine::GameObject> watchAdBtn;

    Data::Model::RiderType PartType() const { return partType; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    void InitList();
    void FocusOnThisItem(engine::RectTransform* tile);
    void CheckRecommendUI(const Data::Model::RiderPart* part);
    bool HandleRecommendPart(const Data::Model::RiderPart& part, bool checkOwned);
    void OnSelectPart(int partId, engine::RectTransform* tile);
    void OnUnlockRiderPart(const NotificationData& data);

    const std::vector<std::shared_ptr<const Data::Model::RiderPart>>& parts() const {
        return parts_;
    }
    const std::map<int, engine::Ref<RiderPartItem>>& partItemsCache() const {
        return partItemsCache_;
    }
    engine::GameObject* recommendTarget() const { return recommendTarget_.get(); }

private:
    void PointHint(engine::GameObject* target);

    std::vector<std::shared_ptr<const Data::Model::RiderPart>> parts_;
    engine::Ref<engine::ScrollRect> scrollRect_;
    std::map<int, engine::Ref<RiderPartItem>> partItemsCache_;
    engine::Ref<engine::GameObject> recommendTarget_;
    engine::Task<> focusTask_;
};
