/*
 * Extends the base manager's first-scene step with a frame-rate target and the menu.
 */
#include "game/Plugins/ZebSystem/Samples/DemoSceneManager.h"

#include "engine/core/Application.h"

void DemoSceneManager::OnFirstSceneLoad() {
    ZebSceneManager::OnFirstSceneLoad();
    engine::Application::SetTargetFrameRate(60);
    LoadMenu(kMenu);
}
