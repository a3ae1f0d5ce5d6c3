#pragma once
// The baked sheet data as the engine's resources deliver it at "Data/_Container": the JSON
// document the bake tool wrote. SheetContainer::Bake turns it into rows.
#include <filesystem>
#include <memory>

#include "engine/core/Json.h"

namespace Data {

class SheetAsset {
public:
    static constexpr const char* kResourcePath = "Data/_Container";

    explicit SheetAsset(engine::Json document) : document_(std::move(document)) {}
    const engine::Json& document() const { return document_; }

    // Reads a baked file; none (with the error logged) when it is missing or not JSON.
    static std::shared_ptr<SheetAsset> ReadFile(const std::filesystem::path& file);

    // Where the game finds the baked container: content/Data/_Container.json when it is
    // shipped there, else the file the build baked.
    static std::filesystem::path DefaultFile();

    // Registers the loader of kResourcePath (from DefaultFile) unless something is registered.
    static void RegisterResource();

private:
    engine::Json document_;
};

}  // namespace Data
