/*
 * Looks countries up by index or by object, and reads the list and its default from JSON. The two
 * lookups are not mirror images: an unlisted country gives -1, and -1 in turn gives the default
 * country.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/CountrySettings.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Util/AssetReaders.h"

namespace VOXA {

std::shared_ptr<CountryDefinition> CountrySettings::GetCountryIndex(int index) const {
    if (index >= 0 && index < static_cast<int>(countries.size())) {
        return countries[static_cast<std::size_t>(index)];
    }
    return defaultCountry;
}

int CountrySettings::GetCountryIndex(const CountryDefinition* country) const {
    if (country == nullptr) {
        return -1;
    }
    for (std::size_t i = 0; i < countries.size(); ++i) {
        // Compares addresses, so a different object with the same name and flag is not found.
        if (countries[i].get() == country) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void ReadFrom(const engine::Json& json, CountryDefinition& country) {
    engine::ReadInto(json, "flag", country.flag);
}

void ReadFrom(const engine::Json& json, CountrySettings& settings) {
    AssetReaders::ReadAsset(json, "defaultCountry", settings.defaultCountry);
    AssetReaders::ReadAssetList(json, "countries", settings.countries);
}

}  // namespace VOXA
