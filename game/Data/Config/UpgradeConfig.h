#pragma once
// Icons of the upgrade stats, the currency and the remove-ads pseudo item, loaded from the
// resource "Config/UpgradeConfig" (content/Config/UpgradeConfig.json).
#include <filesystem>
#include <map>
#include <memory>

#include "game/Data/Model/AssetPath.h"
#include "game/Data/Model/UpgradeBikeType.h"

namespace Data::Config {

class UpgradeConfig {
public:
    static constexpr const char* kResourcePath = "Config/UpgradeConfig";

    UpgradeConfig() = default;

    std::map<UpgradeBikeType, Model::AssetPath> upgradeIcons;
    Model::AssetPath cashIcon;
    Model::AssetPath removeAdsIcon;

    // Reads the JSON form {"upgradeIcons": {"0": path, ...}, "cashIcon": path,
    // "removeAdsIcon": path}; none, with the error logged, when the file is missing or broken.
    static std::shared_ptr<UpgradeConfig> ReadFile(const std::filesystem::path& file);
    // Registers the loader of kResourcePath from content/ unless something is registered.
    static void RegisterResource();
};

}  // namespace Data::Config
