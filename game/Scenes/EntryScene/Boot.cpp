/*
 * Takes the game from nothing to its first scene in a fixed order. The scene builders come first,
 * because later steps open scenes by name; the lasting objects and services follow; the navigation
 * manager comes last, because waking it starts the requests for screens. Start registers the
 * scenes itself, so a caller needs no separate call.
 */
#include "game/Scenes/EntryScene/Boot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerInputModule.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/InitializationLoader.h"
#include "game/Scenes/EntryScene/EntryScene.h"
#include "game/Scenes/EntryScene/StandInSurvey.h"
#include "game/Scenes/GameScene/RaceFlowScenes.h"
#include "game/Scenes/HomeScene/MenuScreens.h"
#include "game/Scenes/LoadDataScene/LoadDataScene.h"
#include "game/Scenes/PlaceholderScenes.h"
#include "game/Scenes/ResultPopup/RaceEndPopups.h"
#include "game/Scenes/SdkStartup/SdkStartup.h"
#include "game/Scenes/TopScene/TopScene.h"
#include "game/Scenes/TutorialPopup/TutorialPopup.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/DataPersistence/DataPersistenceManager.h"

namespace Boot {

// The placeholders are registered last, so they can fill just the names that the calls before them
// left open.
void RegisterScenes() {
    TopScene::RegisterScene();
    LoadDataScene::RegisterScene();
    RaceFlowScenes::RegisterScenes();
    RegisterRaceEndPopups();
    MenuScreens::Register();
    StandInSurvey::RegisterScene();
    TutorialPopup::RegisterScene();
    RegisterPlaceholderScenes();
}

bool Start(const Options& options) {
    RegisterScenes();
    VOXA::InitializationLoader::Execute();
    engine::GameObject& input = engine::GameObject::Create("EventSystem");
    // The pointer input has to outlive this first scene, as the canvases of later scenes depend on
    // it.
    engine::DontDestroyOnLoad(input);
    input.AddComponent<engine::EventSystem>();
    input.AddComponent<engine::PointerInputModule>();
    engine::GameObject& persistence = engine::GameObject::Create("DataPersistenceManager");
    persistence.AddComponent<DataPersistenceManager>();
    // The loading screen loads the static data itself, behind its bar, and then registers the
    // analytics receiver.
    SdkStartup::Start({.loadStaticData = false,
                       .initAnalyticsReceiver = false,
                       .interactive = options.interactive});
    engine::GameObject& entry = engine::GameObject::Create("EntryScene");
    engine::DontDestroyOnLoad(entry);
    // Configured before it wakes: its wake step starts the navigation.
    entry.SetActive(false);
    auto& manager = entry.AddComponent<EntryScene>();
    // Set while the object is still inactive, so the manager already knows its home scene when it
    // wakes.
    manager.m_HomeSceneName = ScenePath::HomeScene;
    entry.SetActive(true);
    // Waking the object should have made this manager the current one. If another already holds
    // that place, or none does, no screen would be opened through this one, and the start is
    // reported as failed.
    if (ZebSceneManager::Instance() != &manager) {
        engine::Log::Error("Boot: the navigation manager did not start");
        return false;
    }
    return true;
}

}  // namespace Boot
