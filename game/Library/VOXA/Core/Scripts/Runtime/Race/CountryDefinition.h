#pragma once
// A country of the kit's country list: its name is the asset's name, with a flag picture.
#include <string>

#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"

namespace VOXA {

struct CountryDefinition : DataAsset {
    // Resource path of the flag picture.
    std::string flag;
};

void ReadFrom(const engine::Json& json, CountryDefinition& country);

}  // namespace VOXA
