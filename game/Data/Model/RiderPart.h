#pragma once
// A helmet or a suit of the rider.
#include "game/Data/Model/BaseItem.h"
#include "game/Data/Model/Rarity.h"
#include "game/Data/Model/RiderType.h"
#include "game/Data/Model/RowRef.h"

namespace Data::Model {

class RiderPart : public BaseItem {
public:
    AssetPath Material;
    int Price = 0;
    RiderType Type = RiderType::Helmet;
    bool IsEnable = false;  // carried, read by no code
    RowRef<Data::Model::Rarity> Rarity;
};

}  // namespace Data::Model
