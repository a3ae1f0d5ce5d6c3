/*
 * Turns JSON text into bytes on disk and back, with a fallback at each stage of reading. ReadJson
 * tries the main file and then the backup; for each, ReadWithRetry makes up to two ReadOnce
 * attempts, the second with the opposite scrambling setting. Writing is a single pass through
 * WriteText, which counts as done once the main file is in place. No state is held between calls,
 * so the path, key and scrambling setting are passed in each time.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SerializationManager.h"

#include <system_error>

#include "engine/core/Files.h"
#include "engine/core/Utf8.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Logger.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAGeneralSettings.h"

namespace VOXA {
namespace {

// UTF-8 to UTF-16 code units; each byte of a broken sequence becomes U+FFFD.
std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    // The byte count is an upper bound: one to three bytes give one unit, four bytes give two.
    units.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const engine::Utf8CodePoint read = engine::ReadUtf8CodePoint(text, i);
        engine::AppendUtf16(units, read.length ? read.code : engine::kReplacementCharacter);
        // A length of 0 marks a broken sequence; stepping one byte past it keeps the loop moving.
        i += read.length ? read.length : 1;
    }
    return units;
}

bool IsAscii(std::string_view text) {
    for (const char c : text) {
        // The cast matters where char is signed: byte 0xC3 would compare as a negative number and
        // pass for ASCII.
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
    // Text that parses was unscrambled correctly, so the other setting cannot help; Failed tells
    // the caller not to try it.
    if (!json->is_object()) {
        Logger::LogError("Load Error: The save data is not a JSON object.");
        return Attempt::Failed;
    }
    // Assigned only on success, so out stays empty after a failed attempt.
    out = std::move(json);
    return Attempt::Read;
}

std::optional<engine::Json> ReadWithRetry(const std::filesystem::path& path, bool decrypt,
                                          std::string_view key, bool& fileExisted) {
    std::error_code ignored;
    fileExisted = std::filesystem::exists(path, ignored);
    // A missing file is normal on a first run and is not logged.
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
    // Covers a file written before the encryption option was switched: plain text read with
    // decryption on fails first and succeeds here, and the reverse.
    if (ReadOnce(*raw, !decrypt, key, json) == Attempt::Read) {
        return json;
    }
    return std::nullopt;
}

}  // namespace

// XOR with the same key undoes itself: 'A' (0x41) with key unit 'k' (0x6B) gives 0x2A, and 0x2A
// with 0x6B gives 0x41 again.
std::string SerializationManager::EncryptDecrypt(std::string_view text, std::string_view key) {
    // Also keeps the modulo below from dividing by zero.
    if (key.empty()) {
        return std::string(text);
    }
    std::u16string units = ToUtf16(text);
    const std::u16string keyUnits = ToUtf16(key);
    for (std::size_t i = 0; i < units.size(); ++i) {
        // The key repeats: with a three-unit key, unit 4 of the text uses key unit 1. A surrogate
        // stays in its range, as 0xD83D with 0x6B gives 0xD856.
        units[i] = static_cast<char16_t>(units[i] ^ keyUnits[i % keyUnits.size()]);
    }
    // An ASCII key only flips the low seven bits of a unit, so pairs stay pairs; a lone
    // surrogate (a damaged file) becomes U+FFFD.
    return engine::Utf16ToUtf8(units);
}

std::string SerializationManager::UsableKey(std::string_view key) {
    // IsAscii is true for an empty string, so emptiness is tested separately.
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
    // Appends to the whole name, so "save.json" becomes "save.json.bak" and keeps its own
    // extension.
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
    // If this write fails the function stops before the backup, which still holds the last
    // successful save.
    if (!engine::WriteFileAtomic(path, bytes)) {
        ReportSaveError("The file " + path.string() + " could not be written.");
        return false;
    }
    // The save already succeeded, so a failure here does not change the result.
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
    // Reached with no JSON only when the backup was missing or unreadable too. When the backup was
    // read, the main file stays where it is until the next save replaces it.
    if (!json && mainExisted) {
        // Keep what could not be read: the next save would otherwise replace it for good.
        const std::filesystem::path damaged = DamagedPath(path);
        // Only the latest unreadable file is kept; an earlier one is removed to make room.
        std::filesystem::remove(damaged, ignored);
        std::error_code error;
        std::filesystem::rename(path, damaged, error);
        Logger::LogWarning("The save file " + path.string() +
                           " could not be read; it was kept as " + damaged.string() + ".");
    }
    return json;
}

}  // namespace VOXA
