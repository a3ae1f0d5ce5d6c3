#pragma once
// The one folder a level_builder command may write into, as named on its command line. Paths
// given to a command are taken relative to it (or as they stand when absolute) and refused when
// they resolve outside it, through ".." or a link alike.
#include <filesystem>
#include <optional>
#include <string>

class BuilderFolder {
public:
    explicit BuilderFolder(const std::filesystem::path& folder);

    const std::filesystem::path& path() const { return resolved_; }
    // The path inside the folder, or none with the reason in `error`.
    std::optional<std::filesystem::path> Inside(const std::filesystem::path& given,
                                                std::string& error) const;

private:
    std::filesystem::path named_;
    std::filesystem::path resolved_;
};
