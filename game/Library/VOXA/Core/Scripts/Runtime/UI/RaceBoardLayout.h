#pragma once
// A race-board layout: which columns the board shows for a kind of race, full and mini. The UI
// settings list them and name a default.
#include <memory>
#include <string>
#include <vector>

#include "game/Library/VOXA/Core/Scripts/Runtime/Race/BoardItem.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"

namespace VOXA {

struct RaceType;

struct RaceBoardLayout : DataAsset {
    std::string title;
    std::vector<std::shared_ptr<RaceType>> raceTypes;
    std::vector<BoardItem> items;
    std::vector<BoardItem> miniItems;
};

}  // namespace VOXA
