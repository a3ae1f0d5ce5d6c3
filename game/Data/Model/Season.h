#pragma once
// A season: a page of the track selection. Levels are grouped by its Priority.
#include "game/Data/Model/BaseItem.h"

namespace Data::Model {

class Season : public BaseItem {
public:
    int Priority = 0;  // season number, from 1
};

}  // namespace Data::Model
