/*
 * Reads and writes profile records as JSON text, one folder per profile id, with a backup beside
 * each data file. Load turns to the backup when the data file is missing or unreadable, and Save
 * replaces the data file only after the new text has been read back. With useEncryption set, the
 * text passes through the same xor step in both directions, so a handler needs the setting and key
 * the file was written with. Failures are logged and come back as false or an empty result.
 */
#include "game/Scripts/DataPersistence/FileDataHandler.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/Scripts/DataPersistence/SaveTimeStamps.h"
#include "game/Scripts/DataPersistence/TextEncoding.h"

namespace {

constexpr const char* kVerifyFailure =
    "Save file could not be verified and backup could not be created.";
constexpr const char* kNoBackup = "Tried to roll back, but no backup file exists to roll back to.";

// An error while asking counts as missing, and so does a folder of that name.
bool Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

// Accepts 0x21 to 0x7E, so a space is refused. An empty key is refused too, because EncryptDecrypt
// takes an index modulo the key's length.
bool IsAsciiKey(std::string_view key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return static_cast<unsigned char>(c) > 0x20 && static_cast<unsigned char>(c) < 0x7F;
    });
}

}  // namespace

FileDataHandler::FileDataHandler(std::filesystem::path dataDirPath, std::string dataFileName,
                                 bool useEncryption, std::string encryptionCodeWord)
    : dataDirPath(std::move(dataDirPath)),
      dataFileName(std::move(dataFileName)),
      useEncryption(useEncryption),
      encryptionCodeWord(std::move(encryptionCodeWord)) {
    // A key beyond ASCII could turn a character into half of a surrogate pair and garble
    // the file; such a key falls back to the default one.
    if (!IsAsciiKey(this->encryptionCodeWord)) {
        engine::Log::Error(
            "The profile scrambling key must be printable ASCII; the default key "
            "is used instead");
        this->encryptionCodeWord = kDefaultCodeWord;
    }
}

// With no dot or slash allowed, ".." and "a/b" are refused, and an accepted id names a single
// folder under the data folder. Delete relies on this.
bool FileDataHandler::IsValidProfileId(std::string_view profileId) {
    return !profileId.empty() && std::all_of(profileId.begin(), profileId.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    });
}

// A missing or empty id is refused without a log line, a malformed one with it. Load, Save and
// Delete ask here before they dereference the id or build a path from it.
bool FileDataHandler::Usable(const ProfileId& profileId) const {
    if (!profileId || profileId->empty()) {
        return false;
    }
    if (!IsValidProfileId(*profileId)) {
        engine::Log::Error("Refused profile id \"" + *profileId +
                           "\": only letters, digits, '-' and '_' are allowed");
        return false;
    }
    return true;
}

std::filesystem::path FileDataHandler::DataFilePath(const std::string& profileId) const {
    return dataDirPath / profileId / dataFileName;
}

// Running this twice gives the text back: with the key character 'k' (0x6B), 'A' (0x41) becomes
// 0x2A, and 0x2A xor 0x6B is 0x41 again. An ASCII key changes only the low seven bits of a unit,
// so the high surrogate 0xD83D becomes 0xD856, still a high surrogate, and the result can be
// written as UTF-8.
std::string FileDataHandler::EncryptDecrypt(std::string_view data) const {
    std::u16string units;
    if (const auto decoded = TextEncoding::Utf8ToUtf16(data)) {
        units = *decoded;
    } else {
        units.assign(data.begin(), data.end());  // not UTF-8: scramble the bytes as they are
    }
    const std::u16string key(encryptionCodeWord.begin(), encryptionCodeWord.end());
    for (std::size_t i = 0; i < units.size(); ++i) {
        // The key repeats by UTF-16 unit, not by byte: with a key of 5 characters, unit 7 uses
        // key[2].
        units[i] = static_cast<char16_t>(units[i] ^ key[i % key.size()]);
    }
    return TextEncoding::Utf16ToUtf8(units);
}

bool FileDataHandler::ReadRecord(const std::filesystem::path& path, UserData& out,
                                 std::string& error) const {
    const std::optional<std::string> bytes = engine::ReadFile(path);
    if (!bytes) {
        error = "The file cannot be read.";
        return false;
    }
    std::optional<std::string> text = TextEncoding::DecodeFileText(*bytes);
    if (!text) {
        error = "The file is not UTF-8 or UTF-16 text.";
        return false;
    }
    // Comes after decoding, because the scrambling was done on characters. Nothing in the file
    // marks it as scrambled, so a wrong key or setting shows up in the parsing at the earliest.
    if (useEncryption) {
        text = EncryptDecrypt(*text);
    }
    return UserDataFromJson(*text, out, error);
}

// Allows one rollback at most: the call after it passes false, so a restored file that still
// cannot be read ends in an empty result instead of a loop.
std::optional<UserData> FileDataHandler::Load(const ProfileId& profileId,
                                              bool allowRestoreFromBackup) const {
    if (!Usable(profileId)) {
        return std::nullopt;
    }
    const std::filesystem::path path = DataFilePath(*profileId);
    if (!Exists(path)) {
        // The data file is gone (removed by hand or by a cleaner) while its backup stays: the
        // backup holds the last verified profile.
        const std::filesystem::path backup = path.string() + backupExtension;
        if (!allowRestoreFromBackup || !Exists(backup)) {
            return std::nullopt;
        }
        UserData fromBackup;
        std::string error;
        // Parsing the backup is only a test before it is copied; the record returned is read from
        // the restored data file.
        if (!ReadRecord(backup, fromBackup, error)) {
            // After an empty result the caller may save a new profile, which rewrites the backup
            // as well, so the unreadable one is copied first.
            KeepAside(backup);
            engine::Log::Error("Error occured when trying to load file at path: " + path.string() +
                               " and backup did not work.\n" + error);
            return std::nullopt;
        }
        if (AttemptRollback(path)) {
            return Load(profileId, false);
        }
        return std::nullopt;
    }
    UserData record;
    std::string error;
    if (ReadRecord(path, record, error)) {
        return record;
    }
    if (allowRestoreFromBackup) {
        engine::Log::Warning("Failed to load data file. Attempting to roll back.\n" + error);
        const std::filesystem::path backup = path.string() + backupExtension;
        UserData fromBackup;
        std::string backupError;
        const bool backupExists = Exists(backup);
        if (!backupExists || !ReadRecord(backup, fromBackup, backupError)) {
            // Neither file can be read: a new profile would be saved over both, so what they
            // hold is copied aside first.
            KeepAside(path);
            KeepAside(backup);
            if (backupExists) {
                // Copying an unreadable backup over the data file would only lose the data file.
                engine::Log::Error("Error occured when trying to load file at path: " +
                                   path.string() + " and backup did not work.\n" + backupError);
                return std::nullopt;
            }
        }
        // Reached with a backup that could be read or with none at all; in the second case the
        // call logs that and returns false.
        if (AttemptRollback(path)) {
            return Load(profileId, false);
        }
        return std::nullopt;
    }
    // Reached only when restoring is not allowed, as in the second pass after a rollback.
    engine::Log::Error("Error occured when trying to load file at path: " + path.string() +
                       " and backup did not work.\n" + error);
    return std::nullopt;
}

// Copies the raw bytes, still scrambled, and leaves the backup in place. Whether the backup can be
// parsed is not asked here; Load tests that beforehand.
bool FileDataHandler::AttemptRollback(const std::filesystem::path& fullPath) const {
    const std::filesystem::path backup = fullPath.string() + backupExtension;
    std::string failure = kNoBackup;
    if (Exists(backup)) {
        const std::optional<std::string> bytes = engine::ReadFile(backup);
        if (bytes && engine::WriteFileAtomic(fullPath, *bytes)) {
            engine::Log::Warning("Had to roll back to backup file at: " + backup.string());
            return true;
        }
        failure = "The backup could not be copied over the data file.";
    }
    engine::Log::Error("Error occured when trying to roll back to backup file at: " +
                       backup.string() + "\n" + failure);
    return false;
}

bool FileDataHandler::Save(const UserData& data, const ProfileId& profileId) const {
    if (!Usable(profileId)) {
        return false;
    }
    const std::filesystem::path path = DataFilePath(*profileId);
    const std::filesystem::path backup = path.string() + backupExtension;
    const std::filesystem::path temporary = path.string() + ".new";
    // Each failure up to and including the rename ends here. If the temporary file was never made,
    // removing it does nothing.
    auto fail = [&](const std::string& reason) {
        engine::Log::Error("Error occured when trying to save data to file: " + path.string() +
                           "\n" + reason);
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    };

    if (!engine::MakeDirectories(path.parent_path())) {
        return fail("The profile folder could not be made.");
    }
    std::string text = UserDataToJson(data);
    if (useEncryption) {
        text = EncryptDecrypt(text);
    }
    // The new text is checked in its own file; the data file and the backup stay untouched
    // until it has been read back whole.
    if (!engine::WriteFileAtomic(temporary, text)) {
        return fail("The file could not be written.");
    }
    UserData verified;
    std::string error;
    // Takes the same way back as Load, unscrambling included. It shows that the text parses, not
    // that each value equals the one in data.
    if (!ReadRecord(temporary, verified, error)) {
        return fail(std::string(kVerifyFailure) + "\n" + error);
    }
    std::error_code renameError;
    // The temporary file lies in the same folder and the rename replaces an existing data file.
    // Until the backup is written below, it still holds the text of an earlier save.
    std::filesystem::rename(temporary, path, renameError);
    if (renameError) {
        return fail("The file could not be put in place: " + renameError.message());
    }
    // The new profile is in place and verified: a backup that cannot be written does not undo
    // that, it only leaves the previous backup behind.
    if (!engine::WriteFileAtomic(backup, text)) {
        engine::Log::Warning("The profile was saved to " + path.string() +
                             ", but its backup could not be created.");
    }
    return true;
}

// Copies instead of moving, so the original stays where it is. Each file has one such copy, and a
// later one replaces it. A missing file is passed over quietly, which lets Load call this for a
// backup that may not exist.
void FileDataHandler::KeepAside(const std::filesystem::path& path) const {
    if (!Exists(path)) {
        return;
    }
    const std::filesystem::path damaged = path.string() + damagedExtension;
    const std::optional<std::string> bytes = engine::ReadFile(path);
    if (bytes && engine::WriteFileAtomic(damaged, *bytes)) {
        engine::Log::Warning("The profile file " + path.string() +
                             " could not be read; it was kept as " + damaged.string() + ".");
    } else {
        engine::Log::Error("The profile file " + path.string() +
                           " could not be read, nor kept aside as " + damaged.string() + ".");
    }
}

void FileDataHandler::Delete(const ProfileId& profileId) const {
    if (!Usable(profileId)) {
        return;
    }
    const std::filesystem::path path = DataFilePath(*profileId);
    // A backup alone still counts as a profile, because Load could bring the data file back from
    // it.
    if (!Exists(path) && !Exists(path.string() + backupExtension)) {
        engine::Log::Warning("Tried to delete profile data, but data was not found at path: " +
                             path.string());
        return;
    }
    // The id is a plain name, so this is a folder directly under the data folder.
    std::error_code error;
    // The whole folder goes, so the backup and copies kept aside in it disappear with the data
    // file and nothing is left to roll back to.
    std::filesystem::remove_all(dataDirPath / *profileId, error);
    if (error) {
        engine::Log::Error("Failed to delete profile data for profileId: " + *profileId +
                           " at path: " + path.string() + "\n" + error.message());
    }
}

std::vector<std::pair<std::string, UserData>> FileDataHandler::LoadAllProfiles() const {
    std::vector<std::string> ids;
    std::error_code error;
    // Errors end the loop instead of throwing: a data folder that does not exist gives an empty
    // list, and a failure partway keeps the names found so far.
    for (std::filesystem::directory_iterator it(dataDirPath, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code ignored;
        if (it->is_directory(ignored)) {
            ids.push_back(it->path().filename().string());
        }
    }
    std::sort(ids.begin(), ids.end());  // the same choice on every file system

    std::vector<std::pair<std::string, UserData>> profiles;
    for (const std::string& id : ids) {
        const bool valid = IsValidProfileId(id);
        const std::filesystem::path path = DataFilePath(id);
        if (!valid || (!Exists(path) && !Exists(path.string() + backupExtension))) {
            engine::Log::Warning(
                "Skipping directory when loading all profiles because it does not contain "
                "data: " +
                id);
            continue;
        }
        // A full Load with restoring allowed, so listing the profiles may repair files. One that
        // cannot be read is left out and the rest are still returned.
        if (std::optional<UserData> record = Load(id, true)) {
            profiles.emplace_back(id, std::move(*record));
        } else {
            engine::Log::Error("Tried to load profile but something went wrong. ProfileId: " + id);
        }
    }
    return profiles;
}

FileDataHandler::ProfileId FileDataHandler::GetMostRecentlyUpdatedProfileId() const {
    ProfileId newest;
    std::int64_t newestTicks = 0;
    for (const auto& [id, record] : LoadAllProfiles()) {
        const std::int64_t ticks = SaveTimeStamps::UtcTicksOf(record.LastUpdated);
        // The first profile is taken whatever its time, a later one only when strictly newer. The
        // ids come sorted, so a tie keeps the first name: with "a" at 100, "b" at 100 and "c" at
        // 90, "a" is chosen.
        if (!newest || ticks > newestTicks) {
            newest = id;
            newestTicks = ticks;
        }
    }
    // Empty when no profile could be read; the caller then has to supply an id.
    return newest;
}
