#pragma once
// The racing kit's settings hub: the one asset ("VOXA/VOXACore.json") that names the nine
// settings groups, each with a built-in fallback of the same kind, and holds the shared race
// selection runtimeData. Reading a group that is not assigned logs
// "<label> not assigned! Using fallback settings." (on every read) and gives the fallback.
// Loaded on first use and shared for the run; the save manager and the demo hub may write
// groups and a few preference fields.
#include <memory>
#include <string>

#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RuntimeData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAssetSingleton.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAAISettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAAudioSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAContentSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAGeneralSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAInputSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXARaceSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXASceneSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAUISettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAVehicleSettings.h"

namespace VOXA {

class VOXACore : public DataAssetSingleton<VOXACore> {
public:
    static constexpr const char* kAssetPath = "VOXA/VOXACore.json";
    static constexpr const char* NullWarning = "{0} not assigned! Using fallback settings.";

    std::string versionNumber = "2.0.0";
    // The selection the menus hand to the race; made once, never replaced.
    static RuntimeData runtimeData;

    std::shared_ptr<VOXAGeneralSettings> generalSettings;
    std::shared_ptr<VOXASceneSettings> sceneSettings;
    std::shared_ptr<VOXAContentSettings> contentSettings;
    std::shared_ptr<VOXARaceSettings> raceSettings;
    std::shared_ptr<VOXAAISettings> aiSettings;
    std::shared_ptr<VOXAUISettings> uiSettings;
    std::shared_ptr<VOXAAudioSettings> audioSettings;
    std::shared_ptr<VOXAInputSettings> inputSettings;
    std::shared_ptr<VOXAVehicleSettings> vehicleSettings;

    // Never empty: a hub always carries its nine fallbacks.
    std::shared_ptr<VOXAGeneralSettings> _fallbackGeneralSettings =
        std::make_shared<VOXAGeneralSettings>();
    std::shared_ptr<VOXASceneSettings> _fallbackSceneSettings =
        std::make_shared<VOXASceneSettings>();
    std::shared_ptr<VOXAContentSettings> _fallbackContentSettings =
        std::make_shared<VOXAContentSettings>();
    std::shared_ptr<VOXARaceSettings> _fallbackRaceSettings = std::make_shared<VOXARaceSettings>();
    std::shared_ptr<VOXAAISettings> _fallbackAiSettings = std::make_shared<VOXAAISettings>();
    std::shared_ptr<VOXAUISettings> _fallbackUiSettings = std::make_shared<VOXAUISettings>();
    std::shared_ptr<VOXAAudioSettings> _fallbackAudioSettings =
        std::make_shared<VOXAAudioSettings>();
    std::shared_ptr<VOXAInputSettings> _fallbackInputSettings =
        std::make_shared<VOXAInputSettings>();
    std::shared_ptr<VOXAVehicleSettings> _fallbackVehicleSettings =
        std::make_shared<VOXAVehicleSettings>();

    VOXAGeneralSettings& GeneralSettings() const;
    VOXASceneSettings& SceneSettings() const;
    VOXAContentSettings& ContentSettings() const;
    VOXARaceSettings& RaceSettings() const;
    VOXAAISettings& AISettings() const;
    VOXAUISettings& UISettings() const;
    VOXAAudioSettings& AudioSettings() const;
    VOXAInputSettings& InputSettings() const;
    VOXAVehicleSettings& VehicleSettings() const;

    // Assign a group; an empty one is ignored. (The audio group has no setter.)
    void SetGeneralSettings(std::shared_ptr<VOXAGeneralSettings> settings);
    void SetSceneSettings(std::shared_ptr<VOXASceneSettings> settings);
    void SetContentSettings(std::shared_ptr<VOXAContentSettings> settings);
    void SetRaceSettings(std::shared_ptr<VOXARaceSettings> settings);
    void SetAISettings(std::shared_ptr<VOXAAISettings> settings);
    void SetUISettings(std::shared_ptr<VOXAUISettings> settings);
    void SetInputSettings(std::shared_ptr<VOXAInputSettings> settings);
    void SetVehicleSettings(std::shared_ptr<VOXAVehicleSettings> settings);

    // The general group, or its fallback, without the warning: for the kit logger, whose own
    // switch lives in this group.
    const VOXAGeneralSettings& GeneralSettingsQuiet() const;

    // The warning text for a group label.
    static std::string FallbackWarning(std::string_view label);
};

void ReadFrom(const engine::Json& json, VOXACore& core);

}  // namespace VOXA
