// The pause popup over a real race (the showcase's, headless): continue resumes it, restart puts
// it back on the grid, home tears it down and returns to the home screen, with ads removed and
// when no interstitial can show alike; the kit's input is in its interface mode while it shows.
#include "game/Scenes/PausePopup/PausePopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/PauseManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceScreen.h"
#include "game/support/ShowcaseRaceWorld.h"

namespace {

using VOXA::RaceState;

class PausePopupTest : public ::testing::Test {
protected:
    // Racing for a few seconds, then the race screen's pause button.
    PausePopup& PausedMidLap() {
        EXPECT_TRUE(world().StepUntil([&] { return race->CurrentState() == RaceState::Racing; }));
        world().Step(180);
        engine::FindObjectOfType<VOXA::RaceScreen>(true)->OnPause();
        world().Step(5);
        EXPECT_TRUE(navigation->IsCurrentPopup(PausePopup::kSceneName));
        EXPECT_TRUE(VOXA::PauseManager::IsPaused());
        return *dynamic_cast<PausePopup*>(navigation->GetController(PausePopup::kSceneName));
    }
    void ExpectHome() {
        world().Step(30);
        EXPECT_FALSE(race->Initialized());
        EXPECT_FALSE(navigation->IsSceneActive(PausePopup::kSceneName));
        EXPECT_EQ(navigation->CurrentStack(), (std::vector<std::string>{ScenePath::HomeScene}));
        EXPECT_FALSE(VOXA::PauseManager::IsPaused());
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    }
    static VOXA::InputMode Mode() {
        const VOXA::InputManager* input = VOXA::InputManager::Instance();
        return input ? input->ActiveInputMode : VOXA::InputMode::Disabled;
    }

    testing_support::TestWorld& world() { return w.world; }
    game_test::ShowcaseRaceWorld w;
    ZebSceneManager* navigation = w.nav;
    VOXA::RaceManager* race = w.race;
};

TEST_F(PausePopupTest, ContinueResumesTheRaceWithGameplayInput) {
    PausePopup& popup = PausedMidLap();
    if (VOXA::InputManager::Instance() != nullptr) {
        EXPECT_EQ(Mode(), VOXA::InputMode::UI);
    }
    popup.OnContinue();
    world().Step(10);
    EXPECT_FALSE(navigation->IsSceneActive(PausePopup::kSceneName));
    EXPECT_FALSE(VOXA::PauseManager::IsPaused());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(race->CurrentState(), RaceState::Racing);
    if (VOXA::InputManager::Instance() != nullptr) {
        EXPECT_EQ(Mode(), VOXA::InputMode::Gameplay);
    }
}

TEST_F(PausePopupTest, RestartFromMidLapPutsTheRaceBackOnTheGrid) {
    PausePopup& popup = PausedMidLap();
    popup.OnRestart();
    world().Step(2);
    EXPECT_FALSE(VOXA::PauseManager::IsPaused());
    EXPECT_EQ(race->CurrentState(), RaceState::PreRace);
    EXPECT_TRUE(race->Initialized());
    world().Step(10);
    EXPECT_FALSE(navigation->IsSceneActive(PausePopup::kSceneName));
}

TEST_F(PausePopupTest, HomeWithAdsRemovedTearsTheRaceDownAndGoesHome) {
    UserInfo::Instance().RemoveAds = true;
    PausedMidLap().OnHome();
    ExpectHome();
}

TEST_F(PausePopupTest, HomeWhenNoInterstitialCanShowGoesTheSameWay) {
    UserInfo::Instance().RemoveAds = false;
    PausedMidLap().OnHome();
    ExpectHome();
}

}  // namespace
