/*
 * Runs the home screen inside the real menu navigation and checks what it opens by itself, what
 * its buttons open, and how it keeps the showroom stage, cameras and viewed bike in step with the
 * profile. The fixture does not open the menus: a test first shapes the shared profile, then calls
 * Open, since the home screen acts on the profile as it appears. Later steps press buttons, post
 * notifications or call a check directly, and Settle lets the menus catch up before the result is
 * read. Popups waiting their turn are read from the shared game service's queue.
 */
#include "game/Scenes/HomeScene/HomeScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/UIRaycast.h"
#include "game/QuenloSDK/Scripts/QN_Data.h"
#include "game/Scenes/GarageManager/FreelookCamController.h"
#include "game/Scenes/GarageManager/GarageAnimController.h"
#include "game/Scenes/GarageManager/GarageCamController.h"
#include "game/Scenes/GarageManager/GarageManager.h"
#include "game/Scripts/Common/GlobalFunction.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Common/TimeUtils.h"
#include "game/Scripts/Core/GameService.h"
#include "game/Scripts/User/UserInfo.h"
#include "game/support/MenuWorld.h"

namespace {

using CameraMode = GarageCamController::CameraMode;
using GarageState = GarageAnimController::GarageState;

// Stores a finished record under the step's own number. Most tests call it for the race button
// before opening the menus, because an unfinished first step puts the tutorial popup over the home
// screen.
void CompleteTutorial(TutorialStepEnum step) {
    UserInfo::Instance().tutorialData.Set(static_cast<int>(step),
                                          ::TutorialData{static_cast<int>(step), 0, true});
}

class HomeSceneTest : public ::testing::Test {
protected:
    // Only the remote rating switch is set here. Opening is left to the tests, so that each can
    // prepare the profile first.
    HomeSceneTest() { QuenloSDK::QN_Data::SetIsRating(true); }

    // Looks the controller up on every call, so no pointer is kept while screens open and close.
    HomeScene* home() { return menu.Controller<HomeScene>(ScenePath::HomeScene); }
    game_test::MenuWorld menu;
};

TEST_F(HomeSceneTest, AFreshProfileLandsHomeWithTheStageAndTheFirstTutorialStep) {
    menu.Open();
    ASSERT_NE(home(), nullptr) << "the real home screen, not its placeholder";
    EXPECT_EQ(menu.TopScreen(), ScenePath::HomeScene);
    EXPECT_EQ(menu.TopPopup(), ScenePath::TutorialPopup);
    EXPECT_TRUE(GameService::Instance().isBGM);
    // Each arrival at the home screen is counted, the first included; coming back from the garage
    // later makes it 2.
    EXPECT_EQ(UserInfo::Instance().garageOpenCount, 1);
    ASSERT_TRUE(GarageManager::HasInstance()) << "made when the home screen took the focus";
    EXPECT_EQ(GarageManager::TryGetInstance()->selected(), 1001);
    EXPECT_EQ(GarageCamController::Instance().CurrentCameraMode(), CameraMode::Main);
    const GarageAnimController* visibility = GarageAnimController::Instance();
    // Fatal, because the checks below read through this pointer.
    ASSERT_NE(visibility, nullptr);
    EXPECT_EQ(visibility->garageState, GarageState::Both);
    ASSERT_TRUE(visibility->mainRider);
    EXPECT_TRUE(visibility->mainRider->activeSelf());
    EXPECT_TRUE(visibility->mainBike->activeSelf());
    // Level 1: no rating, and no bundle before a first race.
    EXPECT_TRUE(GameService::Instance().StackPopUp.empty());
    // At level 1 the daily rewards are not unlocked yet, so their button stays hidden.
    EXPECT_FALSE(menu.Widget(ScenePath::HomeScene, "BtnDailyReward")->activeSelf());
}

TEST_F(HomeSceneTest, TheBannerStartsTwoSecondsAfterTheFirstWake) {
    // Set by hand so that its clearing can serve as the sign that the delayed start has run.
    UserInfo::Instance().IsDataLoading = true;
    menu.Open();  // one second
    EXPECT_TRUE(UserInfo::Instance().IsDataLoading);
    // Opening used up the first of the two seconds, and these further frames carry the clock past
    // the second one.
    menu.Settle(70);
    EXPECT_FALSE(UserInfo::Instance().IsDataLoading);
    EXPECT_TRUE(menu.data.world.Logged("AOA DelayLoadAds"));
}

TEST_F(HomeSceneTest, ButtonsOpenTheirScreensAndPopups) {
    CompleteTutorial(TutorialStepEnum::RaceButton);
    UserInfo::Instance().level = 3;  // the daily rewards are open
    // The calendar starts now with one reward already claimed. Nothing is left to claim today, so
    // the calendar does not open by itself and cover the buttons under test.
    UserInfo::Instance().DailyRewardInfo = ::DailyRewardInfo{
        GlobalFunction::GetTimeStampFromDateTime(TimeUtils::CurrentUtcTime()), {1}};
    menu.Open();
    // A row names either a screen or a popup and leaves the other null; that choice also decides
    // how the loop gets back home.
    struct Case {
        const char* button;
        const char* screen;
        const char* popup;
    };
    const Case cases[] = {
        {"BtnGarage", ScenePath::GarageScene, nullptr},
        {"BtnRace", ScenePath::ModeSelectionScene, nullptr},
        {"BtnShop", ScenePath::ShopScene, nullptr},
        {"BtnDailyReward", ScenePath::DailyRewardScene, nullptr},
        {"Setting", nullptr, ScenePath::SettingsPopup},  // the top bar's, on home
        {"BtnNoAds", nullptr, ScenePath::NoAdsBundlePopup},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(menu.Press(ScenePath::HomeScene, c.button)) << c.button;
        if (c.screen) {
            EXPECT_EQ(menu.TopScreen(), c.screen) << c.button;
        }
        if (c.popup) {
            EXPECT_EQ(menu.TopPopup(), c.popup) << c.button;
        }
        // A popup lies over the home screen and is closed on its own, while a screen is left by
        // going home.
        if (c.popup) {
            menu.navigation->Close(true);
        } else {
            menu.navigation->GoHome();
        }
        menu.Settle();
        // Both checks are fatal, because the next press needs the home screen on top with no popup
        // over it. An empty name means that no popup is open.
        ASSERT_EQ(menu.TopScreen(), ScenePath::HomeScene) << c.button;
        ASSERT_EQ(menu.TopPopup(), "") << c.button;
    }
}

TEST_F(HomeSceneTest, WithAdsRemovedTheNoAdsButtonOpensNothing) {
    CompleteTutorial(TutorialStepEnum::RaceButton);
    // Set before opening, so the home screen sees it from the start. The press itself still
    // succeeds; only the popup stays away.
    UserInfo::Instance().RemoveAds = true;
    menu.Open();
    ASSERT_TRUE(menu.Press(ScenePath::HomeScene, "BtnNoAds"));
    EXPECT_EQ(menu.TopPopup(), "");
}

TEST_F(HomeSceneTest, TheRatingPopupIsQueuedEveryTenLevels) {
    CompleteTutorial(TutorialStepEnum::RaceButton);
    menu.Open();
    struct Case {
        bool remoteOn;
        int level;
        int lastRatingLevel;
        bool tutorialDone;
        bool queued;
        int lastAfter;
    };
    const Case cases[] = {
        {true, 2, 0, true, false, 0},     // below the trigger level
        {true, 3, 0, true, true, 3},      // the first time
        {true, 13, 3, true, true, 13},    // ten levels on
        {true, 22, 13, true, false, 13},  // nine levels on
        {true, 23, 13, true, true, 23},
        {true, 13, 3, false, false, 3},  // the upgrade tutorial not done
        {false, 13, 3, true, false, 3},  // the remote switch off
    };
    for (const Case& c : cases) {
        QuenloSDK::QN_Data::SetIsRating(c.remoteOn);
        UserInfo& profile = UserInfo::Instance();
        // The rows share one profile, so the tutorial records are wiped and rebuilt each time.
        // Otherwise the upgrade steps finished by an earlier row would still count in the row that
        // needs them undone.
        profile.tutorialData = {};
        CompleteTutorial(TutorialStepEnum::RaceButton);
        if (c.tutorialDone) {
            CompleteTutorial(TutorialStepEnum::UpgradeSpeed);
            CompleteTutorial(TutorialStepEnum::NextButton);
        }
        profile.level = c.level;
        profile.lastRatingLevel = c.lastRatingLevel;
        // Emptied before the check, so a popup found afterwards was queued by this row.
        GameService::Instance().StackPopUp.clear();
        home()->CheckRatingPopup();
        const auto& queue = GameService::Instance().StackPopUp;
        // The emptiness test comes first because back() on an empty queue is undefined.
        EXPECT_EQ(!queue.empty() && queue.back() == ScenePath::RatingPopup, c.queued)
            << "level " << c.level << " last " << c.lastRatingLevel;
        // The level is remembered only when the popup is queued: 13 after 3 stores 13, while 22
        // after 13 leaves 13, so the next popup is due at 23.
        EXPECT_EQ(profile.lastRatingLevel, c.lastAfter) << "level " << c.level;
    }
}

TEST_F(HomeSceneTest, TheBeginnerBundleWaitsForItsSecondAndForTheHomeScreen) {
    CompleteTutorial(TutorialStepEnum::RaceButton);
    UserInfo& profile = UserInfo::Instance();
    profile.firstPlay = true;
    profile.garageOpenCount = 1;
    const int now = TimeUtils::CurrentUtcTimeInSecond();
    // Places the bundle's time 90 seconds ahead, so the first check below comes too early.
    profile.adInterInfo.lastShowBundlePopup = now + 90;
    menu.Open();
    // Counts the entries instead of looking for one, so a bundle queued twice would show up as 2.
    auto queued = [] {
        const auto& queue = GameService::Instance().StackPopUp;
        return std::count(queue.begin(), queue.end(), ScenePath::BeginnerBundlePopup);
    };
    home()->CheckBeginnerBundle(false);
    EXPECT_EQ(queued(), 0) << "its second has not come";
    // Now equal to the time noted at the start, which already counts as due.
    profile.adInterInfo.lastShowBundlePopup = now;
    home()->CheckBeginnerBundle(false);
    EXPECT_EQ(queued(), 1);
    GameService::Instance().StackPopUp.clear();

    struct Case {
        const char* what;
        bool removeAds;
        bool firstPlay;
        int opens;
    };
    for (const Case c : {Case{"ads removed", true, true, 5}, Case{"never raced", false, false, 5},
                         Case{"first visit", false, true, 1}}) {
        profile.RemoveAds = c.removeAds;
        profile.firstPlay = c.firstPlay;
        profile.garageOpenCount = c.opens;
        home()->CheckBeginnerBundle(false);
        EXPECT_EQ(queued(), 0) << c.what;
    }
    profile.RemoveAds = false;
    profile.firstPlay = true;
    profile.garageOpenCount = 2;
    ASSERT_TRUE(menu.Press(ScenePath::HomeScene, "BtnGarage"));
    // The home controller can still be reached underneath the garage, so the check can be called
    // while another screen is on top.
    home()->CheckBeginnerBundle(false);
    EXPECT_EQ(queued(), 0) << "not while another screen is on top";
}

TEST_F(HomeSceneTest, TheDailyRewardCalendarOpensByItselfOncePerDay) {
    CompleteTutorial(TutorialStepEnum::RaceButton);
    UserInfo& profile = UserInfo::Instance();
    profile.level = 3;
    menu.Open();
    // The day it unlocks, nothing claimed: it opens by itself, and the calendar starts today.
    EXPECT_EQ(menu.TopScreen(), ScenePath::DailyRewardScene);
    EXPECT_TRUE(profile.isUnlockDailyReward);
    ASSERT_TRUE(profile.DailyRewardInfo);
    // Kept as the base for the rows below, each of which moves the start back from this one moment
    // and not from the previous row's value.
    const double start = profile.DailyRewardInfo->startEventTime;
    EXPECT_GT(start, 0.0);
    menu.navigation->GoHome();
    menu.Settle();

    struct Case {
        const char* what;
        double startDaysAgo;
        int claimed;
        bool opens;
    };
    // The calendar opens while fewer rewards are claimed than days have begun, the start day
    // included. Two days on, three days have begun: two claims leave one to take, three leave
    // none. With all seven claimed it stays shut however much time has passed.
    const Case cases[] = {
        {"same day after the first claim", 0, 1, false},
        {"the next day", 1, 1, true},
        {"two days on, two claimed", 2, 2, true},
        {"two days on, three claimed", 2, 3, false},
        {"every row claimed", 30, 7, false},
    };
    for (const Case& c : cases) {
        // The timestamps are in seconds, so one day is 86400 of them.
        profile.DailyRewardInfo->startEventTime = start - c.startDaysAgo * 86400.0;
        // The number of entries is the number of rewards claimed, so the list is replaced as a
        // whole for each row.
        profile.DailyRewardInfo->received.assign(static_cast<std::size_t>(c.claimed), 1);
        home()->CheckDailyReward({{"show", true}});
        menu.Settle();
        EXPECT_EQ(menu.TopScreen() == ScenePath::DailyRewardScene, c.opens) << c.what;
        menu.navigation->GoHome();
        menu.Settle();
    }
}

TEST_F(HomeSceneTest, CheckDailyRewardWithShowFalseOnlyUnlocks) {
    CompleteTutorial(TutorialStepEnum::RaceButton);
    menu.Open();
    UserInfo& profile = UserInfo::Instance();
    // Raised only after opening at level 1, so the unlock must come from the notification and not
    // from the home screen's first appearance.
    profile.level = 5;
    NotificationCenter::Instance().Post(NT::CheckDailyReward, {{"show", false}});
    menu.Settle();
    EXPECT_TRUE(profile.isUnlockDailyReward);
    EXPECT_FALSE(menu.Widget(ScenePath::HomeScene, "BtnDailyReward")->activeSelf());
    EXPECT_EQ(menu.TopScreen(), ScenePath::HomeScene);
}

TEST_F(HomeSceneTest, FinishingTheFirstTutorialStepOpensTheModeSelection) {
    menu.Open();
    // The first step is left unfinished in this test, so the notification arrives while the
    // tutorial is still open.
    NotificationCenter::Instance().Post(NT::OnTutorialComplete, {{"step", 0}, {"subStep", 0}});
    menu.Settle();
    EXPECT_EQ(menu.TopScreen(), ScenePath::ModeSelectionScene);
}

TEST_F(HomeSceneTest, ComingBackHomeViewsTheCurrentBikeAgain) {
    CompleteTutorial(TutorialStepEnum::RaceButton);
    menu.Open();
    ASSERT_TRUE(menu.Press(ScenePath::HomeScene, "BtnGarage"));
    UserInfo::Instance().selectedBikeID = 1002;  // viewed in the garage, not owned
    // Writing the id does not move the stage by itself, so the notification is posted to make it
    // show 1002. Going home must then undo a change that really took place.
    NotificationCenter::Instance().Post(NT::UpdateSelectedBike);
    menu.Settle();
    EXPECT_EQ(GarageManager::TryGetInstance()->selected(), 1002);
    menu.navigation->GoHome();
    menu.Settle();
    EXPECT_EQ(UserInfo::Instance().selectedBikeID, 1001);
    EXPECT_EQ(GarageManager::TryGetInstance()->selected(), 1001);
    EXPECT_EQ(GarageCamController::Instance().CurrentCameraMode(), CameraMode::Main);
    EXPECT_EQ(GarageAnimController::Instance()->garageState, GarageState::Both);
    EXPECT_EQ(UserInfo::Instance().garageOpenCount, 2);
}

TEST_F(HomeSceneTest, BackFromARaceTheStageIsMadeAgainWithItsMainCamera) {
    CompleteTutorial(TutorialStepEnum::RaceButton);
    menu.Open();
    ASSERT_TRUE(menu.Press(ScenePath::HomeScene, "BtnGarage"));
    // Takes the stage away while the garage is open, so going home has to build a new one instead
    // of finding the old one.
    GarageManager::TryGetInstance()->Reset();  // as the race host screen does
    menu.Settle();
    menu.navigation->GoHome();
    menu.Settle();
    ASSERT_TRUE(GarageManager::HasInstance());
    EXPECT_EQ(GarageCamController::Instance().CurrentCameraMode(), CameraMode::Main);
    EXPECT_EQ(engine::FindObjectsOfType<GarageCamController>().size(), 1u)
        << "no stray camera controller for the time without a stage";
}

TEST_F(HomeSceneTest, TheFreeCashButtonShowsItsAmountAndAFailedAdGivesNothing) {
    CompleteTutorial(TutorialStepEnum::RaceButton);
    menu.Open();
    const engine::GameObject* label = menu.Widget(ScenePath::HomeScene, "CashLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "+300");
    // Set to a known amount after opening. A reward paid by mistake would make it 400, given the
    // 300 on the label.
    UserInfo::Instance().SetCash(100);
    ASSERT_TRUE(menu.Press(ScenePath::HomeScene, "BtnAdRewardCash"));  // no ad can be had here
    EXPECT_EQ(UserInfo::Instance().Cash(), 100);
}

TEST_F(HomeSceneTest, APressBesideTheButtonsReachesTheShowroomsTouchArea) {
    CompleteTutorial(TutorialStepEnum::RaceButton);
    menu.Open();
    // The first hit is the one that receives the press, so the touch area must come first here and
    // the button must come first at the second point.
    const auto hits = engine::RaycastUI({640.0f, 300.0f});  // over the bike
    ASSERT_FALSE(hits.empty());
    ASSERT_TRUE(hits.front().gameObject);
    EXPECT_NE(hits.front().gameObject->GetComponent<FreelookCamController>(), nullptr)
        << hits.front().gameObject->name();
    const auto onButton = engine::RaycastUI({1081.0f, 86.0f});  // the race button
    ASSERT_FALSE(onButton.empty());
    EXPECT_EQ(onButton.front().gameObject->name(), "BtnRace");
}

}  // namespace
