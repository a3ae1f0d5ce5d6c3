#pragma once
// The process-wide preference store behind static calls, as game code uses it:
// PlayerPrefs::SetInt("Quality", 2); PlayerPrefs::Save(). The store is made on first use at
// persistentDataPath()/prefs.json; UseFolder points it elsewhere (tests use a temporary
// folder). Unsaved changes live in memory only. Main thread only.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/PreferenceStore.h"

namespace engine {

class PlayerPrefs {
public:
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static int GetInt(std::string_view key, int defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return Store().GetFloat(key, defaultValue);
    }
    static void SetString(std::string_view key, std::string_view value) {
        Store().SetString(key, value);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return Store().GetString(key, defaultValue);
    }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static bool Save() { return Store().Save(); }

    // Replaces the store with one read from folder/prefs.json; unsaved changes are dropped.
    static void UseFolder(const std::filesystem::path& folder);
    // Drops the store; the next call makes it again in the persistent data folder.
    static void Reset();

    static PreferenceStore& Store();
};

}  // namespace engine
