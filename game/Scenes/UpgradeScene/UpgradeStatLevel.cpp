/*
 * Stores a level and recolours the pips from it, skipping empty references.
 */
#include "game/Scenes/UpgradeScene/UpgradeStatLevel.h"

#include "engine/core/Instantiate.h"

void UpgradeStatLevel::RemapReferences(const engine::ObjectRemap& remap) {
    for (auto& image : levelImages) {
        image = remap.Remap(image);
    }
}

void UpgradeStatLevel::SetLevel(int level) {
    _level = level;
    UpdateUI();
}

void UpgradeStatLevel::UpdateUI() {
    for (std::size_t i = 0; i < levelImages.size(); ++i) {
        if (engine::Image* pip = levelImages[i].get()) {
            // Level 3 lights pips 0 to 2. The signed comparison leaves all pips unlit for a
            // negative level.
            pip->SetColor(static_cast<int>(i) < _level ? activeColor : inactiveColor);
        }
    }
}
