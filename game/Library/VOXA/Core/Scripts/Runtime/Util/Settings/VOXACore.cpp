/*
 * Gives the rest of the kit its settings groups. Each accessor returns the assigned group or,
 * after a warning, the built-in fallback; that choice is made at every call, so a group set later
 * takes effect at once. The reader fills the assigned groups and may replace fallbacks, but never
 * with null, because the accessors dereference the fallback unchecked.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Util/AssetReaders.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Logger.h"

namespace VOXA {

// One object shared by the whole program, not one for each core.
RuntimeData VOXACore::runtimeData;

namespace {

// Returns a reference into a shared group, so writing through it changes the group for all users.
// Do not keep it across a Set call: replacing the group may free the old one.
template <class T>
T& Assigned(const std::shared_ptr<T>& assigned, const std::shared_ptr<T>& fallback,
            std::string_view label) {
    if (assigned) {
        return *assigned;
    }
    Logger::LogWarning(VOXACore::FallbackWarning(label));
    return *fallback;
}

// A null argument is ignored, so a setter can replace a group but cannot clear it back to the
// fallback.
template <class T>
void AssignIfSet(std::shared_ptr<T>& field, std::shared_ptr<T> settings) {
    if (settings) {
        field = std::move(settings);
    }
}

}  // namespace

// Puts the label in place of the "{0}" in NullWarning. That text must contain the placeholder:
// without it find returns npos and replace throws std::out_of_range.
std::string VOXACore::FallbackWarning(std::string_view label) {
    std::string text = NullWarning;
    text.replace(text.find("{0}"), 3, label);
    return text;
}

VOXAGeneralSettings& VOXACore::GeneralSettings() const {
    return Assigned(generalSettings, _fallbackGeneralSettings, "General Settings");
}
VOXASceneSettings& VOXACore::SceneSettings() const {
    return Assigned(sceneSettings, _fallbackSceneSettings, "Scene Settings");
}
VOXAContentSettings& VOXACore::ContentSettings() const {
    return Assigned(contentSettings, _fallbackContentSettings, "Content Settings");
}
VOXARaceSettings& VOXACore::RaceSettings() const {
    return Assigned(raceSettings, _fallbackRaceSettings, "Race Settings");
}
VOXAAISettings& VOXACore::AISettings() const {
    return Assigned(aiSettings, _fallbackAiSettings, "AI Settings");
}
VOXAUISettings& VOXACore::UISettings() const {
    return Assigned(uiSettings, _fallbackUiSettings, "UI Settings");
}
VOXAAudioSettings& VOXACore::AudioSettings() const {
    return Assigned(audioSettings, _fallbackAudioSettings, "Audio Settings");
}
VOXAInputSettings& VOXACore::InputSettings() const {
    return Assigned(inputSettings, _fallbackInputSettings, "Input Settings");
}
// The warning calls this group "Vehicle Physics Settings", which is the text to look for in the
// log.
VOXAVehicleSettings& VOXACore::VehicleSettings() const {
    return Assigned(vehicleSettings, _fallbackVehicleSettings, "Vehicle Physics Settings");
}

void VOXACore::SetGeneralSettings(std::shared_ptr<VOXAGeneralSettings> settings) {
    AssignIfSet(generalSettings, std::move(settings));
}
void VOXACore::SetSceneSettings(std::shared_ptr<VOXASceneSettings> settings) {
    AssignIfSet(sceneSettings, std::move(settings));
}
void VOXACore::SetContentSettings(std::shared_ptr<VOXAContentSettings> settings) {
    AssignIfSet(contentSettings, std::move(settings));
}
void VOXACore::SetRaceSettings(std::shared_ptr<VOXARaceSettings> settings) {
    AssignIfSet(raceSettings, std::move(settings));
}
void VOXACore::SetAISettings(std::shared_ptr<VOXAAISettings> settings) {
    AssignIfSet(aiSettings, std::move(settings));
}
void VOXACore::SetUISettings(std::shared_ptr<VOXAUISettings> settings) {
    AssignIfSet(uiSettings, std::move(settings));
}
void VOXACore::SetInputSettings(std::shared_ptr<VOXAInputSettings> settings) {
    AssignIfSet(inputSettings, std::move(settings));
}
void VOXACore::SetVehicleSettings(std::shared_ptr<VOXAVehicleSettings> settings) {
    AssignIfSet(vehicleSettings, std::move(settings));
}

// Makes the same choice as GeneralSettings() but logs nothing, so code that is itself part of
// logging can use it without calling back into the logger.
const VOXAGeneralSettings& VOXACore::GeneralSettingsQuiet() const {
    return generalSettings ? *generalSettings : *_fallbackGeneralSettings;
}

namespace {

// A fallback named in the file replaces the built-in one; a broken one keeps it.
template <class T>
void ReadFallback(const engine::Json& json, std::string_view key, std::shared_ptr<T>& field) {
    // Reading into a copy keeps the current fallback in place if the result is null.
    std::shared_ptr<T> named = field;
    if (AssetReaders::ReadAsset(json, key, named) && named) {
        field = std::move(named);
    }
}

}  // namespace

// An assigned group missing from the file stays null here; the fallback is not copied in, but
// chosen later by the accessor.
void ReadFrom(const engine::Json& json, VOXACore& core) {
    engine::ReadInto(json, "versionNumber", core.versionNumber);
    AssetReaders::ReadAsset(json, "generalSettings", core.generalSettings);
    AssetReaders::ReadAsset(json, "sceneSettings", core.sceneSettings);
    AssetReaders::ReadAsset(json, "contentSettings", core.contentSettings);
    AssetReaders::ReadAsset(json, "raceSettings", core.raceSettings);
    AssetReaders::ReadAsset(json, "aiSettings", core.aiSettings);
    AssetReaders::ReadAsset(json, "uiSettings", core.uiSettings);
    AssetReaders::ReadAsset(json, "audioSettings", core.audioSettings);
    AssetReaders::ReadAsset(json, "inputSettings", core.inputSettings);
    AssetReaders::ReadAsset(json, "vehicleSettings", core.vehicleSettings);
    ReadFallback(json, "_fallbackGeneralSettings", core._fallbackGeneralSettings);
    ReadFallback(json, "_fallbackSceneSettings", core._fallbackSceneSettings);
    ReadFallback(json, "_fallbackContentSettings", core._fallbackContentSettings);
    ReadFallback(json, "_fallbackRaceSettings", core._fallbackRaceSettings);
    ReadFallback(json, "_fallbackAiSettings", core._fallbackAiSettings);
    ReadFallback(json, "_fallbackUiSettings", core._fallbackUiSettings);
    ReadFallback(json, "_fallbackAudioSettings", core._fallbackAudioSettings);
    ReadFallback(json, "_fallbackInputSettings", core._fallbackInputSettings);
    ReadFallback(json, "_fallbackVehicleSettings", core._fallbackVehicleSettings);
}

}  // namespace VOXA
