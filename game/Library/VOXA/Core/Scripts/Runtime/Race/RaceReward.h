#pragma once
// What a finishing place pays: items to unlock, money and experience.
#include <memory>
#include <vector>

#include "engine/core/Json.h"

namespace VOXA {

struct ItemDefinition;

struct RaceReward {
    std::vector<std::shared_ptr<ItemDefinition>> items;
    int currency = 0;
    int xp = 0;
};

void ReadFrom(const engine::Json& json, RaceReward& reward);

}  // namespace VOXA
