/*
 * Finds files by walking a folder tree and turns a match into a project-style path. Each look-up
 * builds on the one before: GetPathTemplateFile calls SearchTemplateFile, which scans the full
 * list from DirSearch.
 */
#include "game/Plugins/ZebSystem/Scripts/Utils/ZebFile.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

std::vector<fs::path> ZebFile::DirSearch(const fs::path& folder) {
    std::vector<fs::path> found;
    std::error_code error;
    // With the error_code overload a missing folder gives an empty list instead of an exception.
    fs::recursive_directory_iterator entries(folder, fs::directory_options::skip_permission_denied,
                                             error);
    for (; !error && entries != fs::recursive_directory_iterator(); entries.increment(error)) {
        if (entries->is_regular_file(error)) {
            found.push_back(entries->path());
        }
    }
    // Directory order is unspecified, so sorting is what makes the first match in
    // SearchTemplateFile repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

std::optional<fs::path> ZebFile::SearchTemplateFile(const fs::path& dataFolder,
                                                    const std::string& fileName) {
    for (const fs::path& file : DirSearch(dataFolder)) {
        if (file.filename() == fileName) {
            return file;
        }
    }
    return std::nullopt;
}

std::string ZebFile::GetPathTemplateFile(const fs::path& dataFolder, const std::string& fileName) {
    const std::optional<fs::path> file = SearchTemplateFile(dataFolder, fileName);
    if (!file) {
        return {};
    }
    const fs::path relative = file->lexically_relative(dataFolder);
    fs::path fromAssets;
    bool inAssets = false;
    for (const fs::path& part : relative) {
        // The flag stays set once "Assets" is met: "Game/Assets/Zeb/T.txt" gives
        // "Assets/Zeb/T.txt", while "Zeb/T.txt" is returned whole. Only parts below dataFolder are
        // looked at.
        inAssets = inAssets || part == "Assets";
        if (inAssets) {
            fromAssets /= part;
        }
    }
    return (inAssets ? fromAssets : relative).generic_string();
}
