#pragma once
// A body skin of one bike.
#include "game/Data/Model/BaseItem.h"
#include "game/Data/Model/Rarity.h"
#include "game/Data/Model/RowRef.h"

namespace Data::Model {

class BikeSkin : public BaseItem {
public:
    AssetPath Material;  // body material of the skin
    int BikeId = 0;      // the bike the skin belongs to
    int Price = 0;
    bool IsEnable = false;  // carried, read by no code
    RowRef<Data::Model::Rarity> Rarity;
};

}  // namespace Data::Model
