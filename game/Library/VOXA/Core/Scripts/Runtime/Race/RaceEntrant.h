#pragma once
// One racer of a session: the vehicle template, the profile, how its colour is chosen, and
// whether it is the player.
#include <memory>
#include <string>

#include "engine/core/Json.h"
#include "engine/math/Color.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceEnums.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/PrefabReference.h"

namespace VOXA {

struct ProfileDefinition;

struct RaceEntrant {
    PrefabReference prefab;
    std::shared_ptr<ProfileDefinition> profile;
    engine::Color color = engine::Color::white;
    // Resource path of the livery texture; empty for none.
    std::string livery;
    ColorSelectionMode colorSelectMode = ColorSelectionMode::Random;
    bool isPlayer = false;
};

void ReadFrom(const engine::Json& json, RaceEntrant& entrant);

}  // namespace VOXA
