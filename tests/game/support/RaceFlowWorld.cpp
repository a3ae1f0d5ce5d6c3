/*
 * Puts the process-wide state a race launch reads in place, and takes the hooks out again
 * afterwards. The constructor loads the data before it installs the services and screens; Open
 * then creates the navigation, and nav() can be used only after that. GiveFirstBike is a separate
 * step, so a test can also start without it.
 */
#include "game/support/RaceFlowWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/Data/Model/Bike.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/GameServices.h"
#include "game/Scenes/AdsBreakPopup/AdsBreakPopup.h"
#include "game/Scenes/GameScene/GameScene.h"
#include "game/Scenes/GameServiceSet.h"
#include "game/Scenes/LevelBuilder/LevelLibrary.h"
#include "game/Scenes/PlaceholderScenes.h"
#include "game/Scenes/ResultPopup/ResultPopup.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Core/GameService.h"
#include "game/Scripts/Manager/InternetPopup.h"
#include "game/Scripts/Manager/InternetUtils.h"
#include "game/Scripts/User/UserInfo.h"

namespace game_test {

RaceFlowWorld::RaceFlowWorld() {
    GameService::ResetForTests();
    InternetPopup::Hide();
    // The flag is read at each probe, so a test can change online midway.
    InternetUtils::SetProbeForTests([this] { return online; });
    GameService::SetToast([this](const std::string& text) { toasts.push_back(text); });
    data.LoadBakedSheets();
    // Loaded once for the run, as the boot's data manager is.
    engine::DontDestroyOnLoad(data.data().gameObject());
    LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
    GameServiceSet::Install();
    ResultPopup::RegisterScene();
    RegisterAdsBreakPopupScene();
    RegisterPlaceholderScenes();
    GameScene::SetAIRidesPlayer(true);
}

// The toast and probe hooks capture this world, so they must be gone before its members are.
RaceFlowWorld::~RaceFlowWorld() {
    GameScene::SetAIRidesPlayer(false);
    GameService::SetToast(nullptr);
    InternetUtils::SetProbeForTests(nullptr);
    InternetPopup::Hide();
    GameService::ResetForTests();
    VOXA::GameServices::Uninstall();
}

ZebSceneManager& RaceFlowWorld::Open(const std::string& first) {
    auto& object = engine::GameObject::Create("EntryScene");
    // Kept inactive until both scene names are set, so the manager does not start without them.
    object.SetActive(false);
    nav_ = &object.AddComponent<ZebSceneManager>();
    nav_->m_HomeSceneName = ScenePath::HomeScene;
    nav_->m_FirstSceneName = first;
    object.SetActive(true);
    Step(10);
    return *nav_;
}

void RaceFlowWorld::GiveFirstBike() {
    UserInfo& profile = UserInfo::Instance();
    const int bike = sheets().InitialBikeID();
    if (const auto row = sheets().GetItemById<Data::Model::Bike>(bike)) {
        profile.UnlockBike(*row, false);
    }
    // Runs even when the sheet has no row for the bike; then it is current but not unlocked here.
    // The level is only raised: 0 becomes 1, 5 stays 5.
    profile.SetCurrentBike(bike);
    if (profile.level < 1) {
        profile.level = 1;
    }
}

}  // namespace game_test
