#pragma once
// A campaign level: its season, level template, grid, recommended power, AI and laps, and the
// cash paid for places 1 to 4 (4 and below).
#include "game/Data/Model/BaseItem.h"
#include "game/Data/Model/RowRef.h"
#include "game/Data/Model/Season.h"

namespace Data::Model {

class Level : public BaseItem {
public:
    RowRef<Season> Session;
    ResourcePath Prefab;  // "Level/Level_{n}": the level's template with its track
    int LevelIndex = 0;   // position in the campaign, from 0
    int Slots = 0;        // racers on the grid, the player included
    int RequirePower = 0;
    int AiDifficulty = 0;
    int LapCount = 0;
    int Top1 = 0;
    int Top2 = 0;
    int Top3 = 0;
    int Top4 = 0;
    int RewardSeason = 0;  // id of a row granted on the first win of the level, 0 for none
};

}  // namespace Data::Model
