/*
 * Puts a bike set-up file into the standard indented form, but only after the game's own reader
 * has accepted it. The file is replaced only when its text differs from that form.
 */
#include "game/Scenes/LevelBuilder/BikeSetupFile.h"

#include <algorithm>
#include <optional>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/Library/Torvel/Scripts/Balance/BikeSetup.h"

bool IsBikeSetupFileName(const std::string& name) {
    constexpr std::string_view suffix = ".json";
    // A name that is nothing but ".json" is refused here, because all_of below would accept its
    // empty id.
    if (name.size() <= suffix.size() || !name.ends_with(suffix) || name == "templates.json" ||
        name == "ground.json") {
        return false;
    }
    const std::string_view id(name.data(), name.size() - suffix.size());
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}

BikeSetupRestore RestoreBikeSetupFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::ReadFile(file);
    if (!text) {
        engine::Log::Warning("Bike set-up '" + file.string() + "' cannot be read");
        return BikeSetupRestore::Failed;
    }
    // The game's own reader logs what is wrong with a set-up it cannot ride.
    if (!Mek::ParseBikeSetup(*text, file.string())) {
        return BikeSetupRestore::Failed;
    }
    const std::optional<engine::Json> json = engine::TryParse(*text);
    if (!json) {
        return BikeSetupRestore::Failed;
    }
    const std::string standard = engine::DumpIndented(*json) + "\n";
    // The comparison covers the whole text, final newline included, so a file already in this form
    // is never written again.
    if (standard == *text) {
        return BikeSetupRestore::Unchanged;
    }
    if (!engine::WriteFileAtomic(file, standard)) {
        engine::Log::Warning("Bike set-up '" + file.string() + "' could not be written");
        return BikeSetupRestore::Failed;
    }
    return BikeSetupRestore::Rewritten;
}
