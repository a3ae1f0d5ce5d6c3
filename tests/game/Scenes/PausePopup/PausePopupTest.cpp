// The pause popup over a real race (the showcase's, headless): continue resumes it, restart puts
// it back on the grid, home tears it down and returns to the home screen, with ads removed and
// when no interstitial can show alike; the kit's input is in its interface mode while it shows.
#include "game/Scenes/PausePopup/PausePopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/Art/ShowcaseRace.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/PauseManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceScreen.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scenes/GameServiceSet.h"
#include "game/Scenes/LevelBuilder/LevelLibrary.h"
#include "game/Scenes/PlaceholderScenes.h"
#include "game/Scenes/ResultPopup/RaceEndPopups.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Core/GameService.h"
#include "game/Scripts/User/UserInfo.h"
#include "support/KitWorld.h"

namespace {

using VOXA::RaceState;

class PausePopupTest : public ::testing::Test {
protected:
    PausePopupTest() {
        LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
        GameServiceSet::Install();
        GameService::ResetForTests();
        RegisterRaceEndPopups();
        RegisterPlaceholderScenes();
        engine::GameObject& entry = engine::GameObject::Create("EntryScene");
        entry.SetActive(false);
        navigation = &entry.AddComponent<ZebSceneManager>();
        navigation->m_HomeSceneName = ScenePath::HomeScene;
        navigation->m_FirstSceneName = ScenePath::HomeScene;
        entry.SetActive(true);
        engine::GameObject::Create("Pause").AddComponent<VOXA::PauseManager>();
        UserInfo::ResetForTests();
        for (int step = 0; step <= static_cast<int>(TutorialStepEnum::ChallengeIntro); ++step) {
            UserInfo::Instance().GetTutorialData(step).isCompleted = true;
        }
        game::ShowcaseOptions options;
        options.level = 0;
        options.laps = 1;
        options.opponents = 3;
        race = game::ShowcaseRace::Build(options).race().Manager();
    }
    ~PausePopupTest() override {
        VOXA::GameServices::Uninstall();
        UserInfo::ResetForTests();
        GameService::ResetForTests();
        engine::Time::SetTimeScale(1.0f);
        engine::Resources::Clear();
    }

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

    testing_support::TestWorld& world() { return kit.world; }
    testing_support::KitWorld kit;
    ZebSceneManager* navigation = nullptr;
    VOXA::RaceManager* race = nullptr;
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
