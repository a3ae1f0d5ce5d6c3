#pragma once
// The race interface's settings: time formats, display units, UI sounds, the screens the race
// flow opens, HUD and board layouts, board formats, name plates, the waypoint arrow, minimap
// blip names, the did-not-finish text, the currency format and target-score icons.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/DisplayFormats.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/Units.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/TargetScoreIcon.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/PrefabReference.h"

namespace VOXA {

// Defined with the race interface, under UI/.
struct UIScreenID;
struct RaceUILayout;
struct RaceBoardLayout;

struct VOXAUISettings : DataAsset {
    TimeFormat raceTimerFormat = TimeFormat::MinSecMs;
    TimeFormat realtimeGapTimerFormat = TimeFormat::SecMs;
    SpeedUnit speedUnit = SpeedUnit::KMH;
    DistanceUnit distanceUnit = DistanceUnit::Meters;
    std::string buttonHoverSound = "button_hover";
    std::string buttonClickSound = "button_click";
    std::shared_ptr<UIScreenID> preRaceScreen;
    std::shared_ptr<UIScreenID> raceScreen;
    std::shared_ptr<UIScreenID> postRaceScreen;
    std::shared_ptr<UIScreenID> pauseScreen;
    std::shared_ptr<UIScreenID> replayScreeen;
    std::vector<PrefabReference> modalWindowPrefabs;
    std::shared_ptr<RaceUILayout> defaultRaceUILayout;
    std::vector<std::shared_ptr<RaceUILayout>> raceUILayouts;
    std::shared_ptr<RaceBoardLayout> defaultRaceBoardLayout;
    std::vector<std::shared_ptr<RaceBoardLayout>> raceBoardLayouts;
    NumberDisplayMode raceBoardPositionFormat = NumberDisplayMode::Single;
    NumberDisplayMode raceBoardlapFormat = NumberDisplayMode::Single;
    VehicleNameDisplayMode raceBoardVehicleNameFormat = VehicleNameDisplayMode::FullName;
    NameDisplayMode raceBoardNameFormat = NameDisplayMode::FullName;
    PrefabReference nameplate;
    PrefabReference waypointArrow;
    bool showNameplates = true;
    bool showWaypointArrow = false;
    std::string playerMinimapBlip = "player";
    std::string opponentMinimapBlip = "opponent";
    std::string dnfString = "DNF";
    std::string currencyFormat = "Cr {0}";
    std::vector<TargetScoreIcon> targetScoreIcons;
};

void ReadFrom(const engine::Json& json, VOXAUISettings& settings);

}  // namespace VOXA
