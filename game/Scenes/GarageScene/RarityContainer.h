#pragma once
// The rarity pips of a bike: as many lit pips as the rarity's level, the rest grey.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "game/Data/Model/Rarity.h"

class RarityContainer final : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Image>> rarityList;
    engine::Color activeColor{0.878f, 0.561f, 1.0f, 1.0f};
    engine::Color inactiveColor{0.502f, 0.502f, 0.502f, 1.0f};
    int rarity = 0;

    void SetRarity(const Data::Model::Rarity& row);
    void RemapReferences(const engine::ObjectRemap& remap) override;
};
