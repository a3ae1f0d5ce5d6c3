// Readers of the race data files: sessions, rule sets, entrants, rewards, profiles, countries,
// zones and board records. Each member keeps its default when missing or of the wrong kind.
#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/BoardItem.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceType.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RecommendZone.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/TrackDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/AssetReaders.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleClass.h"

namespace VOXA {

using AssetReaders::ReadAsset;
using AssetReaders::ReadAssetList;
using engine::ReadInto;

// Enumerations are stored as numbers: a raceDurationMode of 2 means LapAndTime, and a
// globalTimerElapsedAction of 1 means DisqualifyLastPlace. Reordering those enumerations would
// change the meaning of existing files.
void ReadFrom(const engine::Json& json, RaceType& raceType) {
    ReadInto(json, "displayName", raceType.displayName);
    ReadInto(json, "description", raceType.description);
    ReadInto(json, "raceDurationMode", raceType.raceDurationMode);
    ReadInto(json, "positioningMode", raceType.positioningMode);
    ReadInto(json, "positionSortMode", raceType.positionSortMode);
    ReadInto(json, "timerMode", raceType.timerMode);
    ReadInto(json, "globalTimerElapsedAction", raceType.globalTimerElapsedAction);
    ReadInto(json, "minLaps", raceType.minLaps);
    // One key fills two members, the minimum first: a pair of 2 and 8 gives a minimum of 2 and a
    // maximum of 8.
    AssetReaders::ReadIntPair(json, "minMaxCompetitorCount", raceType.minCompetitorCount,
                              raceType.maxCompetitorCount);
    ReadInto(json, "infiniteLaps", raceType.infiniteLaps);
    ReadInto(json, "disqualifyLastPlaceEachLap", raceType.disqualifyLastPlaceEachLap);
    ReadInto(json, "allowGhost", raceType.allowGhost);
    ReadInto(json, "vehicleHandlingMode", raceType.vehicleHandlingMode);
    ReadInto(json, "selectableFromMenu", raceType.selectableFromMenu);
    ReadInto(json, "allowedTrackLayouts", raceType.allowedTrackLayouts);
}

// Colour and livery are both read whatever colorSelectMode says; the mode, where 2 means Livery,
// only records which one is to be used.
void ReadFrom(const engine::Json& json, RaceEntrant& entrant) {
    AssetReaders::ReadPrefab(json, "prefab", entrant.prefab);
    ReadAsset(json, "profile", entrant.profile);
    AssetReaders::ReadColor(json, "color", entrant.color);
    ReadInto(json, "livery", entrant.livery);
    ReadInto(json, "colorSelectMode", entrant.colorSelectMode);
    ReadInto(json, "isPlayer", entrant.isPlayer);
}

// The items are references to other assets and go through the asset reader, while currency and xp
// are read in place.
void ReadFrom(const engine::Json& json, RaceReward& reward) {
    ReadAssetList(json, "items", reward.items);
    ReadInto(json, "currency", reward.currency);
    ReadInto(json, "xp", reward.xp);
}

void ReadFrom(const engine::Json& json, RaceSession& session) {
    // The cast selects the reader of the base part. Without it the call would choose this same
    // overload and recurse without end.
    ReadFrom(json, static_cast<ItemDefinition&>(session));
    ReadInto(json, "modeType", session.modeType);
    ReadInto(json, "sessionType", session.sessionType);
    // The race type is a separate asset named by the session, as are the opponent class and the
    // track, so these use ReadAsset and not ReadInto.
    ReadAsset(json, "raceType", session.raceType);
    ReadInto(json, "startMode", session.startMode);
    // This is the authored count. RaceManager works on its own copy of the session and sets the
    // copy to 1 on a point-to-point track.
    ReadInto(json, "lapCount", session.lapCount);
    ReadInto(json, "opponentDifficulty", session.opponentDifficulty);
    ReadInto(json, "opponentCount", session.opponentCount);
    ReadInto(json, "playerGridStartMode", session.playerGridStartMode);
    ReadInto(json, "playerStartPosition", session.playerStartPosition);
    // The same limit feeds the one global timer or each racer's own timer, depending on the race
    // type.
    ReadInto(json, "sessionTimeLimit", session.sessionTimeLimit);
    ReadInto(json, "enableGhost", session.enableGhost);
    ReadInto(json, "disableCollision", session.disableCollision);
    ReadInto(json, "entrants", session.entrants);
    ReadInto(json, "targetScores", session.targetScores);
    ReadInto(json, "autoPopulateOpponents", session.autoPopulateOpponents);
    ReadInto(json, "opponentClass", session.opponentClass);
    ReadAsset(json, "opponentVehicleClass", session.opponentVehicleClass);
    ReadInto(json, "raceRewards", session.raceRewards);
    ReadAsset(json, "track", session.track);
    ReadInto(json, "saveRecords", session.saveRecords);
}

// Names, avatar and description are read in place; nationality refers to another asset.
void ReadFrom(const engine::Json& json, ProfileDefinition& profile) {
    ReadInto(json, "firstName", profile.firstName);
    ReadInto(json, "lastName", profile.lastName);
    ReadAsset(json, "nationality", profile.nationality);
    ReadInto(json, "avatar", profile.avatar);
    ReadInto(json, "description", profile.description);
}

// The type is a number: 0 suggests braking, 1 a left turn and 2 a right turn.
void ReadFrom(const engine::Json& json, RecommendZone& zone) {
    ReadInto(json, "startDistance", zone.startDistance);
    ReadInto(json, "endDistance", zone.endDistance);
    ReadInto(json, "type", zone.type);
}

void ReadFrom(const engine::Json& json, BoardItem& item) {
    ReadInto(json, "name", item.name);
    // A cellType of 0 makes a text cell and 1 an image cell.
    ReadInto(json, "cellType", item.cellType);
    ReadInto(json, "cellValue", item.cellValue);
    ReadInto(json, "header", item.header);
    ReadInto(json, "font", item.font);
    ReadInto(json, "fontSize", item.fontSize);
    ReadInto(json, "alignment", item.alignment);
    ReadInto(json, "preferredWidth", item.preferredWidth);
    ReadInto(json, "preferredHeight", item.preferredHeight);
    ReadInto(json, "flexibleWidth", item.flexibleWidth);
    ReadInto(json, "flexibleHeight", item.flexibleHeight);
}

// Both colours use the same colour reader as an entrant's colour, so they share its notation.
void ReadFrom(const engine::Json& json, EntryColor& colors) {
    AssetReaders::ReadColor(json, "backgroundColor", colors.backgroundColor);
    AssetReaders::ReadColor(json, "textColor", colors.textColor);
}

void ReadFrom(const engine::Json& json, TrackDefinition& track) {
    // Cast for the same reason as in the session reader: the base reader must be chosen, not this
    // one again.
    ReadFrom(json, static_cast<ItemDefinition&>(track));
    // The scene may be an object with a scenePath member or the bare path itself; {"scenePath":
    // "A"} and "A" both store A.
    if (const engine::Json* scene = engine::FindMember(json, "scene")) {
        if (scene->is_object()) {
            ReadInto(*scene, "scenePath", track.scene.scenePath);
        } else {
            engine::ReadValue(*scene, track.scene.scenePath);
        }
    }
    ReadAsset(json, "country", track.country);
    ReadInto(json, "minimapPreview", track.minimapPreview);
    // A layoutType of 1 means PointToPoint.
    ReadInto(json, "layoutType", track.layoutType);
    ReadInto(json, "length", track.length);
    ReadInto(json, "gridSlots", track.gridSlots);
    ReadInto(json, "allowRollingStarts", track.allowRollingStarts);
    // A list of references to race type assets, unlike allowedTrackLayouts in a race type, which
    // holds plain values.
    ReadAssetList(json, "allowedRaceTypes", track.allowedRaceTypes);
}

}  // namespace VOXA
