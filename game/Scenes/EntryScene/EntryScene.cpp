/*
 * Applies the run's device and engine settings on the first scene load, then requests the first
 * two screens. The base class's own first-load step runs before any of this.
 */
#include "game/Scenes/EntryScene/EntryScene.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "game/Scenes/PlaceholderScenes.h"
#include "game/Scripts/Common/ScenePath.h"

void EntryScene::OnFirstSceneLoad() {
    ZebSceneManager::OnFirstSceneLoad();
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    engine::QualitySettings::SetVSyncCount(0);
    // The shipped game writes no log line from here on.
    engine::Log::SetEnabled(false);
    engine::QualitySettings::SetQualityLevel(0, true);
    InitGame();
}

void EntryScene::InitGame() {
    if (isInitGame) {
        return;
    }
    // Set before the requests, so a call that arrives while they are running returns at once.
    isInitGame = true;
    // The overlay is requested ahead of the loading screen, so the top menu is asked for before
    // any ordinary screen.
    LoadMenu(std::string(kTopSceneName));
    Screen(ScenePath::LoadDataScene);
}

void EntryScene::OnApplicationQuit() {
    engine::Log::Info("Application ending after " +
                      std::to_string(engine::Time::realtimeSinceStartup()) + " seconds");
}
