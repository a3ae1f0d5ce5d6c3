#pragma once
// One day cell of the daily-reward calendar: locked, claimable ("TODAY", pulsing) or received;
// its claim grants the row, its claim-twice grants the cash doubled after a rewarded ad. A
// second tap while a claim runs is ignored.
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "game/Data/Model/DailyReward.h"
#include "game/Scripts/Common/UIButton.h"

class DailyItem final : public engine::Behaviour {
public:
    engine::Ref<engine::Text> titleLb;
    engine::Ref<engine::Text> descLb;
    engine::Ref<engine::Text> rarityLb;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::GameObject> receivedObj;
    engine::Ref<engine::GameObject> claimObj;
    engine::Ref<engine::GameObject> completedObj;
    engine::Ref<engine::GameObject> iconCash;
    engine::Ref<engine::Transform> animObj;
    engine::Ref<UIButton> claimButton;
    engine::Ref<UIButton> x2Button;
    // Called when the doubled claim's ad fails; nothing sets it.
    std::function<void()> onFail;

    void SetData(std::shared_ptr<const Data::Model::DailyReward> row);
    const Data::Model::DailyReward* data() const { return _data.get(); }
    void ReloadUI();
    void OnClaim();
    void OnX2Claim();
    void OnCompleted(bool isDouble);

    void Awake() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    bool _blockClink = false;
    std::shared_ptr<const Data::Model::DailyReward> _data;
    engine::Tween _pulse;
};
