#pragma once
// Turns the authored CSV sheets into the one container file the game loads. Every cell is
// checked against the sheet schema and every reference against the rows it names; each fault is
// reported as "<file>:<line>: <column>: <what is wrong>" and no container is made while any
// fault remains.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace bake {

struct SheetSource {
    std::string file;  // shown in messages
    std::string text;  // the CSV text
};

struct BakeResult {
    std::optional<nlohmann::ordered_json> container;
    std::vector<std::string> errors;
};

// Sheets by name; a sheet of the schema that is missing is a fault.
BakeResult BakeSheets(const std::map<std::string, SheetSource>& sources);

// Reads "<folder>/<Sheet>.csv" for every sheet of the schema, then bakes them.
BakeResult BakeFolder(const std::filesystem::path& folder);

}  // namespace bake
