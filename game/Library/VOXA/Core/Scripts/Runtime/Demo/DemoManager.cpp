/*
 * Starts a demo by id, either by opening a screen or by changing global state and loading a scene.
 * Start records the settings groups then in use and makes the object outlive scene loads. LoadDemo
 * picks the route, and for a scene it calls UpdateSettings, clears the run's selection and only
 * then loads.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Demo/DemoManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/DontDestroyOnLoad.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/SceneLoadManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace VOXA {

void DemoManager::Start() {
    // Stores pointers, not copies of the settings: a later swap in UpdateSettings leaves this
    // record alone, but an edit inside a group shows through.
    if (VOXACore* core = VOXACore::Instance()) {
        _cacheSettings = {core->generalSettings, core->sceneSettings,  core->contentSettings,
                          core->raceSettings,    core->aiSettings,     core->uiSettings,
                          core->inputSettings,   core->vehicleSettings};
    }
    if (gameObject().GetComponent<DontDestroyOnLoad>() == nullptr) {
        gameObject().AddComponent<DontDestroyOnLoad>();
    }
}

void DemoManager::UpdateSettings(const std::shared_ptr<VOXASettingsDefinition>& definition,
                                 const std::string& log) {
    VOXACore* core = VOXACore::Instance();
    if (!definition || core == nullptr) {
        return;
    }
    // Generic because each group has its own type. A definition with only raceSettings set
    // replaces that group and keeps the other seven.
    auto replace = [](auto& group, const auto& with) {
        if (with) {
            group = with;
        }
    };
    replace(core->generalSettings, definition->generalSettings);
    replace(core->sceneSettings, definition->sceneSettings);
    replace(core->contentSettings, definition->contentSettings);
    replace(core->raceSettings, definition->raceSettings);
    replace(core->aiSettings, definition->aiSettings);
    replace(core->uiSettings, definition->uiSettings);
    replace(core->inputSettings, definition->inputSettings);
    replace(core->vehicleSettings, definition->vehicleSettings);
    if (!log.empty()) {
        engine::Log::Info(log);
    }
}

void DemoManager::LoadDemo(const std::string& id) {
    const DemoDefinition* demo = nullptr;
    // The first match wins if two demos share an id.
    for (const DemoDefinition& candidate : demos) {
        if (candidate.id == id) {
            demo = &candidate;
            break;
        }
    }
    if (demo == nullptr) {
        engine::Log::Info("Could not find a demo with the ID '" + id + "'!");
        return;
    }
    // A screen takes precedence over a scene, and this route leaves settings and selection
    // untouched.
    if (demo->screen) {
        if (UIManager* ui = UIManager::Instance()) {
            ui->OpenScreen(demo->screen, true);
        }
        return;
    }
    // Checked before anything global changes, so a demo without a scene has no side effects.
    if (demo->scene.scenePath.empty()) {
        return;
    }
    UpdateSettings(demo->settings, "Some settings were modified in VOXA Core!");
    VOXACore::runtimeData.SelectedVehicle = nullptr;
    VOXACore::runtimeData.SelectedTrack = nullptr;
    VOXACore::runtimeData.SelectedSession = nullptr;
    SceneLoadManager::LoadScene(demo->scene);
}

}  // namespace VOXA
