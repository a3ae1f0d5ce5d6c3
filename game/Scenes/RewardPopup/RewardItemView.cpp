/*
 * Draws one reward line from its own copy of an item. Init stores the copy and draws it, and
 * enabling the object draws it again, so the sprites and texts follow what the data manager
 * returns at that moment.
 */
#include "game/Scenes/RewardPopup/RewardItemView.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/NumberFormat.h"
#include "game/Scripts/Manager/DataManager.h"

void RewardItemView::Init(const Data::Model::RewardItem& item) {
    _item = item;
    _hasItem = true;
    ReloadUI();
}

void RewardItemView::OnEnable() {
    ReloadUI();
}

void RewardItemView::ReloadUI() {
    // An enable can come before Init, as when a new line is switched on; with no item yet, the
    // widgets stay as they are.
    if (!_hasItem) {
        return;
    }
    if (const DataManager* data = DataManager::Instance()) {
        if (engine::Image* image = icon.get()) {
            image->SetSprite(data->GetRewardIcon(_item));
        }
        if (engine::Image* image = rarityBackground.get()) {
            image->SetSprite(data->GetRewardRarityBackground(_item));
        }
        if (engine::Text* text = typeLabel.get()) {
            text->SetText(data->GetRewardTypeText(_item));
        }
    }
    if (engine::Text* text = rewardAmountLabel.get()) {
        // A quantity of 1 hides the label; 5 shows "+5". This part works without a data manager,
        // unlike the three widgets above.
        const bool many = _item.Quantity > 1;
        text->gameObject().SetActive(many);
        if (many) {
            text->SetText("+" + engine::FormatNumber(static_cast<std::int64_t>(_item.Quantity)));
        }
    }
}

void RewardItemView::RemapReferences(const engine::ObjectRemap& remap) {
    engine::Behaviour::RemapReferences(remap);
    icon = remap.Remap(icon);
    rarityBackground = remap.Remap(rarityBackground);
    rewardAmountLabel = remap.Remap(rewardAmountLabel);
    typeLabel = remap.Remap(typeLabel);
}
