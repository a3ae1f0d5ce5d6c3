// The showcase's race with the kit's screens, the navigation and the game's finish hook, headless:
// the pre-race screen while the race waits, the race screen from the countdown on, the race
// screen's pause button pausing into "PausePopup" and an unpause bringing the screen back, and
// the player's finish closing every kit screen and, half a second later, paying the place's
// reward into the profile and opening "ResultPopup" with the standings. The hook acts on the
// player's racer while the camera follows another, lifts a pause the finish found, and an
// unpause after the finish leaves the kit screens closed.
#include "game/Art/RaceScreens.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "game/Art/ShowcaseRace.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/PauseManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/PreRaceScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceUIScreenManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scenes/GameServiceSet.h"
#include "game/Scenes/LevelBuilder/LevelLibrary.h"
#include "game/Scenes/PlaceholderScenes.h"
#include "game/Scenes/ResultPopup/ResultPopup.h"
#include "game/Scripts/User/UserInfo.h"
#include "support/KitWorld.h"

namespace {

using VOXA::Competitor;
using VOXA::RaceState;

// The game-flow service of the race: the level raced, and the interstitial requests it got,
// each answered at once.
class FlowWithAds final : public VOXA::IGameService {
public:
    std::optional<int> level;
    int interstitials = 0;
    std::optional<int> levelSelectedIndex() const override { return level; }
    void ShowAdInter() override { ++interstitials; }
    void ShowAdInterThen(std::function<void(bool)> callback, bool /*isResume*/) override {
        ++interstitials;
        callback(true);
    }
};

class RecordingSDK final : public VOXA::ISDKManager {
public:
    std::vector<std::string> calls;
    void PushStartLevelAnalytics(int level) override {
        calls.push_back("start " + std::to_string(level));
    }
    void PushWinLevelAnalytics(int level) override {
        calls.push_back("win " + std::to_string(level));
    }
    void PushCompletedLevelAttribution(int level) override {
        calls.push_back("completed " + std::to_string(level));
    }
};

// The full path of an object, as the event system presses it.
std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* up = object.transform().parent(); up; up = up->parent()) {
        path = up->gameObject().name() + "/" + path;
    }
    return path;
}

class RaceScreensTest : public ::testing::Test {
protected:
    RaceScreensTest() {
        LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
        VOXA::GameServices::Set services = GameServiceSet::Services();
        services.gameService = &flow;
        services.sdkManager = &sdk;
        VOXA::GameServices::Install(services);
        ResultPopup::RegisterScene();
        RegisterPlaceholderScenes();
        engine::GameObject& entry = engine::GameObject::Create("EntryScene");
        entry.SetActive(false);
        navigation = &entry.AddComponent<ZebSceneManager>();
        entry.SetActive(true);
        // The watched race has no rider's pause of its own.
        engine::GameObject::Create("Pause").AddComponent<VOXA::PauseManager>();
        UserInfo::ResetForTests();
        // A rider past the riding tutorial: no tutorial popup comes over the race.
        for (int step = 0; step <= static_cast<int>(TutorialStepEnum::ChallengeIntro); ++step) {
            UserInfo::Instance().GetTutorialData(step).isCompleted = true;
        }
        UserInfo::Instance().SetCash(1000);
        UserInfo::Instance().level = 1;
        flow.level = 0;
    }
    ~RaceScreensTest() override {
        VOXA::GameServices::Uninstall();
        UserInfo::ResetForTests();
        engine::Time::SetTimeScale(1.0f);
        engine::Resources::Clear();
    }

    testing_support::TestWorld& world() { return kit.world; }
    static VOXA::UIManager& Screens() { return *VOXA::UIManager::Instance(); }
    static VOXA::UIScreen* Active() { return Screens().ActiveScreen.get(); }
    static VOXA::RaceScreen* RaceScreen() {
        return engine::FindObjectOfType<VOXA::RaceScreen>(true);
    }
    int OpenScreens() const {
        int open = 0;
        for (const VOXA::UIScreen* screen : engine::FindObjectsOfType<VOXA::UIScreen>(true)) {
            open += screen->IsOpen() ? 1 : 0;
        }
        return open;
    }
    game::ShowcaseRace& Race() {
        game::ShowcaseOptions options;
        options.level = 0;
        options.laps = 1;
        options.opponents = 3;
        return game::ShowcaseRace::Build(options);
    }
    const ResultPopup* Result() const {
        return dynamic_cast<const ResultPopup*>(navigation->GetController(ResultPopup::kSceneName));
    }

    testing_support::KitWorld kit;
    FlowWithAds flow;
    RecordingSDK sdk;
    ZebSceneManager* navigation = nullptr;
};

TEST_F(RaceScreensTest, PreRaceThenRaceScreenThePauseButtonAndTheFinishIntoTheResultPopup) {
    game::ShowcaseRace& show = Race();
    const VOXA::RaceManager* manager = show.race().Manager();
    ASSERT_NE(manager, nullptr);
    world().Step();
    ASSERT_NE(Active(), nullptr);
    EXPECT_NE(dynamic_cast<VOXA::PreRaceScreen*>(Active()), nullptr) << "waiting for the start";
    EXPECT_EQ(OpenScreens(), 1);

    ASSERT_TRUE(world().StepUntil([&] { return manager->CurrentState() == RaceState::Racing; }));
    world().Step(60);
    VOXA::RaceScreen* raceScreen = RaceScreen();
    ASSERT_NE(raceScreen, nullptr);
    EXPECT_EQ(Active(), raceScreen);
    EXPECT_TRUE(raceScreen->IsOpen());
    EXPECT_EQ(OpenScreens(), 1);

    // The pause button, pressed as a player would.
    engine::EventSystem* events = engine::EventSystem::current();
    ASSERT_NE(events, nullptr);
    ASSERT_TRUE(events->Click(PathOf(raceScreen->pauseButton->gameObject())));
    world().Step(5);
    EXPECT_TRUE(VOXA::PauseManager::IsPaused());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(navigation->IsCurrentPopup(VOXA::RaceScreen::kPausePopup));
    EXPECT_TRUE(raceScreen->IsOpen()) << "the race screen stays under the popup";

    // As the pause popup's continue does: unpause, close.
    VOXA::PauseManager::Instance()->Unpause();
    navigation->Close();
    world().Step(5);
    EXPECT_FALSE(VOXA::PauseManager::IsPaused());
    EXPECT_EQ(Active(), raceScreen);
    EXPECT_TRUE(raceScreen->IsOpen());

    // The finish, the hook's half second, the interstitial and the popup.
    const Competitor* player = show.race().Player();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(world().StepUntil([&] { return player->IsFinished(); }, 20000));
    world().Step();
    EXPECT_EQ(OpenScreens(), 0) << "every kit screen closes at the finish";
    ASSERT_TRUE(world().StepUntil(
        [&] { return navigation->IsCurrentPopup(ResultPopup::kSceneName); }, 200));
    const int place = player->FinalPosition;
    const int rewards[] = {500, 300, 200, 100};
    EXPECT_EQ(UserInfo::Instance().Cash(), 1000 + rewards[std::min(place, 4) - 1]);
    EXPECT_EQ(flow.interstitials, 1);
    const ResultPopup* result = Result();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->isFirstWin(), place <= 3);
    EXPECT_EQ(UserInfo::Instance().level, place <= 3 ? 2 : 1);
    EXPECT_EQ(result->place(), place);
    EXPECT_EQ(result->reward(), rewards[std::min(place, 4) - 1]) << "the reward paid is shown";

    // A pause and unpause after the finish leave the kit screens closed.
    VOXA::PauseManager::Instance()->Pause();
    VOXA::PauseManager::Instance()->Unpause();
    world().Step();
    EXPECT_EQ(OpenScreens(), 0);
}

TEST_F(RaceScreensTest, TheHookPaysThePlayersPlaceAndLiftsAPauseTheFinishFound) {
    game::ShowcaseRace& show = Race();
    VOXA::RaceManager* manager = show.race().Manager();
    ASSERT_TRUE(world().StepUntil([&] { return manager->CurrentState() == RaceState::Racing; }));
    world().Step(30);
    // The camera on an opponent: the hook still reads the player's own racer.
    Competitor* player = show.race().Player();
    for (int i = 0; i < show.racerCount(); ++i) {
        if (show.racer(i) != player) {
            show.Follow(i);
            break;
        }
    }
    ASSERT_NE(show.followedRacer(), player);
    RaceScreen()->OnPause();
    world().Step(5);
    ASSERT_TRUE(navigation->IsCurrentPopup(VOXA::RaceScreen::kPausePopup));

    // The player is across the line while the race is paused (as a cheat finishes it).
    manager->FinishRace(*player);
    ASSERT_TRUE(
        world().StepUntil([&] { return navigation->IsCurrentPopup(ResultPopup::kSceneName); }, 200))
        << "the wait does not hang on the stopped clock";
    EXPECT_FALSE(VOXA::PauseManager::IsPaused());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(navigation->IsSceneActive(VOXA::RaceScreen::kPausePopup));
    const int place = player->FinalPosition;
    ASSERT_GE(place, 1);
    const int rewards[] = {500, 300, 200, 100};
    EXPECT_EQ(UserInfo::Instance().Cash(), 1000 + rewards[std::min(place, 4) - 1]);
    const VOXA::RaceFinishOutcome* finish =
        engine::FindObjectOfType<VOXA::RaceUIScreenManager>()->LastFinish();
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->win, place <= 3);
    if (place <= 3) {
        EXPECT_EQ(sdk.calls, (std::vector<std::string>{"start 1", "win 1", "completed 1"}));
    }
}

TEST_F(RaceScreensTest, TheRaceScreensGoWithTheRaceAndAnUnpauseThenOpensNothing) {
    game::ShowcaseRace& show = Race();
    world().Step(60);
    ASSERT_NE(RaceScreen(), nullptr);
    const engine::Ref<VOXA::RaceScreen> screen(*RaceScreen());
    const auto raceId = screen->screenID;
    show.race().Manager()->DeInitializeRace();
    EXPECT_EQ(Screens().FindScreen(*raceId), nullptr);
    EXPECT_EQ(Active(), nullptr) << "the destroyed screen is not active, even this frame";
    world().Step(2);
    EXPECT_FALSE(screen);
    EXPECT_EQ(OpenScreens(), 0);
    VOXA::PauseManager::Instance()->Pause();
    VOXA::PauseManager::Instance()->Unpause();
    world().Step();
    // Only the replay screen stays registered (the next race reuses it), closed; the unpause
    // made nothing.
    const auto& replayId = VOXA::VOXACore::Instance()->UISettings().replayScreeen;
    ASSERT_NE(replayId, nullptr);
    EXPECT_EQ(Screens().ScreenCount(), 1);
    ASSERT_NE(Screens().FindScreen(*replayId), nullptr);
    EXPECT_FALSE(Screens().FindScreen(*replayId)->IsOpen());
    EXPECT_EQ(OpenScreens(), 0);
}

}  // namespace
