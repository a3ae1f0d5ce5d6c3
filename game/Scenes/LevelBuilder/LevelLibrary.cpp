/*
 * Scans a folder for level template files and registers those that load. A file's number comes
 * from its name, has to agree with the level stored inside, and then forms the resource path. Two
 * entries go under that path, the data itself and a template that assembles the level's objects
 * from the same shared data. Files that fail are logged and passed over, so one faulty file
 * doesn't stop the rest.
 */
#include "game/Scenes/LevelBuilder/LevelLibrary.h"

#include <algorithm>
#include <memory>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/Scenes/LevelBuilder/LevelAssembler.h"
#include "game/Scenes/LevelBuilder/LevelTemplateFile.h"

namespace {

// The level number of a file named "Level_<n>.json" with n written plainly, else 0.
int LevelOfFileName(const std::string& name) {
    constexpr std::string_view prefix = "Level_";
    constexpr std::string_view suffix = ".json";
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(suffix)) {
        return 0;
    }
    const std::string digits =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // At most three digits keeps std::stoi from overflowing. Refusing a leading zero leaves 0 free
    // to mean "no level" and gives a level one possible name: "Level_7.json" yields 7,
    // "Level_07.json" yields 0.
    if (digits.empty() || digits.size() > 3 || digits.front() == '0' ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return 0;
    }
    return std::stoi(digits);
}

}  // namespace

std::string LevelLibrary::ResourcePath(int level) {
    return "Level/Level_" + std::to_string(level);
}

std::vector<int> LevelLibrary::RegisterFolder(const std::filesystem::path& folder) {
    std::vector<int> registered;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) {
        engine::Log::Warning("Level templates folder '" + folder.string() +
                             "' cannot be read: " + error.message());
        return registered;
    }
    for (const auto& entry : entries) {
        const int fileLevel = LevelOfFileName(entry.path().filename().string());
        if (fileLevel == 0 || !entry.is_regular_file(error)) {
            continue;
        }
        std::string problem;
        std::optional<LevelTemplate> loaded = LoadLevelTemplateFile(entry.path(), problem);
        if (!loaded) {
            engine::Log::Warning(problem);
            continue;
        }
        // A Level_7.json that holds level 8 would otherwise put level 8's data under
        // "Level/Level_7".
        if (loaded->level != fileLevel) {
            engine::Log::Warning("Level template '" + entry.path().string() + "' holds level " +
                                 std::to_string(loaded->level) + "; it was left out");
            continue;
        }
        // Shared read-only: the template objects and every reader see the same data.
        const auto level = std::make_shared<LevelTemplate>(std::move(*loaded));
        const std::string path = ResourcePath(fileLevel);
        // Both lambdas hold the shared pointer by value, which keeps the data alive after this
        // loop ends.
        engine::Resources::Register<LevelTemplate>(path, [level] { return level; });
        engine::Resources::RegisterTemplate(
            path, [level](engine::GameObject& root) { AssembleLevel(*level, root); });
        registered.push_back(fileLevel);
    }
    // A directory iterator gives its entries in no set order.
    std::sort(registered.begin(), registered.end());
    return registered;
}
