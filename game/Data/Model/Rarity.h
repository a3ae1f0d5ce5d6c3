#pragma once
// A rarity: upgrade price growth, power bonuses per upgrade level and the colours of its items.
#include <string>

#include "game/Data/Model/BaseItem.h"

namespace Data::Model {

class Rarity : public BaseItem {
public:
    int UpgradePrice = 0;  // added to an upgrade's price per level already bought
    int Level = 0;         // rarity pips shown lit
    int TopSpeed = 0;      // power-rate bonus per upgrade level of each stat
    int Acceleration = 0;
    int Handling = 0;
    int Brake = 0;
    int Power = 0;         // carried, read by no code
    std::string Color;     // hexadecimal digits without the leading "#"
    AssetPath Background;  // background sprite of items of this rarity
};

}  // namespace Data::Model
