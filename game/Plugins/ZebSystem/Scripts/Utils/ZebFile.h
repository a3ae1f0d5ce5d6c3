#pragma once
// File look-ups of the navigation package's set-up tools: a recursive search of a folder, a
// search for a named template file under the application's data folder, and that file's path
// from "Assets" on. Nothing is written; unreadable folders are skipped.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class ZebFile {
public:
    // Every regular file under `folder`, at any depth, in path order.
    static std::vector<std::filesystem::path> DirSearch(const std::filesystem::path& folder);
    // The first file named `fileName` under `dataFolder` (path order), or none.
    static std::optional<std::filesystem::path> SearchTemplateFile(
        const std::filesystem::path& dataFolder, const std::string& fileName);
    // The found file's path from its "Assets" folder on ("Assets/Zeb/Template.txt"), or from
    // the data folder when no "Assets" stands in it; empty when there is no such file.
    static std::string GetPathTemplateFile(const std::filesystem::path& dataFolder,
                                           const std::string& fileName);
};
