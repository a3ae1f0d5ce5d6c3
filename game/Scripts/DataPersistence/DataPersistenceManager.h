#pragma once
// Keeps the player profile on disk. At boot (after the static data has loaded) Initialize picks
// the profile saved last, loads it or makes a new one from the constants sheet, and hands the
// record to the profile holders; from then on the profile is saved every autoSaveTimeSeconds of
// scaled game time, when the app is paused, resumed or quits, and when asked. A persistent
// singleton component: the first instance stays for the whole run, later ones remove
// themselves. Nothing is shown to the player; every failure is a log line.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "game/Scripts/DataPersistence/FileDataHandler.h"
#include "game/Scripts/DataPersistence/IDataPersistence.h"
#include "game/Scripts/DataPersistence/UserData.h"
#include "game/Scripts/Singleton/PersistentSingleton.h"

class DataPersistenceManager final
    : public GameSDK::Singleton::PersistentSingleton<DataPersistenceManager> {
public:
    // ---- Scene settings ----
    bool disableDataPersistence = false;
    bool initializeDataIfNull = true;
    bool overrideSelectedProfileId = false;
    std::string testSelectedProfileId = "test";
    std::string fileName = "UserData.json";
    bool useEncryption = true;
    // The scrambling key: a file reads back only with the key it was written with.
    std::string encryptionCodeWord = FileDataHandler::kDefaultCodeWord;
    // The profile a fresh install saves under, so that its first profile is kept.
    std::string defaultProfileId = "default";
    float autoSaveTimeSeconds = 60.0f;

    // ---- State ----
    std::optional<UserData> userData;

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void Initialize();
    // True when the profile was written; false when nothing was due or the write failed.
    bool SaveUserData();
    void LoadUserData();
    void NewUserData();
    void PushData();
    void SaveData();
    void InitializeSelectedProfileId();
    void FindAllDataPersistenceObjects();
    // Appends the profile as the last holder.
    void AddDataInterface();
    void StartAutoSaving();
    engine::Routine AutoSave();

    bool HasUserData() const { return userData.has_value(); }
    std::vector<std::pair<std::string, UserData>> GetAllProfilesUserData() const;
    void ChangeSelectedProfileId(std::string newProfileId);
    void DeleteProfileData(const std::string& profileId);
    void DeleteData();
    void OnPauseApp();
    void OnResumeApp();

    const FileDataHandler::ProfileId& selectedProfileId() const { return selectedProfileId_; }
    bool isFirstLoadData() const { return isFirstLoadData_; }
    const FileDataHandler* dataHandler() const { return dataHandler_ ? &*dataHandler_ : nullptr; }

private:
    using Holder = std::function<IDataPersistence*()>;

    std::vector<Holder> dataPersistenceObjects_;
    std::optional<FileDataHandler> dataHandler_;
    FileDataHandler::ProfileId selectedProfileId_ = std::string();
    engine::Coroutine autoSaveCoroutine_;
    bool isFirstLoadData_ = false;
};
