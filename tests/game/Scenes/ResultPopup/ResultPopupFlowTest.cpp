// The result popup in the game's own race flow: a campaign race launched from the menus and
// finished, the finish hook's popup, and its way back through the race screen's loading bar to
// the home screen with the upgrade screen on top, the race torn down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/PauseManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceUIScreenManager.h"
#include "game/Scenes/GameScene/GameScene.h"
#include "game/Scenes/ResultPopup/RaceEndPopups.h"
#include "game/Scenes/ResultPopup/ResultPopup.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Core/GameService.h"
#include "game/Scripts/User/UserInfo.h"
#include "game/support/RaceFlowWorld.h"

namespace {

TEST(ResultPopupFlowTest, AFinishedCampaignRaceLeadsBackThroughTheLoadingBar) {
    game_test::RaceFlowWorld f;
    RegisterRaceEndPopups();
    f.Open();
    f.GiveFirstBike();
    UserInfo::Instance().RemoveAds = true;
    GameService::Instance().StartCampaign(*f.sheets().GetLevel(0), true);
    ASSERT_TRUE(f.StepUntil([] { return GameScene::Instance() != nullptr; }, 2.0));
    VOXA::RaceManager* race = VOXA::RaceManager::Instance();
    ASSERT_NE(race, nullptr);
    ASSERT_TRUE(f.StepUntil([&] { return race->CurrentState() == VOXA::RaceState::Racing; }, 20.0));
    VOXA::Competitor* player = VOXA::RaceUIScreenManager::PlayerCompetitor();
    ASSERT_NE(player, nullptr);
    const int cash = UserInfo::Instance().Cash();
    race->FinishRace(*player);
    ASSERT_TRUE(f.StepUntil([&] { return f.nav().IsCurrentPopup(ResultPopup::kSceneName); }, 3.0));
    auto* popup = dynamic_cast<ResultPopup*>(f.nav().GetController(ResultPopup::kSceneName));
    ASSERT_NE(popup, nullptr) << "the real popup, not a stand-in";
    EXPECT_EQ(popup->place(), player->FinalPosition);
    const int reward = popup->reward();
    EXPECT_EQ(UserInfo::Instance().Cash(), cash + reward);

    popup->OnMissoutBtn();
    f.StepSeconds(1.0);
    ASSERT_NE(GameScene::Instance(), nullptr);
    EXPECT_TRUE(GameScene::Instance()->IsLoading()) << "the way back's bar";
    EXPECT_TRUE(race->Initialized()) << "torn down at the bar's end";
    // The race's managers go with the race screen's scene: read no further through `race`.
    const std::vector<std::string> menus{ScenePath::HomeScene, ScenePath::UpgradeScene};
    EXPECT_TRUE(f.StepUntil([&] { return f.nav().CurrentStack() == menus; }, 8.0));
    EXPECT_FALSE(f.nav().IsSceneActive(ResultPopup::kSceneName));
    EXPECT_FALSE(VOXA::PauseManager::IsPaused());
    EXPECT_EQ(UserInfo::Instance().Cash(), cash + reward);
}

}  // namespace
