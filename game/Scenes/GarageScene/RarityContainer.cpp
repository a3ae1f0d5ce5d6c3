/*
 * Colours a row of images by index against a rarity level, repainting only when the level differs
 * from the stored one.
 */
#include "game/Scenes/GarageScene/RarityContainer.h"

#include "engine/core/Instantiate.h"

void RarityContainer::SetRarity(const Data::Model::Rarity& row) {
    if (row.Level == rarity) {
        return;
    }
    rarity = row.Level;
    for (std::size_t i = 0; i < rarityList.size(); ++i) {
        if (engine::Image* pip = rarityList[i].get()) {
            // Level 2 lights indices 0 and 1.
            pip->SetColor(static_cast<int>(i) < rarity ? activeColor : inactiveColor);
        }
    }
}

void RarityContainer::RemapReferences(const engine::ObjectRemap& remap) {
    for (auto& pip : rarityList) {
        pip = remap.Remap(pip);
    }
}
