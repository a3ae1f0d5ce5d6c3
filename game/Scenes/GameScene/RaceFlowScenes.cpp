/*
 * Registers the race launch's scenes and gives GameService two callbacks, one to start a level and
 * one to show the no-internet popup. Each callback looks up its screen when called, so screens may
 * open and close after Install.
 */
#include "game/Scenes/GameScene/RaceFlowScenes.h"

#include <any>
#include <utility>

#include "engine/core/Engine.h"
#include "game/Scenes/GameScene/GameScene.h"
#include "game/Scenes/ModeSelectionScene/IntroChallengePopup.h"
#include "game/Scenes/ModeSelectionScene/ModeSelectionScene.h"
#include "game/Scenes/TopScene/TopScene.h"
#include "game/Scenes/TrackSelectionScene/TrackSelectionScene.h"
#include "game/Scripts/Core/GameService.h"
#include "game/Scripts/Manager/InternetPopup.h"

namespace RaceFlowScenes {

void RegisterScenes() {
    ModeSelectionScene::RegisterScene();
    TrackSelectionScene::RegisterScene();
    GameScene::RegisterScene();
    IntroChallengePopup::RegisterScene();
}

void Install() {
    if (engine::Engine::Exists()) {
        RegisterScenes();
    }
    GameService::Screens screens;
    screens.startSelectedLevel = [](const Data::Model::Level& level) {
        // With no race screen open the request is dropped; nothing is kept for a screen that opens
        // later.
        if (GameScene* screen = GameScene::Instance()) {
            screen->StartSelectedLevel(level);
        }
    };
    screens.showInternetPopup = [] {
        if (TopScene* top = TopScene::Instance()) {
            top->ShowInternetPopup();
        } else {
            InternetPopup::Show();
        }
    };
    GameService::SetScreens(std::move(screens));
}

}  // namespace RaceFlowScenes
