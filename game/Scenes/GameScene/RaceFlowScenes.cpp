#include "game/Scenes/GameScene/RaceFlowScenes.h"

#include <any>
#include <utility>

#include "engine/core/Engine.h"
#include "game/Scenes/GameScene/GameScene.h"
#include "game/Scenes/ModeSelectionScene/IntroChallengePopup.h"
#include "game/Scenes/ModeSelectionScene/ModeSelectionScene.h"
#include "game/Scenes/RewardPopup/RewardPopupData.h"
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
    screens.rewardPopupData = [](std::vector<Data::Model::RewardItem> items,
                                 std::function<void()> cb, std::string title, std::string desc,
                                 std::string nameBtn) {
        return std::any(RewardPopupData{std::move(items), std::move(cb), std::move(title),
                                        std::move(desc), std::move(nameBtn)});
    };
    GameService::SetScreens(std::move(screens));
}

}  // namespace RaceFlowScenes
