/*
 * Loads the upgrade icon configuration from JSON. RegisterResource ties the resource path to a
 * loader that calls ReadFile, which builds a fresh object or gives null.
 */
#include "game/Data/Config/UpgradeConfig.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/Data/Model/BaseItem.h"

namespace Data::Config {

std::shared_ptr<UpgradeConfig> UpgradeConfig::ReadFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::ReadFile(file);
    std::string error;
    const std::optional<engine::Json> document =
        text ? engine::TryParse(*text, &error) : std::nullopt;
    if (!document || !document->is_object()) {
        // One message covers a missing file, broken JSON and a root that is not an object; for a
        // missing file the error text is empty, since nothing was parsed.
        engine::Log::Error("Upgrade config at " + file.string() + " cannot be read " + error);
        return nullptr;
    }
    auto config = std::make_shared<UpgradeConfig>();
    engine::ReadInto(*document, "cashIcon", config->cashIcon);
    engine::ReadInto(*document, "removeAdsIcon", config->removeAdsIcon);
    if (const engine::Json* icons = engine::FindMember(*document, "upgradeIcons");
        icons && icons->is_object()) {
        for (const auto& [key, value] : icons->items()) {
            // Key "2" becomes Handling and "abc" is skipped. A number outside 0 to 3 is still
            // stored, as the cast does not check the range.
            const std::optional<int> type = Model::ParseRowId(key);
            if (type && value.is_string()) {
                config->upgradeIcons[static_cast<UpgradeBikeType>(*type)] =
                    value.get<std::string>();
            }
        }
    }
    return config;
}

void UpgradeConfig::RegisterResource() {
    // An earlier registration under this path wins, so calling this again changes nothing.
    if (engine::Resources::Has(kResourcePath)) {
        return;
    }
    engine::Resources::Register<UpgradeConfig>(kResourcePath, [] {
        return ReadFile(engine::Resources::ContentPath(std::string(kResourcePath) + ".json"));
    });
}

}  // namespace Data::Config
