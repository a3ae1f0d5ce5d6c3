#pragma once
// The kit's showcase menu's list of demos, one per scene (found, never made; it outlives scene
// loads once started). A demo loads its scene after swapping in its own set of kit settings
// and clearing the run's selection; a demo that names a kit screen instead opens that screen
// over the hub, with the hub as its way back.
#include <memory>
#include <string>
#include <vector>

#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/SceneReference.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Singleton.h"

namespace VOXA {

struct UIScreenID;
struct VOXAGeneralSettings;
struct VOXASceneSettings;
struct VOXAContentSettings;
struct VOXARaceSettings;
struct VOXAAISettings;
struct VOXAUISettings;
struct VOXAInputSettings;
struct VOXAVehicleSettings;

class DemoManager : public Singleton<DemoManager> {
public:
    // The eight kit settings groups a demo runs with; empty groups leave the hub's as they are.
    struct VOXASettingsDefinition {
        std::shared_ptr<VOXAGeneralSettings> generalSettings;
        std::shared_ptr<VOXASceneSettings> sceneSettings;
        std::shared_ptr<VOXAContentSettings> contentSettings;
        std::shared_ptr<VOXARaceSettings> raceSettings;
        std::shared_ptr<VOXAAISettings> aiSettings;
        std::shared_ptr<VOXAUISettings> uiSettings;
        std::shared_ptr<VOXAInputSettings> inputSettings;
        std::shared_ptr<VOXAVehicleSettings> vehicleSettings;
    };

    struct DemoDefinition {
        std::string name;
        std::string id;
        std::string preview;
        bool isShowcase = false;
        std::shared_ptr<VOXASettingsDefinition> settings;
        SceneReference scene;
        // Opened over the hub instead of loading a scene.
        std::shared_ptr<UIScreenID> screen;
    };

    std::vector<DemoDefinition> demos;

    void Start() override;
    // The demo with exactly this id; an unknown id is only logged.
    void LoadDemo(const std::string& id);
    static void UpdateSettings(const std::shared_ptr<VOXASettingsDefinition>& definition,
                               const std::string& log);
    const VOXASettingsDefinition& CachedSettings() const { return _cacheSettings; }

private:
    VOXASettingsDefinition _cacheSettings;
};

}  // namespace VOXA
