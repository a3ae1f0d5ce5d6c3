// The race launch: a level row turned into the kit's shared session of its mode, and the race
// screen added; offline nothing changes. The popup queue's order.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scenes/PlaceholderScenes.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Core/GameService.h"
#include "game/Scripts/Manager/InternetPopup.h"
#include "game/Scripts/Manager/InternetUtils.h"
#include "game/Scripts/User/UserInfo.h"
#include "game/support/DataWorld.h"

namespace {

using Data::Model::Level;
using VOXA::RaceSession;
using VOXA::VOXACore;

// Runs launches against the loaded sheets and a live scene manager resting on the home screen. The
// sessions, the service and the runtime data are shared beyond one test, so tests first put stale
// values in place and then check that a launch replaces them, or leaves them alone when offline.
class RaceLaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameService::ResetForTests();
        InternetPopup::Hide();
        // The probe reads the member each time it is called, so a test can go offline just by
        // setting online to false. It captures the fixture, which is why TearDown removes it.
        InternetUtils::SetProbeForTests([this] { return online; });
        w.LoadBakedSheets();
        // Loaded once for the run, as the boot's data manager is.
        engine::DontDestroyOnLoad(w.data().gameObject());
        // A launch copies the player's prefab from the selected vehicle, so one must be chosen
        // beforehand.
        VOXACore::runtimeData.SelectedVehicle = VOXACore::Instance()->ContentSettings().vehicles[0];
        RegisterPlaceholderScenes();
        auto& object = engine::GameObject::Create("EntryScene");
        // The manager must have its scene names before it wakes; the steps that follow give the
        // home screen time to load.
        object.SetActive(false);
        nav = &object.AddComponent<ZebSceneManager>();
        nav->m_HomeSceneName = ScenePath::HomeScene;
        nav->m_FirstSceneName = ScenePath::HomeScene;
        object.SetActive(true);
        w.world.Step(10);
    }
    void TearDown() override {
        InternetUtils::SetProbeForTests(nullptr);
        InternetPopup::Hide();
        GameService::ResetForTests();
    }
    // Builds a level row with fixed prizes, leaving open only the fields that the tests vary.
    static Level LevelWith(int index, int slots, int laps, int ai) {
        Level level;
        level.Id = "6100";
        level.Prefab = "Level/Level_1";
        level.LevelIndex = index;
        level.Slots = slots;
        level.LapCount = laps;
        level.AiDifficulty = ai;
        level.Top1 = 450;
        level.Top2 = 270;
        level.Top3 = 180;
        level.Top4 = 70;
        return level;
    }
    // Returns the shared session itself and not a copy, so tests can spoil it before a launch and
    // read it afterwards.
    RaceSession& Session(VOXA::ModeType mode) { return *w.data().sessions.at(mode); }

    game_test::DataWorld w;
    ZebSceneManager* nav = nullptr;
    bool online = true;
};

TEST_F(RaceLaunchTest, TheLevelRowFillsTheCampaignSession) {
    struct Case {
        int slots, laps, ai, opponents;
    };
    RaceSession& session = Session(VOXA::ModeType::Campaign);
    // Opponents are the slots less the player: 4 slots give 3 and 8 give 7. With 0 slots the count
    // stays at 0 and does not become -1.
    for (const Case c : {Case{1, 1, 0, 0}, Case{4, 3, 2, 3}, Case{8, 2, 1, 7}, Case{0, 1, 0, 0}}) {
        SCOPED_TRACE("slots " + std::to_string(c.slots));
        // Whatever the session held before.
        session.entrants.resize(3);
        session.raceRewards.resize(6);
        GameService::Instance().StartCampaign(LevelWith(4, c.slots, c.laps, c.ai), false);
        // Compares addresses: the launch must select the shared session, not a copy of it.
        EXPECT_EQ(VOXACore::runtimeData.SelectedSession.get(), &session);
        EXPECT_EQ(VOXACore::runtimeData.SelectedTrack, session.track);
        EXPECT_EQ(session.lapCount, c.laps);
        EXPECT_EQ(session.opponentDifficulty, c.ai);
        EXPECT_EQ(session.opponentCount, c.opponents);
        EXPECT_TRUE(session.autoPopulateOpponents);
        EXPECT_EQ(session.opponentClass, VOXA::OpponentClassOptions::All);
        // The three stale entrants are replaced by the player alone; the opponents are left to the
        // automatic filling checked above.
        ASSERT_EQ(session.entrants.size(), 1u);
        const VOXA::RaceEntrant& player = session.entrants[0];
        EXPECT_TRUE(player.isPlayer);
        EXPECT_EQ(player.colorSelectMode, VOXA::ColorSelectionMode::Livery);
        EXPECT_EQ(player.prefab.path, VOXACore::runtimeData.SelectedVehicle->prefab.path);
        EXPECT_EQ(player.profile, VOXACore::Instance()->GeneralSettings().playerProfile);
        // Six stale rewards shrink to four, one for each of Top1 to Top4 in that order, so index 0
        // holds 450.
        ASSERT_EQ(session.raceRewards.size(), 4u);
        const std::vector<int> paid = {
            session.raceRewards[0].currency, session.raceRewards[1].currency,
            session.raceRewards[2].currency, session.raceRewards[3].currency};
        EXPECT_EQ(paid, (std::vector<int>{450, 270, 180, 70}));
        EXPECT_TRUE(session.raceRewards[3].items.empty());
        EXPECT_EQ(session.raceRewards[3].xp, 0);
    }
    const GameService& flow = GameService::Instance();
    ASSERT_TRUE(flow.levelSelected.has_value());
    // Each case uses level index 4, so the value holds whichever case ran last.
    EXPECT_EQ(flow.levelSelected->LevelIndex, 4);
    EXPECT_EQ(flow.levelSelectedIndex, std::optional<int>(4));
    EXPECT_FALSE(flow.isBGM);
    EXPECT_TRUE(UserInfo::Instance().firstPlay);
    EXPECT_TRUE(w.world.Logged("StartCampaign 2"));
}

TEST_F(RaceLaunchTest, ACampaignLaunchAddsTheRaceScreenWithItsLevel) {
    // Set to true first, so the false below can only come from the launch.
    GameService::Instance().isBGM = true;
    GameService::Instance().StartCampaign(LevelWith(2, 4, 1, 0), true);
    w.world.Step(20);
    EXPECT_TRUE(nav->IsCurrentScreen(ScenePath::GameScene));
    EXPECT_FALSE(GameService::Instance().isBGM);
}

TEST_F(RaceLaunchTest, AChallengeRacesALateLevelForFifteenSecondsOnTheRaceScreen) {
    RaceSession& session = Session(VOXA::ModeType::KnockOut);
    for (int i = 0; i < 5; ++i) {
        // Spoiled again in each round, so the 15 seconds must be written by every launch and
        // cannot be left over from the one before.
        session.sessionTimeLimit = 99.0f;
        GameService::Instance().StartChallenge();
        EXPECT_EQ(VOXACore::runtimeData.SelectedSession.get(), &session);
        EXPECT_FLOAT_EQ(session.sessionTimeLimit, 15.0f);
        ASSERT_TRUE(GameService::Instance().levelSelected.has_value());
        // The caller passes no level; StartChallenge picks one itself, and the bound is checked on
        // each of the five picks.
        EXPECT_GE(GameService::Instance().levelSelected->LevelIndex, 15);
        EXPECT_EQ(session.entrants.size(), 1u);
        EXPECT_EQ(session.raceRewards.size(), 4u);
        w.world.Step(20);
        EXPECT_TRUE(nav->IsCurrentScreen(ScenePath::GameScene));
        // Leaves the race screen, so the next round cannot pass on the screen opened by this one.
        nav->Close();
        w.world.Step(20);
    }
}

TEST_F(RaceLaunchTest, OfflineALaunchOpensTheNoInternetPopupAndChangesNothing) {
    online = false;
    RaceSession& campaign = Session(VOXA::ModeType::Campaign);
    // Values the launch would overwrite: the row below has 2 laps and a launch leaves one entrant,
    // so 9 and 2 surviving shows that the session was not touched.
    campaign.lapCount = 9;
    campaign.entrants.resize(2);
    VOXACore::runtimeData.SelectedSession = nullptr;
    GameService::Instance().isBGM = true;
    UserInfo::Instance().firstPlay = false;

    GameService::Instance().StartCampaign(LevelWith(3, 4, 2, 1), true);
    EXPECT_TRUE(InternetPopup::IsShowing());
    // Hidden between the launches, so the second check can only be met by a popup that
    // StartChallenge opened.
    InternetPopup::Hide();
    GameService::Instance().StartChallenge();
    EXPECT_TRUE(InternetPopup::IsShowing());
    // Gives a wrongly requested screen time to load, so the home screen check at the end means
    // something.
    w.world.Step(20);

    EXPECT_EQ(VOXACore::runtimeData.SelectedSession, nullptr);
    EXPECT_EQ(campaign.lapCount, 9);
    EXPECT_EQ(campaign.entrants.size(), 2u);
    EXPECT_FALSE(GameService::Instance().levelSelected.has_value());
    EXPECT_TRUE(GameService::Instance().isBGM);
    EXPECT_FALSE(UserInfo::Instance().firstPlay);
    EXPECT_TRUE(nav->IsCurrentScreen(ScenePath::HomeScene));
}

TEST_F(RaceLaunchTest, QueuedPopupsOpenOldestFirstWithTheRatingPopupOnceAndLast) {
    GameService& flow = GameService::Instance();
    flow.ShowPopUps();  // an empty queue opens nothing
    w.world.Step(10);
    EXPECT_TRUE(nav->PopupStack().empty());

    flow.AddPopUp("BeginnerBundlePopup");
    flow.AddPopUp(ScenePath::RatingPopup);
    flow.AddPopUp("IntroChallengePopup");
    // The second request for the rating popup must not open it twice. The order added is Beginner,
    // Rating, Intro, Rating, NoAds; the order opened is Beginner, Intro, NoAds, Rating.
    flow.AddPopUp(ScenePath::RatingPopup);
    flow.AddPopUp("NoAdsBundlePopup");
    flow.ShowPopUps();
    // The queue is emptied within the call, before the popups have had any step to load.
    EXPECT_TRUE(flow.StackPopUp.empty());
    w.world.Step(40);
    // The stack runs from the first popup opened to the last, so the rating popup ends up on top.
    const std::vector<std::string> opened(nav->PopupStack().begin(), nav->PopupStack().end());
    EXPECT_EQ(opened, (std::vector<std::string>{"BeginnerBundlePopup", "IntroChallengePopup",
                                                "NoAdsBundlePopup", ScenePath::RatingPopup}));
    EXPECT_TRUE(w.world.Logged("ShowPopUps: RatingPopup"));
}

}  // namespace
