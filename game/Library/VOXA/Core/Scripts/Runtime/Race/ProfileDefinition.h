#pragma once
// A racer's profile: first and last name, nationality, avatar and a description. The player's
// profile hangs off the general settings; opponents' profiles off the AI settings.
#include <memory>
#include <string>

#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/CountryDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"

namespace VOXA {

struct ProfileDefinition : DataAsset {
    std::string firstName;
    std::string lastName;
    std::shared_ptr<CountryDefinition> nationality;
    // Resource path of the avatar picture.
    std::string avatar;
    std::string description;
};

void ReadFrom(const engine::Json& json, ProfileDefinition& profile);

}  // namespace VOXA
