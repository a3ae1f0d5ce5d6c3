#pragma once
// Reads and writes the profile file: <data folder>/<profile id>/<file name>, JSON of UserData,
// optionally scrambled (each UTF-16 code unit XORed with the key's code unit at i mod key
// length), with a ".bak" copy of the last verified save. A save goes to a temporary file that is
// flushed, read back and parsed, and only then renamed into place and copied to the backup; a
// file that cannot be read is restored from the backup once; when neither can be read, both are
// copied aside as "<file>.damaged" before anything is written over them. Profile ids are plain
// names (letters, digits, '-' and '_'): anything else is refused before it reaches a path.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Scripts/DataPersistence/UserData.h"

class FileDataHandler {
public:
    using ProfileId = std::optional<std::string>;

    static constexpr const char* kDefaultCodeWord = "moto";

    FileDataHandler(std::filesystem::path dataDirPath, std::string dataFileName, bool useEncryption,
                    std::string encryptionCodeWord = kDefaultCodeWord);

    // The profile's record, or none (missing file, or unreadable even after the rollback).
    std::optional<UserData> Load(const ProfileId& profileId, bool allowRestoreFromBackup) const;
    // True when the record was written and verified; a backup that could not be written is a
    // warning only. Every failure is logged.
    bool Save(const UserData& data, const ProfileId& profileId) const;
    void Delete(const ProfileId& profileId) const;
    // Every profile folder's record, by folder name in name order.
    std::vector<std::pair<std::string, UserData>> LoadAllProfiles() const;
    // The profile saved last (the first of equal ones), or none.
    ProfileId GetMostRecentlyUpdatedProfileId() const;

    std::string EncryptDecrypt(std::string_view data) const;
    bool AttemptRollback(const std::filesystem::path& fullPath) const;

    static bool IsValidProfileId(std::string_view profileId);
    std::filesystem::path DataFilePath(const std::string& profileId) const;

private:
    // The record of the file's bytes, or the reason it cannot be read.
    bool ReadRecord(const std::filesystem::path& path, UserData& out, std::string& error) const;
    // The id when it may be used; logs the refusal of an unsafe one.
    bool Usable(const ProfileId& profileId) const;
    // Copies an unreadable file to "<file>.damaged" (replacing an older copy), so that the
    // next save cannot wipe what it held.
    void KeepAside(const std::filesystem::path& path) const;

    std::filesystem::path dataDirPath;
    std::string dataFileName;
    bool useEncryption;
    std::string encryptionCodeWord;
    std::string backupExtension = ".bak";
    std::string damagedExtension = ".damaged";
};
