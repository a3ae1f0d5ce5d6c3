#pragma once
// One line of the reward popup: the item's icon on its rarity background, its kind and, for more
// than one, the amount.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/Model/RewardItem.h"

class RewardItemView : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> rarityBackground;
    engine::Ref<engine::Text> rewardAmountLabel;
    engine::Ref<engine::Text> typeLabel;

    void Init(const Data::Model::RewardItem& item);
    void ReloadUI();
    void OnEnable() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    const Data::Model::RewardItem* item() const { return _hasItem ? &_item : nullptr; }

private:
    Data::Model::RewardItem _item;
    bool _hasItem = false;
};
