/*
 * Moves one profile record between the disk and the objects that hold the player's state. Loading
 * fills userData from the file handler and passes it to the holders; saving first collects from
 * the holders, then writes the file. isFirstLoadData_ guards that order: nothing is saved until a
 * record has been handed out, so holders that were never filled cannot overwrite a profile.
 * Initialize makes the file handler, and without it loading and saving do nothing.
 */
#include "game/Scripts/DataPersistence/DataPersistenceManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefinition.h"
#include "game/Scripts/Common/GlobalFunction.h"
#include "game/Scripts/DataPersistence/SaveTimeStamps.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/User/UserInfo.h"

// The order matters: choosing the profile uses the handler, the search clears the holder list
// before the profile is added to it, and loading reaches only holders already listed.
void DataPersistenceManager::Initialize() {
    engine::Log::Info("DataPersistence Init");
    dataHandler_.emplace(engine::Application::persistentDataPath(), fileName, useEncryption,
                         encryptionCodeWord);
    isFirstLoadData_ = false;
    InitializeSelectedProfileId();
    FindAllDataPersistenceObjects();
    AddDataInterface();
    LoadUserData();
    StartAutoSaving();
}

// Needs dataHandler_ to be set. The test id replaces whatever was found on disk, so the default id
// is used only without the override.
void DataPersistenceManager::InitializeSelectedProfileId() {
    selectedProfileId_ = dataHandler_->GetMostRecentlyUpdatedProfileId();
    if (overrideSelectedProfileId) {
        selectedProfileId_ = testSelectedProfileId;
        engine::Log::Warning("Override selected profile id with test id: " + testSelectedProfileId);
    }
    if (!selectedProfileId_) {
        // A fresh install: without an id its first profile would never be written.
        selectedProfileId_ = defaultProfileId;
        engine::Log::Info("No saved profile found; using the profile id: " + defaultProfileId);
    }
}

void DataPersistenceManager::FindAllDataPersistenceObjects() {
    dataPersistenceObjects_.clear();
    for (IDataPersistence* holder : engine::FindObjectsOfType<IDataPersistence>(true)) {
        engine::Ref<IDataPersistence> ref(holder);
        // The reference is asked again on each call, so a holder that is gone by then gives null
        // and is skipped.
        dataPersistenceObjects_.push_back([ref] { return ref.get(); });
    }
}

void DataPersistenceManager::AddDataInterface() {
    dataPersistenceObjects_.push_back([]() -> IDataPersistence* { return &UserInfo::Instance(); });
}

void DataPersistenceManager::LoadUserData() {
    if (disableDataPersistence || !dataHandler_) {
        return;
    }
    // An empty result also clears the record in memory.
    userData = dataHandler_->Load(selectedProfileId_, true);
    if (userData) {
        PushData();
    } else if (initializeDataIfNull) {
        NewUserData();
    } else {
        engine::Log::Info(
            "No data was found. A New Game needs to be started before data can be loaded.");
    }
}

void DataPersistenceManager::NewUserData() {
    engine::Log::Info("NewUserData");
    UserData record;
    if (const DataManager* data = DataManager::Instance(); data && data->isLoaded()) {
        const int bikeId = data->InitialBikeID();
        record.CurrentBikeID = bikeId;
        record.Cash = data->InitialCash();
        const auto bike = data->GetItemById<Data::Model::Bike>(bikeId);
        // Without a bike row or its definition the profile starts with no owned bike; without a
        // default skin the bike is owned but lists no skins.
        if (const auto definition = bike ? data->GetDefinitionByBikeID(bikeId) : nullptr) {
            UserBikeData owned(bikeId);
            owned.DefinitionID = definition->ID();
            owned.IsUnlocked = true;
            if (const auto skin = bike->DefaultBodyMaterial.get()) {
                owned.OwnedSkinIDs = {skin->id()};
                owned.SelectedSkinID = skin->id();
            }
            record.OwnedBikeData.Set(bikeId, std::move(owned));
        }
        record.RiderPartInfo.ownedRiderPartIds = {data->InitialSuitID(), data->InitialHelmetID()};
        record.RiderPartInfo.selectedHelmetID = data->InitialHelmetID();
        record.RiderPartInfo.selectedSuitID = data->InitialSuitID();
    } else {
        engine::Log::Error(
            "NewUserData: the static data is not loaded; the new profile has no "
            "starting bike, cash or rider parts");
    }
    userData = std::move(record);
    // The record is handed out before it is saved, because SaveUserData collects from the holders
    // first and their old state would otherwise replace the starting values.
    PushData();
    SaveUserData();
}

// The caller must make sure that userData is set; the same goes for SaveData.
void DataPersistenceManager::PushData() {
    isFirstLoadData_ = true;
    for (const Holder& holder : dataPersistenceObjects_) {
        if (IDataPersistence* target = holder()) {
            target->LoadData(*userData);
        }
    }
}

void DataPersistenceManager::SaveData() {
    for (const Holder& holder : dataPersistenceObjects_) {
        if (IDataPersistence* target = holder()) {
            target->SaveData(*userData);
        }
    }
}

bool DataPersistenceManager::SaveUserData() {
    if (!isFirstLoadData_ || disableDataPersistence || !dataHandler_) {
        return false;
    }
    if (!userData) {
        engine::Log::Warning(
            "No data was found. A New Game needs to be started before data can be saved.");
        return false;
    }
    // Collecting comes before stamping, so no holder can overwrite the times. LastUpdated decides
    // which profile is picked at the next start.
    SaveData();
    const std::int64_t now = SaveTimeStamps::NowUtcMilliseconds();
    userData->LastUpdated = SaveTimeStamps::ToLocalBinary(now);
    userData->LastSaveTime = GlobalFunction::GetTimeStamp();
    return dataHandler_->Save(*userData, selectedProfileId_);
}

void DataPersistenceManager::StartAutoSaving() {
    // A second call stops the running loop, so two never save side by side.
    if (autoSaveCoroutine_) {
        StopCoroutine(autoSaveCoroutine_);
    }
    autoSaveCoroutine_ = StartCoroutine(AutoSave());
}

engine::Routine DataPersistenceManager::AutoSave() {
    while (true) {
        // The wait comes first, and the interval is read anew each round.
        co_await engine::WaitSeconds{autoSaveTimeSeconds};
        // A failed save has logged its error; only a written one is reported as saved.
        if (SaveUserData()) {
            engine::Log::Info("Auto Saved Game");
        }
    }
}

void DataPersistenceManager::OnApplicationPause(bool paused) {
    if (paused) {
        OnPauseApp();
    } else {
        OnResumeApp();
    }
}

void DataPersistenceManager::OnApplicationQuit() {
    SaveUserData();
}

void DataPersistenceManager::OnPauseApp() {
    SaveUserData();
}

void DataPersistenceManager::OnResumeApp() {
    if (isFirstLoadData_) {
        SaveUserData();
    }
}

std::vector<std::pair<std::string, UserData>> DataPersistenceManager::GetAllProfilesUserData()
    const {
    // Reading can also write: a profile with a damaged or missing data file is restored from its
    // backup on the way.
    return dataHandler_ ? dataHandler_->LoadAllProfiles()
                        : std::vector<std::pair<std::string, UserData>>{};
}

// The current record is not saved here; a caller that wants to keep its latest changes calls
// SaveUserData first.
void DataPersistenceManager::ChangeSelectedProfileId(std::string newProfileId) {
    selectedProfileId_ = std::move(newProfileId);
    LoadUserData();
}

void DataPersistenceManager::DeleteProfileData(const std::string& profileId) {
    if (!dataHandler_) {
        return;
    }
    dataHandler_->Delete(profileId);
    // The choice is made anew from what is left on disk, whichever profile was deleted. With none
    // left and no test override, the default id is taken.
    InitializeSelectedProfileId();
    LoadUserData();
}

void DataPersistenceManager::DeleteData() {
    // A handler built from the settings lets this work before Initialize has run. The record in
    // memory stays as it is.
    const FileDataHandler handler(engine::Application::persistentDataPath(), fileName,
                                  useEncryption, encryptionCodeWord);
    std::error_code ignored;
    if (FileDataHandler::IsValidProfileId(testSelectedProfileId) &&
        std::filesystem::exists(handler.DataFilePath(testSelectedProfileId), ignored)) {
        engine::Log::Info("Deleted data");
    }
    handler.Delete(testSelectedProfileId);
}
