// The result popup at the end of a real race (the showcase's, headless): the finish hook opens it
// with the place it paid, and its way back tears the race down and leads to the menus.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/PauseManager.h"
#include "game/Scenes/ResultPopup/ResultPopup.h"
#include "game/support/ShowcaseRaceWorld.h"

namespace {

TEST(ResultPopupRaceTest, TheFinishOpensItAndTheWayBackTearsTheRaceDown) {
    game_test::ShowcaseRaceWorld w;
    UserInfo::Instance().RemoveAds = true;
    UserInfo::Instance().SetCash(1000);
    ASSERT_TRUE(
        w.world.StepUntil([&] { return w.race->CurrentState() == VOXA::RaceState::Racing; }));
    w.world.Step(30);
    VOXA::Competitor* player = w.show->race().Player();
    ASSERT_NE(player, nullptr);
    w.race->FinishRace(*player);
    ASSERT_TRUE(
        w.world.StepUntil([&] { return w.nav->IsCurrentPopup(ResultPopup::kSceneName); }, 200));
    auto* popup = dynamic_cast<ResultPopup*>(w.nav->GetController(ResultPopup::kSceneName));
    ASSERT_NE(popup, nullptr);
    const int place = player->FinalPosition;
    ASSERT_GE(place, 1);
    const int rewards[] = {500, 300, 200, 100};
    EXPECT_EQ(popup->place(), place);
    EXPECT_EQ(popup->reward(), rewards[std::min(place, 4) - 1]);
    EXPECT_EQ(UserInfo::Instance().Cash(), 1000 + popup->reward()) << "paid by the hook, once";

    popup->OnMissoutBtn();
    w.world.Step(30);
    EXPECT_FALSE(w.race->Initialized());
    EXPECT_FALSE(w.nav->IsSceneActive(ResultPopup::kSceneName));
    EXPECT_EQ(w.nav->CurrentStack(),
              (std::vector<std::string>{ScenePath::HomeScene, ScenePath::UpgradeScene}));
    EXPECT_FALSE(VOXA::PauseManager::IsPaused());
    EXPECT_EQ(UserInfo::Instance().Cash(), 1000 + popup->reward());
}

}  // namespace
