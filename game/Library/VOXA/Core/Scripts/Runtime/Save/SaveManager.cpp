/*
 * Moves saved values between the file, the one in-memory SaveData record, and the live engine and
 * settings groups. Loading goes from file to record, then from record to engine and groups; saving
 * first copies the groups back into the record, then hands it to SerializationManager. _filePath
 * ties the two directions together: Load sets it, and Save writes nothing until it holds a name.
 * General() is asked again on each call, so a changed option counts from the next load or save.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveManager.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Screen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/AudioHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/CountrySettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SerializationManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefinition.h"

namespace VOXA {
namespace {

// Without a settings hub the save system runs on the general group's defaults.
const VOXAGeneralSettings& General() {
    // Static because callers receive a reference, which must stay valid after this function
    // returns.
    static const VOXAGeneralSettings defaults;
    const VOXACore* core = VOXACore::Instance();
    return core ? core->GeneralSettings() : defaults;
}

}  // namespace

std::string SaveManager::saveFileName() const {
    return General().saveFileName;
}

bool SaveManager::enableSaveSystem() const {
    return General().enableSaveSystem;
}

bool SaveManager::encryptData() const {
    return General().encryptSaveData;
}

// With an empty _filePath this is the profiles folder itself, so Save and DeleteSaveFile test the
// name before they touch anything on disk.
std::filesystem::path SaveManager::SaveFilePath() const {
    return Helpers::GeneralHelper::GetProfilesDirectory() / _filePath;
}

// For example "save.json" passes, while "", "..", "a/save.json" and "C:save.json" are refused.
bool SaveManager::IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    // The null character needs its own search: the list of separators is a C string and would end
    // at it.
    return name.find_first_of("/\\:") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

void SaveManager::Awake() {
    Singleton<SaveManager>::Awake();
    // A second instance must not load, since that would replace the live record and lose changes
    // not yet saved.
    if (IsDuplicate()) {
        return;
    }
    Load(saveFileName());
}

void SaveManager::Start() {
    if (IsDuplicate()) {
        return;
    }
    auto& volumes = SaveData::Instance().gameSettingsData.volumes;
    volumes[AudioGroup::Master] = 1.0f;
    const auto mixer = Helpers::AudioHelper::Mixer();
    for (const auto& [group, volume] : volumes) {
        Helpers::AudioHelper::SetAudioMixerVolume(mixer, group);
    }
}

void SaveManager::OnApplicationPause(bool paused) {
    if (paused) {
        Save();
    }
}

void SaveManager::OnApplicationQuit() {
    if (General().saveOnApplicationQuit) {
        Save();
    }
}

void SaveManager::Load(const std::string& fileName) {
    if (!enableSaveSystem()) {
        Logger::Log(*this, "Load aborted! The save system is not enabled!");
        return;
    }
    if (!IsPlainFileName(fileName)) {
        Logger::LogError(*this, "The save file name \"" + fileName +
                                    "\" is not a plain file name; nothing was loaded.");
        return;
    }
    // Kept before the file is read, so that a first run with no file still gives Save a name to
    // write to.
    _filePath = fileName;
    // Fetched even when encryptData() is false, because a file that does not parse as plain text
    // is tried again with this key.
    const std::string key = SerializationManager::UsableKey(General().saveEncryptionKey);
    // A null result (no file, or none that could be read) leaves the current record in place, and
    // the steps below then apply what it already holds.
    SaveData::SetInstance(SerializationManager::Load<SaveData>(SaveFilePath(), encryptData(), key));

    ApplyGraphics();
    // Has to happen before the next Save, whose PullPreferences would otherwise overwrite the
    // loaded preferences with the groups' old values.
    PushPreferences();

    const std::string& selected = SaveData::Instance().playerData.selectedVehicleID;
    // A blank ID leaves the current selection alone; an ID that matches no vehicle in the content
    // settings sets the selection to null.
    if (selected.find_first_not_of(" \t\r\n") != std::string::npos) {
        std::shared_ptr<VehicleDefinition> found;
        if (const VOXACore* core = VOXACore::Instance()) {
            for (const auto& vehicle : core->ContentSettings().vehicles) {
                if (vehicle && vehicle->ID() == selected) {
                    found = vehicle;
                    break;
                }
            }
        }
        VOXACore::runtimeData.SelectedVehicle = found;
    }
}

bool SaveManager::Save() {
    if (!enableSaveSystem()) {
        Logger::Log(*this, "Save aborted! The save system is not enabled!");
        return false;
    }
    if (_filePath.find_first_not_of(" \t\r\n") == std::string::npos) {
        return false;
    }
    // Preferences changed during play live in the settings groups, so they are collected before
    // the record is written.
    PullPreferences();
    SaveData& data = SaveData::Instance();
    const VOXAGeneralSettings& general = General();
    // Without a profile the record keeps the names and country it already has.
    if (const ProfileDefinition* profile = general.playerProfile.get()) {
        data.playerData.firstName = profile->firstName;
        data.playerData.lastName = profile->lastName;
        if (const CountrySettings* countries = general.countrySettings.get()) {
            data.playerData.countryIndex = countries->GetCountryIndex(profile->nationality.get());
        }
    }
    const std::string key = SerializationManager::UsableKey(general.saveEncryptionKey);
    return SerializationManager::Save(data, SaveFilePath(), encryptData(), key);
}

void SaveManager::DeleteSaveFile() {
    const std::filesystem::path path = SaveFilePath();
    std::error_code ignored;
    if (!_filePath.empty() && std::filesystem::exists(path, ignored)) {
        std::filesystem::remove(path, ignored);
        // The backup has to go too, or the Load below would find it and bring the deleted data
        // back.
        std::filesystem::remove(SerializationManager::BackupPath(path), ignored);
        Load(saveFileName());
    }
}

// Mobile platforms get only the quality level and the frame rate; window size and vertical sync
// are left untouched there.
void SaveManager::ApplyGraphics() {
    GameSettingsData& settings = SaveData::Instance().gameSettingsData;
    engine::QualitySettings::SetQualityLevel(settings.qualityIndex, true);
    engine::Application::SetTargetFrameRate(settings.targetFPS);
    if (Helpers::GeneralHelper::IsMobilePlatform()) {
        return;
    }
    const std::vector<engine::Resolution> sizes = Helpers::GeneralHelper::GetResolutionsList(720);
    // A display that offers no size of 720 lines or more leaves the window as it is.
    if (!sizes.empty()) {
        // The index is written back, so the next save stores the corrected one. With five sizes,
        // the default -1 becomes 0 and a stored 9 becomes 4. The list must not be empty here, as
        // std::clamp needs an upper bound no lower than 0.
        settings.resolutionIndex =
            std::clamp(settings.resolutionIndex, 0, static_cast<int>(sizes.size()) - 1);
        const engine::Resolution& size = sizes[static_cast<std::size_t>(settings.resolutionIndex)];
        engine::Screen::SetResolution(size.width, size.height, settings.fullscreen);
    }
    engine::QualitySettings::SetVSyncCount(settings.vSyncCount);
}

// The mirror image of PullPreferences: a preference added to one must be added to the other, or it
// is lost on load or on save. Without a settings hub both do nothing and the record keeps its
// values.
void SaveManager::PushPreferences() {
    const VOXACore* core = VOXACore::Instance();
    if (core == nullptr) {
        return;
    }
    const GameSettingsData& settings = SaveData::Instance().gameSettingsData;
    VOXAUISettings& ui = core->UISettings();
    ui.speedUnit = settings.speedUnit;
    ui.distanceUnit = settings.distanceUnit;
    ui.showNameplates = settings.showNameplates;
    core->VehicleSettings().transmissionType = settings.transmission;
    VOXAInputSettings& input = core->InputSettings();
    input.mobileControlType = settings.mobileInput;
    input.vibrate = settings.vibrate;
    core->GeneralSettings().enableFpsReader = settings.showFPS;
}

void SaveManager::PullPreferences() {
    const VOXACore* core = VOXACore::Instance();
    if (core == nullptr) {
        return;
    }
    GameSettingsData& settings = SaveData::Instance().gameSettingsData;
    const VOXAUISettings& ui = core->UISettings();
    settings.speedUnit = ui.speedUnit;
    settings.distanceUnit = ui.distanceUnit;
    settings.showNameplates = ui.showNameplates;
    settings.transmission = core->VehicleSettings().transmissionType;
    const VOXAInputSettings& input = core->InputSettings();
    settings.mobileInput = input.mobileControlType;
    settings.vibrate = input.vibrate;
    settings.showFPS = core->GeneralSettings().enableFpsReader;
}

}  // namespace VOXA
