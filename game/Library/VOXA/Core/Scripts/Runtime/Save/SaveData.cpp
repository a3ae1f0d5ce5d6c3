/*
 * Holds the one current save in memory and converts it to and from JSON. Instance creates a save
 * with default settings on first use, and SetInstance puts another in its place. The ToJson and
 * ReadFrom overloads mirror each other through their key names, so a key has to change on both
 * sides together, and saves written earlier still carry the old one. Reading writes onto an
 * existing object, with extra checks for volumes, enumerations and maps.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/QualitySettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Logger.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace VOXA {
namespace {

// Returns a reference to the function's static pointer, so Instance, SetInstance and ResetInstance
// all act on the same one. Replacing that pointer is not synchronised between threads.
std::shared_ptr<SaveData>& Current() {
    static std::shared_ptr<SaveData> current;
    return current;
}

// Accepts a group's name first, then its number written in decimal. The number is compared as text
// and only against groups in the name table, so "01" does not match a group whose value is 1.
std::optional<AudioGroup> GroupFromKey(const std::string& key) {
    if (const auto named = kAudioGroupNames.Find(key)) {
        return named;
    }
    for (const auto& [group, name] : kAudioGroupNames) {
        if (key == std::to_string(static_cast<int>(group))) {
            return group;
        }
    }
    return std::nullopt;
}

// Volumes outside 0..1 (a hand-edited or damaged file) would reach the mixer as gains above
// unity or as the logarithm of a negative number.
void ReadVolumes(const engine::Json& json, std::map<AudioGroup, float>& volumes) {
    const engine::Json* member = engine::FindMember(json, "volumes");
    if (member == nullptr || !member->is_object()) {
        return;
    }
    for (const auto& [key, value] : member->items()) {
        const std::optional<AudioGroup> group = GroupFromKey(key);
        float volume = 0.0f;
        // The finite test has to come before the clamp, because a NaN fails both of the clamp's
        // comparisons and would pass through unchanged.
        if (!group || !engine::ReadValue(value, volume) || !std::isfinite(volume)) {
            Logger::LogWarning("Ignoring the saved volume \"" + key +
                               "\": not a sound group "
                               "with a number.");
            continue;
        }
        // A saved 1.7 is stored as 1 and -0.2 as 0. Groups that the file does not mention keep the
        // volume they had.
        volumes[*group] = std::clamp(volume, 0.0f, 1.0f);
    }
}

// An enumeration number outside the declared values keeps the field's value.
template <class E>
void ReadEnum(const engine::Json& json, std::string_view key, E& field, int count) {
    // The value is read into a copy, so the field changes only once the number has passed the
    // range check. That check expects the declared values to run from 0 to count - 1 without gaps.
    E read = field;
    if (engine::ReadInto(json, key, read) != engine::JsonRead::Read) {
        return;
    }
    if (static_cast<int>(read) < 0 || static_cast<int>(read) >= count) {
        Logger::LogWarning("Ignoring the saved " + std::string(key) + " " +
                           std::to_string(static_cast<int>(read)) + ": not a known value.");
        return;
    }
    field = read;
}

template <class V>
void ReadMap(const engine::Json& json, std::string_view key, std::map<std::string, V>& map) {
    const engine::Json* member = engine::FindMember(json, key);
    if (member == nullptr || !member->is_object()) {
        return;
    }
    for (const auto& [id, value] : member->items()) {
        // A fresh value for each entry keeps a failed read from carrying over the previous one.
        // Such an entry is skipped without a warning, and ids already in the map but not in the
        // file remain.
        V read{};
        if (engine::ReadValue(value, read)) {
            map[id] = read;
        }
    }
}

}  // namespace

// Quality level and resolution start from what is in effect when the object is constructed. The
// remaining choices set here come from the project settings, and without a VOXACore instance those
// fields keep their initial values, so the defaults depend on when the first save is created.
GameSettingsData::GameSettingsData()
    : qualityIndex(engine::QualitySettings::GetQualityLevel()),
      resolutionIndex(Helpers::GeneralHelper::GetCurrentResolutionIndex()) {
    if (const VOXACore* core = VOXACore::Instance()) {
        const VOXAUISettings& ui = core->UISettings();
        speedUnit = ui.speedUnit;
        distanceUnit = ui.distanceUnit;
        showNameplates = ui.showNameplates;
        const VOXAInputSettings& input = core->InputSettings();
        mobileInput = input.mobileControlType;
        vibrate = input.vibrate;
        showFPS = core->GeneralSettings().enableFpsReader;
    }
}

// The returned reference belongs to the current save. Fetch it again after SetInstance or
// ResetInstance, which can destroy the object it refers to.
SaveData& SaveData::Instance() {
    auto& current = Current();
    if (!current) {
        current = std::make_shared<SaveData>();
    }
    return *current;
}

// A null pointer is ignored and the current save stays; dropping it is the job of ResetInstance.
void SaveData::SetInstance(std::shared_ptr<SaveData> data) {
    if (data) {
        Current() = std::move(data);
    }
}

// The next call to Instance builds a new save and takes the default settings afresh.
void SaveData::ResetInstance() {
    Current().reset();
}

engine::Json ToJson(const PlayerData& data) {
    engine::Json json = engine::Json::object();
    json["firstName"] = data.firstName;
    json["lastName"] = data.lastName;
    json["countryIndex"] = data.countryIndex;
    json["selectedVehicleID"] = data.selectedVehicleID;
    json["currency"] = data.currency;
    json["xp"] = data.xp;
    json["totalWins"] = data.totalWins;
    json["totalRaces"] = data.totalRaces;
    json["totalDistance"] = data.totalDistance;
    return json;
}

engine::Json ToJson(const GameSettingsData& data) {
    engine::Json json = engine::Json::object();
    json["qualityIndex"] = data.qualityIndex;
    json["resolutionIndex"] = data.resolutionIndex;
    json["fullscreen"] = data.fullscreen;
    json["vSyncCount"] = data.vSyncCount;
    json["targetFPS"] = data.targetFPS;
    engine::Json volumes = engine::Json::object();
    for (const auto& [group, volume] : data.volumes) {
        // Keys are the group names where there is one, which keeps saved volumes with their group
        // even if the enumeration is renumbered.
        volumes[kAudioGroupNames.NameOrNumber(group)] = engine::JsonFloat(volume);
    }
    json["volumes"] = std::move(volumes);
    json["cameraPerspectiveIndex"] = data.cameraPerspectiveIndex;
    json["speedUnit"] = engine::ToJson(data.speedUnit);
    json["distanceUnit"] = engine::ToJson(data.distanceUnit);
    json["transmission"] = engine::ToJson(data.transmission);
    json["mobileInput"] = engine::ToJson(data.mobileInput);
    json["showNameplates"] = data.showNameplates;
    json["vibrate"] = data.vibrate;
    json["showFPS"] = data.showFPS;
    return json;
}

engine::Json ToJson(const SaveData& data) {
    engine::Json json = engine::Json::object();
    json["playerData"] = ToJson(data.playerData);
    json["gameSettingsData"] = ToJson(data.gameSettingsData);
    // Starting from an explicit object means that a player without any laps still gets an empty
    // object under this key.
    engine::Json laps = engine::Json::object();
    for (const auto& [id, seconds] : data.bestLaps) {
        laps[id] = engine::JsonFloat(seconds);
    }
    json["bestLaps"] = std::move(laps);
    engine::Json positions = engine::Json::object();
    for (const auto& [id, position] : data.bestSessionPosition) {
        positions[id] = position;
    }
    json["bestSessionPosition"] = std::move(positions);
    json["unlockedItems"] = engine::ToJson(data.unlockedItems);
    return json;
}

// The result of each read is ignored on purpose of nothing more than order: a field that cannot be
// read does not stop the ones after it.
void ReadFrom(const engine::Json& json, PlayerData& data) {
    engine::ReadInto(json, "firstName", data.firstName);
    engine::ReadInto(json, "lastName", data.lastName);
    engine::ReadInto(json, "countryIndex", data.countryIndex);
    engine::ReadInto(json, "selectedVehicleID", data.selectedVehicleID);
    engine::ReadInto(json, "currency", data.currency);
    engine::ReadInto(json, "xp", data.xp);
    engine::ReadInto(json, "totalWins", data.totalWins);
    engine::ReadInto(json, "totalRaces", data.totalRaces);
    engine::ReadInto(json, "totalDistance", data.totalDistance);
}

void ReadFrom(const engine::Json& json, GameSettingsData& data) {
    engine::ReadInto(json, "qualityIndex", data.qualityIndex);
    engine::ReadInto(json, "resolutionIndex", data.resolutionIndex);
    engine::ReadInto(json, "fullscreen", data.fullscreen);
    engine::ReadInto(json, "vSyncCount", data.vSyncCount);
    engine::ReadInto(json, "targetFPS", data.targetFPS);
    ReadVolumes(json, data.volumes);
    engine::ReadInto(json, "cameraPerspectiveIndex", data.cameraPerspectiveIndex);
    // The last argument is the number of accepted values, so 5 admits 0 to 4. Adding a value to
    // one of these enumerations means raising its count here, or a save using the new value is
    // refused with a warning and the setting keeps its earlier value.
    ReadEnum(json, "speedUnit", data.speedUnit, 2);
    ReadEnum(json, "distanceUnit", data.distanceUnit, 5);
    ReadEnum(json, "transmission", data.transmission, 2);
    ReadEnum(json, "mobileInput", data.mobileInput, 3);
    engine::ReadInto(json, "showNameplates", data.showNameplates);
    engine::ReadInto(json, "vibrate", data.vibrate);
    engine::ReadInto(json, "showFPS", data.showFPS);
}

// Both maps are merged into what the object already holds, so loading exactly the file's content
// needs a newly made SaveData. For an id present in both, the file's value wins.
void ReadFrom(const engine::Json& json, SaveData& data) {
    engine::ReadInto(json, "playerData", data.playerData);
    engine::ReadInto(json, "gameSettingsData", data.gameSettingsData);
    ReadMap(json, "bestLaps", data.bestLaps);
    ReadMap(json, "bestSessionPosition", data.bestSessionPosition);
    engine::ReadInto(json, "unlockedItems", data.unlockedItems);
}

}  // namespace VOXA
