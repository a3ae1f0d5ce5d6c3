#pragma once
// The kit's general settings: persistent objects made at start-up, the entity set, the smaller
// settings assets, the player's profile and XP curve, the kit save file's switches and key,
// physics layers, the developer console and the logging switch.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/LayerMaskSingle.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/PrefabReference.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/XPCurve.h"

namespace VOXA {

class EntityRuntimeSet;
struct CameraSettings;
struct DriftSettings;
struct SlipstreamSettings;
struct RepositionSettings;
struct MinimapSettings;
struct RecorderSettings;
struct CountrySettings;
struct ProfileDefinition;

struct VOXAGeneralSettings : DataAsset {
    // The key that scrambles the kit save file: files written with another key cannot be read.
    static constexpr const char* kDefaultSaveEncryptionKey = "vxkt482019";

    std::vector<PrefabReference> persistentObjects;
    std::shared_ptr<EntityRuntimeSet> entitySet;
    std::shared_ptr<CameraSettings> cameraSettings;
    std::shared_ptr<DriftSettings> driftSettings;
    std::shared_ptr<SlipstreamSettings> slipstreamSettings;
    std::shared_ptr<RepositionSettings> repositionSettings;
    std::shared_ptr<MinimapSettings> minimapSettings;
    std::shared_ptr<RecorderSettings> recorderSettings;
    std::shared_ptr<CountrySettings> countrySettings;
    std::shared_ptr<ProfileDefinition> playerProfile;
    std::shared_ptr<XPCurve> playerXPCurve;
    std::string saveFileName = "profile1";
    bool enableSaveSystem = true;
    bool encryptSaveData = true;
    bool saveOnApplicationQuit = true;
    // Ten ASCII characters (four lower-case letters, six digits); the same for write and read.
    std::string saveEncryptionKey = kDefaultSaveEncryptionKey;
    LayerMaskSingle vehicleLayerIndex;
    LayerMaskSingle ghostLayerIndex;
    LayerMaskSingle minimapLayerIndex;
    PrefabReference terminal;
    bool includeTerminalInBuild = false;
    bool enableFpsReader = true;
    bool enableLogs = true;
};

void ReadFrom(const engine::Json& json, VOXAGeneralSettings& settings);

}  // namespace VOXA
