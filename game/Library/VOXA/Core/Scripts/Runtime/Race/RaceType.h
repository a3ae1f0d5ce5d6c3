#pragma once
// A race's rule set: how long it lasts, what positions are ranked by and in which order, the
// session timer and what its expiry does, lap and competitor limits, elimination, ghost and
// handling. A plain data asset without an ID, shared by every session that names it.
#include <string>

#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/VehicleEnums.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceEnums.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"

namespace VOXA {

struct RaceType : DataAsset {
    std::string displayName;
    std::string description;
    RaceDurationMode raceDurationMode = RaceDurationMode::LapBased;
    RacePositioningMode positioningMode = RacePositioningMode::Distance;
    SortOrder positionSortMode = SortOrder::Descending;
    RaceTimerMode timerMode = RaceTimerMode::Global;
    GlobalTimerElapsedAction globalTimerElapsedAction = GlobalTimerElapsedAction::Finish;
    int minLaps = 1;
    // A maximum of 1 makes a solo session.
    int minCompetitorCount = 1;
    int maxCompetitorCount = 20;
    bool infiniteLaps = false;
    bool disqualifyLastPlaceEachLap = false;
    bool allowGhost = false;
    VehicleHandlingMode vehicleHandlingMode = VehicleHandlingMode::Grip;
    bool selectableFromMenu = true;
    // A bit set: bit i is the track layout numbered i.
    TrackLayoutType allowedTrackLayouts = static_cast<TrackLayoutType>(0);
};

void ReadFrom(const engine::Json& json, RaceType& raceType);

}  // namespace VOXA
