/*
 * Resolves a folder once, then checks each given path by comparing both in resolved form; the
 * folder's original spelling is kept for messages.
 */
#include "tools/level_builder/BuilderFolder.h"

#include <system_error>

namespace {

namespace fs = std::filesystem;

fs::path Resolved(const fs::path& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    if (error) {
        return path.lexically_normal();
    }
    // Links are followed as far as the path exists, so one pointing out of the folder shows.
    const fs::path resolved = fs::weakly_canonical(absolute, error);
    return error ? absolute.lexically_normal() : resolved;
}

}  // namespace

BuilderFolder::BuilderFolder(const fs::path& folder)
    : named_(folder), resolved_(Resolved(folder)) {}

std::optional<fs::path> BuilderFolder::Inside(const fs::path& given, std::string& error) const {
    const fs::path joined = given.is_absolute() ? given : resolved_ / given;
    const fs::path resolved = Resolved(joined);
    const fs::path relative = resolved.lexically_relative(resolved_);
    // With the folder at /w/lv, "x/../b.json" passes as "b.json", while "../a.json" comes out
    // starting with ".." and is refused. "." is the folder itself, and empty means no relative
    // path exists.
    if (relative.empty() || relative == "." || *relative.begin() == "..") {
        error = "'" + given.string() + "' is outside the folder " + named_.string() +
                "; a command reads and writes only inside the folder it is given";
        return std::nullopt;
    }
    return resolved;
}
