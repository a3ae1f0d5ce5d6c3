/*
 * Creates the objects that outlive scene changes, from prefab references held in the general
 * settings. Execute chooses which references to use, and CreatePersistent turns each one into a
 * named, persistent instance.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/InitializationLoader.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/PersistentTemplates.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/PrefabReference.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAGeneralSettings.h"

namespace VOXA {

namespace {

void CreatePersistent(const PrefabReference& prefab) {
    const engine::GameObject* source = prefab.Get();
    // An empty reference is skipped, so a gap in the list does not stop the later entries.
    if (source == nullptr) {
        return;
    }
    engine::GameObject& instance = engine::Instantiate(*source);
    instance.SetName(InitializationLoader::kPersistentPrefix + instance.name());
    engine::DontDestroyOnLoad(instance);
}

}  // namespace

void InitializationLoader::Execute() {
    // Runs before the hub check and before any prefab is looked up.
    PersistentTemplates::Register();
    const VOXACore* core = VOXACore::Instance();
    if (core == nullptr) {
        return;
    }
    const VOXAGeneralSettings& settings = core->GeneralSettings();
    for (const PrefabReference& prefab : settings.persistentObjects) {
        CreatePersistent(prefab);
    }
    // The console is created last: in the editor whenever it is set, in a build only with
    // includeTerminalInBuild.
    if (settings.terminal && (engine::Application::isEditor() || settings.includeTerminalInBuild)) {
        CreatePersistent(settings.terminal);
    }
}

}  // namespace VOXA
