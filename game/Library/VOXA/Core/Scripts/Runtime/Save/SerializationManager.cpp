#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SerializationManager.h"

#include <system_error>

#include "engine/core/Files.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Logger.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAGeneralSettings.h"

namespace VOXA {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// UTF-8 to UTF-16 code units; a broken sequence becomes U+FFFD.
std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07;
        } else {
            units.push_back(static_cast<char16_t>(kReplacement));
            ++i;
            continue;
        }
        bool valid = i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid || code > 0x10FFFF) {
            units.push_back(static_cast<char16_t>(kReplacement));
            ++i;
            continue;
        }
        i += static_cast<std::size_t>(extra) + 1;
        if (code >= 0x10000) {
            code -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(code));
        }
    }
    return units;
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// UTF-16 code units to UTF-8. An ASCII key only flips the low seven bits of a unit, so pairs stay
// pairs; a lone surrogate (a damaged file) becomes U+FFFD.
std::string ToUtf8(const std::u16string& units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] < 0xE000) {
            const char32_t code =
                0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            AppendUtf8(out, code);
            ++i;
        } else if (unit >= 0xD800 && unit < 0xE000) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

bool IsAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

// One read of the file with one scrambling setting; the parse failure's text tells a file that
// is no JSON apart from one that is JSON of the wrong shape.
enum class Attempt { Read, NotJson, Failed };

Attempt ReadOnce(const std::string& raw, bool decrypt, std::string_view key,
                 std::optional<engine::Json>& out) {
    const std::string text = decrypt ? SerializationManager::EncryptDecrypt(raw, key) : raw;
    std::string error;
    std::optional<engine::Json> json = engine::TryParse(text, &error);
    if (!json) {
        Logger::LogError(
            "Load Error: Unexpected character encountered while parsing the save "
            "data. " +
            error);
        return Attempt::NotJson;
    }
    if (!json->is_object()) {
        Logger::LogError("Load Error: The save data is not a JSON object.");
        return Attempt::Failed;
    }
    out = std::move(json);
    return Attempt::Read;
}

std::optional<engine::Json> ReadWithRetry(const std::filesystem::path& path, bool decrypt,
                                          std::string_view key, bool& fileExisted) {
    std::error_code ignored;
    fileExisted = std::filesystem::exists(path, ignored);
    if (!fileExisted) {
        return std::nullopt;
    }
    const std::optional<std::string> raw = engine::ReadFile(path);
    if (!raw) {
        Logger::LogError("Load Error: The file " + path.string() + " could not be read.");
        return std::nullopt;
    }
    std::optional<engine::Json> json;
    const Attempt first = ReadOnce(*raw, decrypt, key, json);
    if (first == Attempt::Read) {
        return json;
    }
    if (first == Attempt::Failed) {
        return std::nullopt;
    }
    Logger::LogWarning(
        std::string("Failed to decrypt load data! Retrying with decryption set to: ") +
        (decrypt ? "False" : "True") + ".");
    if (ReadOnce(*raw, !decrypt, key, json) == Attempt::Read) {
        return json;
    }
    return std::nullopt;
}

}  // namespace

std::string SerializationManager::EncryptDecrypt(std::string_view text, std::string_view key) {
    if (key.empty()) {
        return std::string(text);
    }
    std::u16string units = ToUtf16(text);
    const std::u16string keyUnits = ToUtf16(key);
    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i] = static_cast<char16_t>(units[i] ^ keyUnits[i % keyUnits.size()]);
    }
    return ToUtf8(units);
}

std::string SerializationManager::UsableKey(std::string_view key) {
    if (!key.empty() && IsAscii(key)) {
        return std::string(key);
    }
    Logger::LogWarning(
        "The save encryption key is empty or not plain ASCII; the built-in key is "
        "used.");
    return VOXAGeneralSettings::kDefaultSaveEncryptionKey;
}

std::filesystem::path SerializationManager::BackupPath(const std::filesystem::path& path) {
    std::filesystem::path backup = path;
    backup += ".bak";
    return backup;
}

std::filesystem::path SerializationManager::DamagedPath(const std::filesystem::path& path) {
    std::filesystem::path damaged = path;
    damaged += ".damaged";
    return damaged;
}

void SerializationManager::ReportSaveError(std::string_view message) {
    Logger::LogError("Save Error: " + std::string(message));
}

bool SerializationManager::WriteText(const std::string& text, const std::filesystem::path& path,
                                     bool encrypt, std::string_view key) {
    const std::string bytes = encrypt ? EncryptDecrypt(text, key) : text;
    if (!engine::MakeDirectories(path.parent_path())) {
        ReportSaveError("The folder " + path.parent_path().string() + " could not be created.");
        return false;
    }
    if (!engine::WriteFileAtomic(path, bytes)) {
        ReportSaveError("The file " + path.string() + " could not be written.");
        return false;
    }
    if (!engine::WriteFileAtomic(BackupPath(path), bytes)) {
        Logger::LogWarning("The backup " + BackupPath(path).string() + " could not be written.");
    }
    return true;
}

std::optional<engine::Json> SerializationManager::ReadJson(const std::filesystem::path& path,
                                                           bool decrypt, std::string_view key) {
    bool mainExisted = false;
    std::optional<engine::Json> json = ReadWithRetry(path, decrypt, key, mainExisted);
    if (json) {
        return json;
    }
    const std::filesystem::path backup = BackupPath(path);
    bool backupExisted = false;
    std::error_code ignored;
    if (std::filesystem::exists(backup, ignored)) {
        Logger::LogWarning("Reading the backup save file " + backup.string() + ".");
        json = ReadWithRetry(backup, decrypt, key, backupExisted);
    }
    if (!json && mainExisted) {
        // Keep what could not be read: the next save would otherwise replace it for good.
        const std::filesystem::path damaged = DamagedPath(path);
        std::filesystem::remove(damaged, ignored);
        std::error_code error;
        std::filesystem::rename(path, damaged, error);
        Logger::LogWarning("The save file " + path.string() +
                           " could not be read; it was kept as " + damaged.string() + ".");
    }
    return json;
}

}  // namespace VOXA
