#pragma once
// The kit's save record, one for the run: the player's name, country, selected vehicle, money,
// experience and race counts, the preferences (graphics, volumes, camera, units, transmission,
// mobile control, name plates, rumble, frame-rate readout), best laps per track, best positions
// per session and unlocked items. Written as indented JSON with the keys in the order below.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/AudioGroup.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/Units.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/VehicleEnums.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAInputSettings.h"

namespace VOXA {

struct PlayerData {
    std::string firstName = "Player";
    std::string lastName;
    // The profile's nationality in the country list; -1 when it is not listed.
    int countryIndex = 0;
    std::string selectedVehicleID;
    int currency = 0;
    int xp = 0;
    int totalWins = 0;
    int totalRaces = 0;
    // Metres ridden by the player's vehicle.
    int totalDistance = 0;
};

// A new record takes its defaults from the engine and the settings groups.
struct GameSettingsData {
    int qualityIndex = 0;
    int resolutionIndex = -1;
    bool fullscreen = true;
    int vSyncCount = 0;
    // -1: the platform's own frame rate.
    int targetFPS = -1;
    // Linear volumes 0..1; groups without an entry keep the mixer's own level.
    std::map<AudioGroup, float> volumes{
        {AudioGroup::Master, 1.0f}, {AudioGroup::Music, 0.7f}, {AudioGroup::SFX, 1.0f}};
    int cameraPerspectiveIndex = 0;
    SpeedUnit speedUnit = SpeedUnit::KMH;
    DistanceUnit distanceUnit = DistanceUnit::Meters;
    TransmissionType transmission = TransmissionType::Automatic;
    MobileControlType mobileInput = MobileControlType::Touch;
    bool showNameplates = true;
    bool vibrate = true;
    bool showFPS = true;

    GameSettingsData();
};

struct SaveData {
    PlayerData playerData;
    GameSettingsData gameSettingsData;
    // Track ID -> best lap in seconds.
    std::map<std::string, float> bestLaps;
    // Session ID -> best finishing position.
    std::map<std::string, int> bestSessionPosition;
    std::vector<std::string> unlockedItems;

    // The run's record, made with the defaults on first use.
    static SaveData& Instance();
    // Replaces the run's record; none is ignored.
    static void SetInstance(std::shared_ptr<SaveData> data);
    // Drops the record so that the next use makes a fresh one (tests).
    static void ResetInstance();
};

engine::Json ToJson(const PlayerData& data);
engine::Json ToJson(const GameSettingsData& data);
engine::Json ToJson(const SaveData& data);
void ReadFrom(const engine::Json& json, PlayerData& data);
void ReadFrom(const engine::Json& json, GameSettingsData& data);
void ReadFrom(const engine::Json& json, SaveData& data);

}  // namespace VOXA
