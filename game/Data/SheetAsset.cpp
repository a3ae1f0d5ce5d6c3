/*
 * Finds, reads and registers the baked sheet document. The registered loader picks the path with
 * DefaultFile and hands it to ReadFile, which checks only that the root is an object; the sheets
 * inside are checked during the bake.
 */
#include "game/Data/SheetAsset.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Data {

std::shared_ptr<SheetAsset> SheetAsset::ReadFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::ReadFile(file);
    if (!text) {
        engine::Log::Error("Sheet container not found at " + file.string());
        return nullptr;
    }
    std::string error;
    std::optional<engine::Json> document = engine::TryParse(*text, &error);
    if (!document || !document->is_object()) {
        engine::Log::Error("Sheet container at " + file.string() +
                           " is not a JSON object: " + error);
        return nullptr;
    }
    // The document is moved into the asset, which owns it from here on.
    return std::make_shared<SheetAsset>(std::move(*document));
}

std::filesystem::path SheetAsset::DefaultFile() {
    const std::filesystem::path shipped =
        engine::Resources::ContentPath(std::string(kResourcePath) + ".json");
    // With an error code the check does not throw; a failed check counts as not shipped and leads
    // to the baked file.
    std::error_code ignored;
    if (std::filesystem::is_regular_file(shipped, ignored)) {
        return shipped;
    }
    // This path is returned unchecked; ReadFile logs the error when nothing is there.
    return std::filesystem::path(BIKERACE_BAKED_DIR) / (std::string(kResourcePath) + ".json");
}

void SheetAsset::RegisterResource() {
    if (engine::Resources::Has(kResourcePath)) {
        return;
    }
    engine::Resources::Register<SheetAsset>(kResourcePath, [] { return ReadFile(DefaultFile()); });
}

}  // namespace Data
