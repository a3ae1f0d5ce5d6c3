// The race host screen: its loading bar, the level loaded past 90 %, the race handed to the race
// core and the countdown at the end; the way back's bar; bars that never overlap; a race asked
// for without a level refused.
#include "game/Scenes/GameScene/GameScene.h"

#include <gtest/gtest.h>

#include <any>

#include "engine/core/Time.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/EntityRuntimeSet.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/PlayerVehicleInput.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Core/GameService.h"
#include "game/Scripts/Manager/InternetPopup.h"
#include "game/support/RaceFlowWorld.h"

namespace {

// Every test starts with the race flow open and a first bike owned. Launch goes through the
// campaign service instead of building the screen by hand, so the navigation, the session and the
// level all come from one call.
class GameSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.Open();
        f.GiveFirstBike();
    }
    // The race screen, opened by a campaign launch on the first level.
    GameScene& Launch() {
        GameService::Instance().StartCampaign(*f.sheets().GetLevel(0), true);
        // The screen does not exist yet when StartCampaign returns, so the world is stepped until
        // its instance appears, up to a limit of 2.0.
        f.StepUntil([] { return GameScene::Instance() != nullptr; }, 2.0);
        EXPECT_NE(GameScene::Instance(), nullptr);
        return *GameScene::Instance();
    }
    game_test::RaceFlowWorld f;
};

TEST_F(GameSceneTest, TheBarLoadsTheLevelPastNinetyPercentThenStartsTheCountdown) {
    GameScene& screen = Launch();
    EXPECT_TRUE(f.nav().IsCurrentScreen(ScenePath::GameScene));
    ASSERT_TRUE(screen.IsLoading());
    ASSERT_NE(screen.slider.get(), nullptr);
    EXPECT_FALSE(screen.gameCountdown->activeSelf());
    // Up to 90 % nothing is in the world.
    f.StepUntil([&] { return screen.slider->value() >= 0.88f; }, 5.0);
    // The wait ends on the first step at or above 0.88, just short of the load point, so the level
    // must still be missing here.
    EXPECT_EQ(screen.CurrentLevelObject(), nullptr);
    VOXA::RaceManager* race = VOXA::RaceManager::Instance();
    ASSERT_NE(race, nullptr);
    EXPECT_FALSE(race->Initialized());
    // Past it the level is there and the race set up on the launch's session.
    f.StepUntil([&] { return screen.slider->value() > GameScene::kLoadAt; }, 1.0);
    ASSERT_NE(screen.CurrentLevelObject(), nullptr);
    EXPECT_EQ(screen.CurrentLevelObject()->name(), "Level_1");
    EXPECT_TRUE(race->Initialized());
    EXPECT_EQ(race->CurrentState(), VOXA::RaceState::PreRace);
    EXPECT_FALSE(screen.gameCountdown->activeSelf());
    const auto& session = VOXA::VOXACore::runtimeData.SelectedSession;
    ASSERT_NE(session, nullptr);
    // The expected field size is read from the level's own row, so a change of Slots in the sheets
    // does not break this check.
    EXPECT_EQ(race->Entities()->Items().size(),
              static_cast<std::size_t>(f.sheets().GetLevel(0)->Slots));
    // At the end of the bar the countdown.
    f.StepUntil([&] { return !screen.IsLoading(); }, 1.0);
    EXPECT_TRUE(screen.gameCountdown->activeSelf());
    // The slider is only a child of the bar's panel. The parent is what gets hidden, so that is
    // the object to look at.
    EXPECT_FALSE(screen.slider->transform().parent()->gameObject().activeSelf());
    EXPECT_TRUE(f.Logged("Loading completed"));
    EXPECT_TRUE(f.StepUntil([&] { return race->CurrentState() == VOXA::RaceState::Racing; }, 15.0));
}

TEST_F(GameSceneTest, TheWayBackRunsOneBarWithItsOwnStepAndNoLevel) {
    GameScene& screen = Launch();
    f.StepUntil([&] { return !screen.IsLoading(); }, 6.0);
    // Kept to compare with later: passing false to ShowLoading must leave this same level standing
    // and the countdown hidden.
    engine::GameObject* level = screen.CurrentLevelObject();
    int completed = 0;
    screen.ShowLoading(
        nullptr, [&] { ++completed; }, false);
    EXPECT_TRUE(screen.slider->transform().parent()->gameObject().activeSelf());
    EXPECT_FALSE(screen.gameCountdown->activeSelf());
    // Asked for again while it runs (two way-back buttons): refused, it runs once.
    screen.ShowLoading(
        nullptr, [&] { ++completed; }, false);
    EXPECT_TRUE(f.Logged("a loading bar is running already"));
    // The bar takes about 4 seconds: after 3.9 the callback has not run, after 4.1 it has run
    // once. The 5 further seconds below would be enough for a second bar, so a count still at 1
    // shows the refused request was dropped, not queued.
    f.StepSeconds(3.9);
    EXPECT_EQ(completed, 0);
    f.StepSeconds(0.2);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(screen.gameCountdown->activeSelf());
    EXPECT_EQ(screen.CurrentLevelObject(), level);
    f.StepSeconds(5.0);
    EXPECT_EQ(completed, 1);
}

TEST_F(GameSceneTest, ABarStandsStillWhileTheNoInternetPopupHoldsTheTime) {
    GameScene& screen = Launch();
    f.StepUntil([&] { return !screen.IsLoading(); }, 6.0);
    InternetPopup::Show();
    engine::Time::SetTimeScale(0.0f);
    screen.ShowLoading(nullptr, nullptr, false);
    // Six seconds of steps would finish a bar of about 4 seconds, so only the zero time scale can
    // be holding it. The scale must also still be 0 afterwards: the bar may not restart the clock
    // by itself.
    f.StepSeconds(6.0);
    EXPECT_TRUE(screen.IsLoading());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    InternetPopup::Hide();
    engine::Time::SetTimeScale(1.0f);
    // No progress was made while time stood still, so a whole bar is still to run, and 4.2 seconds
    // just covers it.
    f.StepSeconds(4.2);
    EXPECT_FALSE(screen.IsLoading());
}

TEST_F(GameSceneTest, ARaceWithoutALevelIsRefused) {
    // The screen data here is an int, not a level, so the screen opens but starts no bar.
    f.nav().AddScreen(ScenePath::GameScene, std::any(42));
    f.StepSeconds(1.0);
    GameScene* screen = GameScene::Instance();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(f.Logged("GameScene: no level to race"));
    EXPECT_FALSE(screen->IsLoading());
    Data::Model::Level empty;
    screen->StartSelectedLevel(empty);
    EXPECT_FALSE(screen->IsLoading());
    screen->LoadMap();
    EXPECT_TRUE(f.Logged("GameScene: no level to load"));
    EXPECT_EQ(screen->CurrentLevelObject(), nullptr);
    // A level that names a prefab is accepted and its bar runs; the failure only shows when the
    // load point is reached. Hence the wait of 4.2 seconds, a full bar, before the log is checked.
    Data::Model::Level missing;
    missing.Prefab = "Level/Level_999";
    screen->StartSelectedLevel(missing);
    f.StepSeconds(4.2);
    EXPECT_TRUE(f.Logged("could not be loaded"));
    EXPECT_EQ(screen->CurrentLevelObject(), nullptr);
    EXPECT_FALSE(VOXA::RaceManager::Instance()->Initialized());
}

TEST_F(GameSceneTest, ARestartOnTheOpenScreenReplacesTheLevel) {
    GameScene& screen = Launch();
    f.StepUntil([&] { return !screen.IsLoading(); }, 6.0);
    // A Ref reads as null once its object is destroyed, so it can prove that the old level is
    // gone, which a plain pointer could not.
    const engine::Ref<engine::GameObject> first = *screen.CurrentLevelObject();
    // The race on it still set up: it goes with its level.
    GameService::Instance().StartCampaign(*f.sheets().GetLevel(0), false);
    EXPECT_TRUE(screen.IsLoading());
    f.StepUntil([&] { return !screen.IsLoading(); }, 6.0);
    EXPECT_EQ(first.get(), nullptr);
    ASSERT_NE(screen.CurrentLevelObject(), nullptr);
    EXPECT_TRUE(f.Logged("the race on the previous level is torn down first"));
    EXPECT_TRUE(VOXA::RaceManager::Instance()->Initialized());
    // Reaching Racing again shows that the teardown left the race manager fit for a second race.
    EXPECT_TRUE(f.StepUntil(
        [] { return VOXA::RaceManager::Instance()->CurrentState() == VOXA::RaceState::Racing; },
        15.0));
}

TEST_F(GameSceneTest, ThePlayerRidesTheirOwnBikeWhenTheAIDoesNot) {
    // Set before the launch so that the choice is already in place when the race is set up.
    GameScene::SetAIRidesPlayer(false);
    Launch();
    ASSERT_TRUE(f.StepUntil(
        [] { return VOXA::RaceManager::Instance()->CurrentState() == VOXA::RaceState::Racing; },
        15.0));
    const VOXA::PlayerVehicleInput* input = VOXA::PlayerVehicleInput::Instance();
    ASSERT_NE(input, nullptr);
    ASSERT_NE(input->Vehicle(), nullptr);
    const VOXA::VOXAEntity* player = nullptr;
    // The player's place among the entities is not assumed; the entity is found by its IsPlayer
    // flag.
    for (const auto& entry : VOXA::RaceManager::Instance()->Entities()->Items()) {
        if (entry && entry->IsPlayer()) {
            player = entry.get();
        }
    }
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(input->Vehicle(), player->Vehicle());
}

TEST_F(GameSceneTest, TheSpeedLinesFollowThePlayersBike) {
    GameScene& screen = Launch();
    EXPECT_FALSE(screen.speedLine->activeSelf());
    // The loading bar and the countdown come before any riding, hence the long limit.
    EXPECT_TRUE(f.StepUntil([&] { return screen.speedLine->activeSelf(); }, 40.0));
}

}  // namespace
