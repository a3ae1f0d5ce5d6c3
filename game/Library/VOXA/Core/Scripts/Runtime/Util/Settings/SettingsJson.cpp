// Readers of the settings groups' files: each member keeps its default when missing or of the
// wrong kind. References to other assets are paths under content/.
#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/EntityRuntimeSet.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/ListExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/CountrySettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceType.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/TrackDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreenID.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/AssetReaders.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/AIBehaviourSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/AICommonSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/CameraSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/DriftSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/MinimapSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/RecorderSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/RepositionSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/SlipstreamSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VehicleHandlingData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/ColorList.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefinition.h"

namespace VOXA {

using AssetReaders::ReadAsset;
using AssetReaders::ReadAssetList;
using AssetReaders::ReadColor;
using AssetReaders::ReadCurve;
using AssetReaders::ReadPrefab;
using AssetReaders::ReadPrefabList;
using AssetReaders::ReadVector2;
using AssetReaders::ReadVector3;
using engine::ReadInto;

namespace {

// Reads one layer number, not a mask, and accepts only 0 to 31. A value of 31 is stored, while 32,
// -1, a missing key or a wrong kind leaves the layer as it was.
void ReadLayer(const engine::Json& json, std::string_view key, LayerMaskSingle& layer) {
    // The number is read into a local copy, so an out-of-range value is dropped before it can
    // reach the layer.
    int index = layer.layerIndex;
    if (ReadInto(json, key, index) == engine::JsonRead::Read && index >= 0 && index < 32) {
        layer.layerIndex = index;
    }
}

}  // namespace

// The general settings reader calls this on a newly made XPCurve, so a missing "curve" leaves that
// type's own default curve, not the one used before.
void ReadFrom(const engine::Json& json, XPCurve& curve) {
    ReadCurve(json, "curve", curve.curve);
}

// Like the other readers here, this one writes over the object it is given: a key missing from the
// file keeps whatever the member held before the call, which is the header's default only on a new
// object.
void ReadFrom(const engine::Json& json, AICommonSettings& settings) {
    // This is a whole layer mask, read as it stands without the range check of ReadLayer. Its
    // default is 0, so with no key in the file no layer is selected.
    ReadInto(json, "obstacleLayers", settings.obstacleLayers);
    ReadInto(json, "targetReachedDistance", settings.targetReachedDistance);
    ReadInto(json, "forwardSensorRange", settings.forwardSensorRange);
    ReadInto(json, "minBoostDistance", settings.minBoostDistance);
    // Each minMax pair is a single two-part member, so it needs the vector reader instead of
    // ReadInto. Nothing here checks that the first part is the smaller one; the file has to keep
    // that order.
    ReadVector2(json, "minMaxCautionAngle", settings.minMaxCautionAngle);
    ReadVector2(json, "minMaxCautionDistance", settings.minMaxCautionDistance);
    ReadVector2(json, "minMaxTravelResetDuration", settings.minMaxTravelResetDuration);
    ReadInto(json, "stuckSpeed", settings.stuckSpeed);
    ReadInto(json, "stuckReverseTime", settings.stuckReverseTime);
    ReadInto(json, "reverseDuration", settings.reverseDuration);
    ReadInto(json, "maxReverseAttempts", settings.maxReverseAttempts);
}

// Each call makes a separate object and reads no file, so a caller may change its copy without
// touching the behaviour of another rider.
std::shared_ptr<AIBehaviourSettings> AIBehaviourSettings::CreateDefault() {
    return std::make_shared<AIBehaviourSettings>();
}

// Looks the settings up again at each call, so a group assigned later is picked up. The result is
// null without a core, and also when the AI group in use names no common settings, so callers must
// test it.
std::shared_ptr<AICommonSettings> AIBehaviourSettings::commonSettings() {
    const VOXACore* core = VOXACore::Instance();
    // AISettings() falls back to the built-in group and logs a warning when none is assigned, so
    // calling this often in that state repeats the warning.
    return core ? core->AISettings().commonSettings : nullptr;
}

void ReadFrom(const engine::Json& json, AIBehaviourSettings& settings) {
    ReadInto(json, "displayName", settings.displayName);
    ReadInto(json, "description", settings.description);
    // The enum's values are None 0, SlowDown 1 and SlowDownAndStop 2; without the key the action
    // stays None.
    ReadInto(json, "targetApproachAction", settings.targetApproachAction);
    // The default is a straight line from 5 m at 0 km/h to 20 m at 100 km/h, so 50 km/h looks 12.5
    // m ahead. A curve in the file takes the place of that line.
    ReadCurve(json, "lookAheadCurve", settings.lookAheadCurve);
    ReadInto(json, "nodeReachedDistance", settings.nodeReachedDistance);
    ReadInto(json, "throttleSensitivity", settings.throttleSensitivity);
    ReadInto(json, "brakeSensitivity", settings.brakeSensitivity);
    ReadInto(json, "steerSensitivity", settings.steerSensitivity);
    ReadInto(json, "speedOverride", settings.speedOverride);
    ReadInto(json, "canUseBoost", settings.canUseBoost);
    ReadInto(json, "cautiousSpeedFactor", settings.cautiousSpeedFactor);
    ReadInto(json, "spinCautionAmount", settings.spinCautionAmount);
    ReadInto(json, "canAvoid", settings.canAvoid);
    ReadInto(json, "keepWithinRouteWidth", settings.keepWithinRouteWidth);
    ReadInto(json, "avoidImpactTime", settings.avoidImpactTime);
    ReadInto(json, "obstacleSlowDownDistance", settings.obstacleSlowDownDistance);
    ReadInto(json, "canRecover", settings.canRecover);
}

// Reads one entry of the drift settings' "messages" list. An entry without "points" keeps 0, so
// its threshold is met from the start of a drift.
void ReadFrom(const engine::Json& json, DriftMessage& message) {
    ReadInto(json, "message", message.message);
    ReadInto(json, "points", message.points);
}

// The numbers are stored as read, without clamping or comparing them. Limits that belong together,
// such as minSpeed (50 by default) and failSpeed (10), have to be kept consistent in the file.
void ReadFrom(const engine::Json& json, DriftSettings& settings) {
    ReadInto(json, "minSpeed", settings.minSpeed);
    ReadInto(json, "minAngle", settings.minAngle);
    ReadInto(json, "pointsPerSecond", settings.pointsPerSecond);
    ReadInto(json, "completeWaitTime", settings.completeWaitTime);
    ReadInto(json, "failCollisionForce", settings.failCollisionForce);
    ReadInto(json, "failSpeed", settings.failSpeed);
    ReadInto(json, "checkForValidDistance", settings.checkForValidDistance);
    ReadInto(json, "multiplierIncreaseRate", settings.multiplierIncreaseRate);
    ReadInto(json, "multiplierDecreaseRate", settings.multiplierDecreaseRate);
    ReadInto(json, "multiplierIncrementValue", settings.multiplierIncrementValue);
    ReadInto(json, "maxMultiplierValue", settings.maxMultiplierValue);
    // The messages are records inside this file, not paths to other assets. Their order matters,
    // because they are taken in list order: thresholds of 1000, 5000 and 10000 should be written
    // in that order.
    ReadInto(json, "messages", settings.messages);
}

void ReadFrom(const engine::Json& json, SlipstreamSettings& settings) {
    ReadInto(json, "enabled", settings.enabled);
    ReadInto(json, "strength", settings.strength);
    ReadInto(json, "maxRange", settings.maxRange);
    ReadInto(json, "minSpeed", settings.minSpeed);
    // The mask defaults to 0, which selects no layer, so the file has to name the layers for the
    // slipstream to have any to work with.
    ReadInto(json, "layers", settings.layers);
}

// The two "updsideDown" keys repeat the fields' spelling. A file that spells them differently
// counts as not having them, and the defaults of 3 and 10 stay in force.
void ReadFrom(const engine::Json& json, RepositionSettings& settings) {
    ReadVector3(json, "repositionOffset", settings.repositionOffset);
    ReadInto(json, "ghostedDuration", settings.ghostedDuration);
    ReadInto(json, "updsideDownWaitTime", settings.updsideDownWaitTime);
    ReadInto(json, "updsideDownMinSpeed", settings.updsideDownMinSpeed);
    ReadInto(json, "repositionIfUpsideDown", settings.repositionIfUpsideDown);
    ReadInto(json, "flickerMesh", settings.flickerMesh);
    ReadInto(json, "ghostMesh", settings.ghostMesh);
    ReadInto(json, "flickerSpeed", settings.flickerSpeed);
    // Unlike the obstacle and slipstream masks, this one starts as kEveryLayer, so leaving out the
    // key widens the check to all layers instead of switching it off.
    ReadInto(json, "safeCheckLayers", settings.safeCheckLayers);
}

// Without "recordingTimeLimit" the limit stays at -1, so recording is unlimited unless the file
// sets a limit.
void ReadFrom(const engine::Json& json, RecorderSettings& settings) {
    ReadInto(json, "recordingTimeLimit", settings.recordingTimeLimit);
    ReadInto(json, "maxPlaybackSpeed", settings.maxPlaybackSpeed);
    ReadInto(json, "slowMotionTimeScale", settings.slowMotionTimeScale);
}

// Reads only what the file describes. The runtimeCamera member has no key, since it holds the
// object made from the virtualCamera template during play, and reading leaves it alone.
void ReadFrom(const engine::Json& json, CameraPerspective& perspective) {
    ReadInto(json, "perspectiveName", perspective.perspectiveName);
    ReadPrefab(json, "virtualCamera", perspective.virtualCamera);
    ReadInto(json, "volume", perspective.volume);
    ReadInto(json, "lowPassFrequency", perspective.lowPassFrequency);
    ReadInto(json, "reverseCameraOnLookBack", perspective.reverseCameraOnLookBack);
    ReadInto(json, "reverseCameraOnUI", perspective.reverseCameraOnUI);
}

void ReadFrom(const engine::Json& json, CameraSettings& settings) {
    // Each perspective is an asset of its own, named by its path, whereas the minimap's blips are
    // written inside the group's file. The settings hold shared pointers, so a perspective may
    // have other owners too.
    ReadAssetList(json, "perspectives", settings.perspectives);
    ReadInto(json, "cycleToRouteCameras", settings.cycleToRouteCameras);
}

// Reads one entry of the minimap's "blips" list. The name is what MinimapSettings::GetBlip
// searches for, so an entry without one cannot be found by a proper name.
void ReadFrom(const engine::Json& json, MinimapBlip& blip) {
    ReadInto(json, "name", blip.name);
    ReadInto(json, "sprite", blip.sprite);
    ReadColor(json, "color", blip.color);
    ReadInto(json, "scale", blip.scale);
    ReadInto(json, "sortOrder", blip.sortOrder);
}

void ReadFrom(const engine::Json& json, MinimapSettings& settings) {
    ReadPrefab(json, "blipPrefab", settings.blipPrefab);
    ReadInto(json, "followPosition", settings.followPosition);
    ReadInto(json, "followRotation", settings.followRotation);
    ReadInto(json, "zoomWithSpeed", settings.zoomWithSpeed);
    ReadInto(json, "orthographicSize", settings.orthographicSize);
    // The default curve holds 250 from 0 to 50 km/h and reaches 300 at 100 km/h. A curve in the
    // file replaces these keys, and orthographicSize is a separate value that does not follow it.
    ReadCurve(json, "speedVsZoomCurve", settings.speedVsZoomCurve);
    // List order decides between duplicates: with two entries called "player" and "Player",
    // GetBlip returns the one written first.
    ReadInto(json, "blips", settings.blips);
}

// Serves both the forward and the sideways friction of a handling asset. The four numbers are read
// independently and not compared with each other.
void ReadFrom(const engine::Json& json, WheelFriction& friction) {
    ReadInto(json, "extremumSlip", friction.extremumSlip);
    ReadInto(json, "extremumValue", friction.extremumValue);
    ReadInto(json, "asymptoteSlip", friction.asymptoteSlip);
    ReadInto(json, "asymptoteValue", friction.asymptoteValue);
}

void ReadFrom(const engine::Json& json, VehicleHandlingData& handling) {
    ReadCurve(json, "steeringCurve", handling.steeringCurve);
    ReadInto(json, "steeringSpeed", handling.steeringSpeed);
    ReadInto(json, "angularDrag", handling.angularDrag);
    // Both frictions are records inside the handling file, each with the four keys of the
    // WheelFriction reader above.
    ReadInto(json, "forwardFriction", handling.forwardFriction);
    ReadInto(json, "sidewaysFriction", handling.sidewaysFriction);
}

// Most links here are paths to separate asset files, so each group can be swapped without editing
// the others. The XP curve, the layers and the plain values are kept in this file itself.
void ReadFrom(const engine::Json& json, VOXAGeneralSettings& settings) {
    ReadPrefabList(json, "persistentObjects", settings.persistentObjects);
    ReadAsset(json, "entitySet", settings.entitySet);
    ReadAsset(json, "cameraSettings", settings.cameraSettings);
    ReadAsset(json, "driftSettings", settings.driftSettings);
    ReadAsset(json, "slipstreamSettings", settings.slipstreamSettings);
    ReadAsset(json, "repositionSettings", settings.repositionSettings);
    ReadAsset(json, "minimapSettings", settings.minimapSettings);
    ReadAsset(json, "recorderSettings", settings.recorderSettings);
    ReadAsset(json, "countrySettings", settings.countrySettings);
    ReadAsset(json, "playerProfile", settings.playerProfile);
    // The XP curve is a record kept inside the group's file.
    if (const engine::Json* curve = engine::FindMember(json, "playerXPCurve")) {
        // Three cases: an object gives a new curve, an explicit null removes the curve, and any
        // other kind, such as a number, leaves the current one in place, as does a missing key.
        if (curve->is_object()) {
            // The curve is read into a new object and then swapped in, so anyone still holding the
            // old shared curve keeps it unchanged.
            auto read = std::make_shared<XPCurve>();
            ReadFrom(*curve, *read);
            settings.playerXPCurve = std::move(read);
        } else if (curve->is_null()) {
            settings.playerXPCurve = nullptr;
        }
    }
    ReadInto(json, "saveFileName", settings.saveFileName);
    ReadInto(json, "enableSaveSystem", settings.enableSaveSystem);
    ReadInto(json, "encryptSaveData", settings.encryptSaveData);
    ReadInto(json, "saveOnApplicationQuit", settings.saveOnApplicationQuit);
    ReadInto(json, "saveEncryptionKey", settings.saveEncryptionKey);
    // These three take a single layer number and go through ReadLayer, so a bad number keeps the
    // earlier layer. Masks elsewhere in these settings are read with plain ReadInto.
    ReadLayer(json, "vehicleLayerIndex", settings.vehicleLayerIndex);
    ReadLayer(json, "ghostLayerIndex", settings.ghostLayerIndex);
    ReadLayer(json, "minimapLayerIndex", settings.minimapLayerIndex);
    ReadPrefab(json, "terminal", settings.terminal);
    ReadInto(json, "includeTerminalInBuild", settings.includeTerminalInBuild);
    ReadInto(json, "enableFpsReader", settings.enableFpsReader);
    ReadInto(json, "enableLogs", settings.enableLogs);
}

namespace {

// Accepts a scene in two forms: "Scenes/Menu" and {"scenePath": "Scenes/Menu"} give the same path.
// Returns whether a path was read; a missing key or a wrong kind gives false.
bool ReadScene(const engine::Json& json, std::string_view key, SceneReference& scene) {
    const engine::Json* member = engine::FindMember(json, key);
    if (member == nullptr) {
        return false;
    }
    // The object form is tested first because its path lies one level deeper; only a member that
    // is not an object is read directly as the path.
    if (member->is_object()) {
        return ReadInto(*member, "scenePath", scene.scenePath) == engine::JsonRead::Read;
    }
    return engine::ReadValue(*member, scene.scenePath);
}

}  // namespace

void ReadFrom(const engine::Json& json, VOXASceneSettings& settings) {
    ReadInto(json, "backgroundLoadingPriority", settings.backgroundLoadingPriority);
    ReadInto(json, "loadCompleteDelay", settings.loadCompleteDelay);
    // The result of ReadScene is ignored on purpose of keeping the path: a scene that cannot be
    // read simply stays as it was.
    ReadScene(json, "mainMenuScene", settings.mainMenuScene);
    ReadScene(json, "loadingScene", settings.loadingScene);
}

// Runs after loading through OnLoaded, since the reader below does not filter its lists. Removing
// entries moves the later ones up: A, empty, B becomes A, B, and B's index drops from 2 to 1, so
// take indices only afterwards.
void VOXAContentSettings::OnEnable() {
    Extensions::ListExtensions::RemoveNullElements(tracks);
    Extensions::ListExtensions::RemoveNullElements(vehicles);
}

void ReadFrom(const engine::Json& json, VOXAContentSettings& settings) {
    ReadAssetList(json, "tracks", settings.tracks);
    ReadAssetList(json, "vehicles", settings.vehicles);
}

// Race types are linked asset files and the gate is a template reference; the remaining members
// are values written in this file.
void ReadFrom(const engine::Json& json, VOXARaceSettings& settings) {
    ReadAssetList(json, "raceTypes", settings.raceTypes);
    ReadPrefab(json, "checkpointGate", settings.checkpointGate);
    ReadInto(json, "showCheckpointGates", settings.showCheckpointGates);
    ReadInto(json, "checkpointHitSound", settings.checkpointHitSound);
    ReadInto(json, "raceFinishSound", settings.raceFinishSound);
    ReadInto(json, "raceDisqualifySound", settings.raceDisqualifySound);
    ReadInto(json, "dnfTimerStartMode", settings.dnfTimerStartMode);
    ReadInto(json, "dnfTimeLimit", settings.dnfTimeLimit);
    ReadInto(json, "enableReplay", settings.enableReplay);
    ReadInto(json, "cinematicCameraStates", settings.cinematicCameraStates);
    ReadInto(json, "rollingStartCountdownWait", settings.rollingStartCountdownWait);
    ReadInto(json, "ghostDisqualifiedCompetitors", settings.ghostDisqualifiedCompetitors);
    ReadInto(json, "skipPreRaceState", settings.skipPreRaceState);
    ReadInto(json, "wrongwayTracking", settings.wrongwayTracking);
}

void ReadFrom(const engine::Json& json, VOXAAISettings& settings) {
    // This is the pointer that AIBehaviourSettings::commonSettings() hands out, so leaving it
    // unset makes that call return null.
    ReadAsset(json, "commonSettings", settings.commonSettings);
    ReadAsset(json, "defaultBehaviour", settings.defaultBehaviour);
    ReadAssetList(json, "opponentProfiles", settings.opponentProfiles);
    // A session's opponentDifficulty indexes this list, so inserting or reordering entries in the
    // file changes which behaviour an existing number selects.
    ReadAssetList(json, "difficulties", settings.difficulties);
}

void ReadFrom(const engine::Json& json, VOXAUISettings& settings) {
    ReadInto(json, "raceTimerFormat", settings.raceTimerFormat);
    ReadInto(json, "realtimeGapTimerFormat", settings.realtimeGapTimerFormat);
    ReadInto(json, "speedUnit", settings.speedUnit);
    ReadInto(json, "distanceUnit", settings.distanceUnit);
    ReadInto(json, "buttonHoverSound", settings.buttonHoverSound);
    ReadInto(json, "buttonClickSound", settings.buttonClickSound);
    ReadAsset(json, "preRaceScreen", settings.preRaceScreen);
    ReadAsset(json, "raceScreen", settings.raceScreen);
    ReadAsset(json, "postRaceScreen", settings.postRaceScreen);
    ReadAsset(json, "pauseScreen", settings.pauseScreen);
    // The key has the same three e's as the field and must be written that way in the file, or the
    // replay screen stays unset.
    ReadAsset(json, "replayScreeen", settings.replayScreeen);
    ReadPrefabList(json, "modalWindowPrefabs", settings.modalWindowPrefabs);
    ReadInto(json, "raceBoardPositionFormat", settings.raceBoardPositionFormat);
    ReadInto(json, "raceBoardlapFormat", settings.raceBoardlapFormat);
    ReadInto(json, "raceBoardVehicleNameFormat", settings.raceBoardVehicleNameFormat);
    ReadInto(json, "raceBoardNameFormat", settings.raceBoardNameFormat);
    ReadPrefab(json, "nameplate", settings.nameplate);
    ReadPrefab(json, "waypointArrow", settings.waypointArrow);
    ReadInto(json, "showNameplates", settings.showNameplates);
    ReadInto(json, "showWaypointArrow", settings.showWaypointArrow);
    ReadInto(json, "playerMinimapBlip", settings.playerMinimapBlip);
    ReadInto(json, "opponentMinimapBlip", settings.opponentMinimapBlip);
    ReadInto(json, "dnfString", settings.dnfString);
    ReadInto(json, "currencyFormat", settings.currencyFormat);
    ReadInto(json, "targetScoreIcons", settings.targetScoreIcons);
}

void ReadFrom(const engine::Json& json, VOXAAudioSettings& settings) {
    // Only the mixer's resource name is stored here. Without the key it stays empty, which means
    // that no mixer is assigned.
    ReadInto(json, "mixer", settings.mixer);
    ReadInto(json, "musicFadeDuration", settings.musicFadeDuration);
}

void ReadFrom(const engine::Json& json, VOXAInputSettings& settings) {
    ReadInto(json, "mobileControlType", settings.mobileControlType);
    ReadInto(json, "vibrate", settings.vibrate);
}

void ReadFrom(const engine::Json& json, VOXAVehicleSettings& settings) {
    // Grip and drift handling are two links to assets of their own, so each style can be tuned in
    // its own file. The sounds and the ghost material below are values of this file instead.
    ReadAsset(json, "gripHandling", settings.gripHandling);
    ReadAsset(json, "driftHandling", settings.driftHandling);
    ReadInto(json, "transmissionType", settings.transmissionType);
    ReadInto(json, "autoStartEngine", settings.autoStartEngine);
    ReadInto(json, "autoReverseManual", settings.autoReverseManual);
    ReadInto(json, "autoShiftWheelSlipThreshold", settings.autoShiftWheelSlipThreshold);
    ReadInto(json, "windSound", settings.windSound);
    ReadInto(json, "nitroSound", settings.nitroSound);
    ReadInto(json, "backfireSounds", settings.backfireSounds);
    ReadInto(json, "ghostMaterial", settings.ghostMaterial);
    ReadAsset(json, "vehicleColorList", settings.vehicleColorList);
}

}  // namespace VOXA
