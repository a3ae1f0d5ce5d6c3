#pragma once
// Reads and writes the kit's save records as indented JSON, optionally scrambled by XOR of each
// UTF-16 code unit with a short repeating ASCII key (the same operation both ways). A write goes
// to a temporary file that is renamed into place, then the same bytes go to "<file>.bak". A read
// that finds text that is no JSON tries once more with the other scrambling setting, then the
// ".bak"; a file that still cannot be read is kept aside as "<file>.damaged" so that the next
// save cannot wipe what it held. Failures are logged ("Save Error: ", "Load Error: ") and
// reported by the result; nothing throws.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace VOXA {

class SerializationManager {
public:
    template <class T>
    static bool Save(const T& data, const std::filesystem::path& path, bool encrypt,
                     std::string_view key) {
        std::string text;
        try {
            text = engine::DumpIndented(ToJson(data));
        } catch (const std::exception& error) {
            ReportSaveError(error.what());
            return false;
        }
        return WriteText(text, path, encrypt, key);
    }

    // None when there is no file or it cannot be read; missing members keep T's defaults.
    template <class T>
    static std::shared_ptr<T> Load(const std::filesystem::path& path, bool decrypt,
                                   std::string_view key) {
        std::optional<engine::Json> json = ReadJson(path, decrypt, key);
        if (!json) {
            return nullptr;
        }
        auto record = std::make_shared<T>();
        ReadFrom(*json, *record);
        return record;
    }

    static std::string EncryptDecrypt(std::string_view text, std::string_view key);

    // The key as given when it can scramble (non-empty ASCII); else, with a warning, the
    // built-in key.
    static std::string UsableKey(std::string_view key);

    static std::filesystem::path BackupPath(const std::filesystem::path& path);
    static std::filesystem::path DamagedPath(const std::filesystem::path& path);

private:
    static bool WriteText(const std::string& text, const std::filesystem::path& path, bool encrypt,
                          std::string_view key);
    static void ReportSaveError(std::string_view message);
    static std::optional<engine::Json> ReadJson(const std::filesystem::path& path, bool decrypt,
                                                std::string_view key);
};

}  // namespace VOXA
