#pragma once
// The kit's country list with its default country (used for profiles and the save record).
#include <memory>
#include <vector>

#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/CountryDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"

namespace VOXA {

struct CountrySettings : DataAsset {
    std::shared_ptr<CountryDefinition> defaultCountry;
    std::vector<std::shared_ptr<CountryDefinition>> countries;

    // The country at index when 0 <= index < count, else the default country.
    std::shared_ptr<CountryDefinition> GetCountryIndex(int index) const;
    // The index of the country's first occurrence; -1 when it is not listed (or is none).
    int GetCountryIndex(const CountryDefinition* country) const;
};

void ReadFrom(const engine::Json& json, CountrySettings& settings);

}  // namespace VOXA
