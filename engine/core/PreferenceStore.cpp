/*
 * Keeps preferences in a sorted map of variants and converts that map from and to one JSON object.
 * The constructor runs Load once; after that the setters and getters touch only the map, and Save
 * writes the whole map out. The alternative a variant holds is the stored type, and typed reads go
 * through Find.
 */
#include "engine/core/PreferenceStore.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::string Quoted(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

}  // namespace

// get_if gives null for another alternative, so a missing key and a type mismatch look the same to
// the getters: after SetInt("a", 1), GetFloat("a", 2.0f) gives 2.0f.
template <typename T>
const T* PreferenceStore::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

void PreferenceStore::Load() {
    const std::optional<std::string> text = ReadFile(file_);
    if (!text) {
        return;
    }
    std::string error;
    const std::optional<Json> root = TryParse(*text, &error);
    if (!root || !root->is_object()) {
        Log::Warning("PlayerPrefs: " + Quoted(file_) + " is damaged (" +
                     (root ? std::string("not a JSON object") : error) +
                     "); starting with no preferences, the file stays until the next Save");
        return;
    }
    for (const auto& [key, value] : root->get_ref<const Json::object_t&>()) {
        int asInt = 0;
        float asFloat = 0.0f;
        // An integer is not tried as a float: 3 loads as an int, 3.0 as a float. A number that
        // ReadValue refuses falls through to the warning; only that key is skipped, and the next
        // Save leaves it out.
        if (value.is_number_integer() && ReadValue(value, asInt)) {
            values_.insert_or_assign(key, asInt);
        } else if (value.is_number_float() && ReadValue(value, asFloat)) {
            values_.insert_or_assign(key, asFloat);
        } else if (value.is_string()) {
            values_.insert_or_assign(key, value.get<std::string>());
        } else {
            Log::Warning("PlayerPrefs: ignoring \"" + key + "\" in " + Quoted(file_) +
                         ": not an int, float or string");
        }
    }
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    // Replaces the type along with the value, so a key that held a string is an int from here on.
    values_.insert_or_assign(std::string(key), value);
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value != nullptr ? *value : defaultValue;
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), value);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value != nullptr ? *value : defaultValue;
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    // True for a value of any type, so GetInt may still give its default for this key.
    return values_.contains(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found != values_.end()) {
        values_.erase(found);
    }
}

void PreferenceStore::DeleteAll() {
    values_.clear();
}

bool PreferenceStore::Save() const {
    Json root = Json::object();
    for (const auto& [key, value] : values_) {
        // visit passes the value as its stored type, the distinction Load goes by when it reads
        // the file back.
        root[key] = std::visit([](const auto& v) { return ToJson(v); }, value);
    }
    // A bare file name has no parent folder to make.
    if (file_.has_parent_path() && !MakeDirectories(file_.parent_path())) {
        return false;
    }
    return WriteFileAtomic(file_, DumpIndented(root) + "\n");
}

}  // namespace engine
