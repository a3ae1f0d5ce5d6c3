#pragma once
// A key-value store of small preferences (int, float, string) kept as one JSON file, e.g.
// "prefs.json" in the persistent data folder. The file is read when the store is made and
// written, atomically, only by Save; changes live in memory until then. A read under another
// type than the one stored gives the caller's default. Main thread only.
//
// File form: one JSON object, keys in sorted order, the value's JSON kind tells its type
// (an integer is an int, a number with a decimal point or exponent a float, a string a string):
//   {"Quality": 2, "music": 0.7, "name": "Ann"}
// A file that is not such an object is reported and ignored: the store starts empty and the
// damaged file stays as it is until the next Save replaces it.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferenceStore {
public:
    static constexpr const char* kFileName = "prefs.json";

    // Reads `file` when it exists.
    explicit PreferenceStore(std::filesystem::path file);

    void SetInt(std::string_view key, int value);
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every value to the file (creating its folder); false, logged, on failure.
    bool Save() const;

    const std::filesystem::path& file() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    // The value under `key` when it is stored as a T.
    template <typename T>
    const T* Find(std::string_view key) const;

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
