// A new player's first run on the virtual clock: home, mode and level selection, the first race
// and back to the upgrade screen, every step of the way taken through the tutorial's taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/Art/GarageArt.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/EntityRuntimeSet.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Scenes/HomeScene/MenuScreens.h"
#include "game/Scenes/ResultPopup/ResultPopup.h"
#include "game/Scenes/TutorialPopup/TutorialPopup.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Core/GameService.h"
#include "game/Scripts/User/UserInfo.h"
#include "game/support/RaceFlowWorld.h"

namespace {

using game_test::RaceFlowWorld;

class FirstRunTest : public ::testing::Test {
protected:
    FirstRunTest() {
        game::RegisterGarage();
        MenuScreens::Register();
        TutorialPopup::RegisterScene();
        f.GiveFirstBike();
        UserInfo::Instance().RemoveAds = true;
    }

    TutorialPopup* Popup() {
        return dynamic_cast<TutorialPopup*>(f.nav().GetController(ScenePath::TutorialPopup));
    }
    // Waits for the tutorial to show `step` as the front popup, then taps it once a second
    // has passed.
    bool TapStep(int step, double maxSeconds = 30.0) {
        const bool shown = f.StepUntil(
            [&] {
                return !f.nav().IsBusy() && f.nav().IsCurrentPopup(ScenePath::TutorialPopup) &&
                       Popup() && Popup()->CurrentTutorialData() &&
                       Popup()->CurrentTutorialData()->step == step;
            },
            maxSeconds);
        if (!shown) {
            return false;
        }
        steps.push_back(step);
        timeScales.push_back(engine::Time::timeScale());
        f.StepSeconds(1.1);
        Popup()->OnClose();
        return true;
    }
    std::string Top() const {
        const auto& stack = const_cast<RaceFlowWorld&>(f).nav().CurrentStack();
        return stack.empty() ? "" : stack.back();
    }

    RaceFlowWorld f;
    std::vector<int> steps;
    std::vector<float> timeScales;
};

TEST_F(FirstRunTest, TheTutorialLeadsFromHomeIntoTheFirstRaceAndOnToTheUpgrades) {
    f.Open();
    ASSERT_TRUE(TapStep(0));
    EXPECT_EQ(Top(), ScenePath::ModeSelectionScene);
    ASSERT_TRUE(TapStep(1));
    EXPECT_EQ(Top(), ScenePath::TrackSelectionScene);
    ASSERT_TRUE(TapStep(2));
    // The level's tile is tapped for the player; the race starts, and its first lesson stops it.
    ASSERT_TRUE(TapStep(3));
    EXPECT_EQ(Top(), ScenePath::GameScene);
    f.Step(5);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    VOXA::RaceManager* race = VOXA::RaceManager::Instance();
    ASSERT_NE(race, nullptr);
    ASSERT_EQ(race->CurrentState(), VOXA::RaceState::Racing);

    // Finished at once, as a fast rider would.
    VOXA::VOXAEntity* player = nullptr;
    for (const auto& entity : race->Entities()->Items()) {
        if (entity && entity->IsPlayer()) {
            player = entity.get();
        }
    }
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->Competitor(), nullptr);
    race->FinishRace(*player->Competitor());
    ASSERT_TRUE(f.StepUntil([&] { return f.nav().IsCurrentPopup(ResultPopup::kSceneName); }, 30.0));
    f.StepSeconds(1.0);
    auto* result = dynamic_cast<ResultPopup*>(f.nav().GetController(ResultPopup::kSceneName));
    ASSERT_NE(result, nullptr);
    result->OnMissoutBtn();

    // The upgrade lesson, sub-step by sub-step, then the way on to the next race.
    for (int sub = 0; sub < 7; ++sub) {
        ASSERT_TRUE(TapStep(4)) << sub;
        EXPECT_EQ(Top(), ScenePath::UpgradeScene);
    }
    ASSERT_TRUE(TapStep(5));
    EXPECT_TRUE(f.StepUntil([&] { return Top() == ScenePath::ModeSelectionScene; }, 10.0));

    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 4, 4, 4, 4, 4, 4, 4, 5}));
    EXPECT_EQ(timeScales, (std::vector<float>{1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1}));
    for (int step : {0, 1, 2, 3, 4, 5}) {
        EXPECT_TRUE(UserInfo::Instance().IsTutorialCompleted(static_cast<TutorialStepEnum>(step)))
            << step;
    }
    EXPECT_FALSE(UserInfo::Instance().IsTutorialCompleted(TutorialStepEnum::BrakeButton));
}

TEST_F(FirstRunTest, OnTheSecondLevelTheBrakeLessonStopsTheRaceBeforeTheHairpin) {
    for (int step = 0; step <= 5; ++step) {
        UserInfo::Instance().GetTutorialData(step).isCompleted = true;
    }
    UserInfo::Instance().level = 2;
    f.Open();
    GameService::Instance().StartCampaign(*f.sheets().GetLevel(1), true);
    ASSERT_TRUE(f.StepUntil(
        [&] {
            const VOXA::RaceManager* race = VOXA::RaceManager::Instance();
            return race != nullptr && race->CurrentState() == VOXA::RaceState::Racing;
        },
        30.0));
    const VOXA::RaceManager* race = VOXA::RaceManager::Instance();
    // The player's bike rides on to the trigger down the long straight, where the lesson stops
    // the race until the tap.
    ASSERT_TRUE(TapStep(6, 150.0));
    EXPECT_EQ(timeScales, (std::vector<float>{0.0f}));
    for (const auto& entity : race->Entities()->Items()) {
        if (entity && entity->IsPlayer()) {
            const engine::Vector3 at = entity->transform().position();
            // At the trigger, on the straight above the hairpin.
            EXPECT_NEAR(at.x, -515.0f, 10.0f);
            EXPECT_NEAR(at.z, -400.0f, 10.0f);
        }
    }
    f.Step(5);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(race->CurrentState(), VOXA::RaceState::Racing);
    EXPECT_TRUE(UserInfo::Instance().IsTutorialCompleted(TutorialStepEnum::BrakeButton));
}

}  // namespace
