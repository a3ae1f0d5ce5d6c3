#pragma once
// The game's levels as resources: every valid template file "Level_{n}.json" in the levels
// folder is registered as the template "Level/Level_{n}" (and its data as the LevelTemplate of
// the same path). A faulty file is logged and left out, so loading it gives none.
#include <filesystem>
#include <string>
#include <vector>

class LevelLibrary {
public:
    // The resource path of level n: "Level/Level_" + n.
    static std::string ResourcePath(int level);

    // Registers the folder's templates; returns the level numbers registered, ascending.
    static std::vector<int> RegisterFolder(const std::filesystem::path& folder);
};
