#pragma once
// A currency row. Every resource counts as cash when granted; the cash row carries id 1000.
#include "game/Data/Model/BaseItem.h"

namespace Data::Model {

class Resource : public BaseItem {
public:
    ResourcePath ResourceIcon;  // icon of the currency, loaded by the cash counter
    int Limit = 0;              // carried, read by no code
    int Duration = 0;
    int Bonus = 0;
    int SpriteId = 0;
};

}  // namespace Data::Model
