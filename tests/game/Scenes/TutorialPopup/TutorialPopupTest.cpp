/*
 * Drives the tutorial popup through real menus and checks which overlay a step shows, whether the
 * game freezes, what a tap completes and what a save keeps. The fixture opens the popup through
 * the menu navigation, while a recording receiver and a notification listener collect what it
 * reports. Results are read from the UserInfo records, the collected posts and metrics, and the
 * global time scale. Frames must be settled between opening, tapping and checking, because the
 * popup ignores taps during its first second and closes over several frames.
 */
#include "game/Scenes/TutorialPopup/TutorialPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Scenes/TutorialPopup/TutorialMetrics.h"
#include "game/Scripts/Analytics/AnalyticManager.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/DataPersistence/FileDataHandler.h"
#include "game/Scripts/User/UserInfo.h"
#include "game/support/MenuWorld.h"

namespace {

using game_test::MenuWorld;

// Keeps only the metric keys, in order of arrival, so a test can compare the whole sequence at
// once.
struct Recording final : Analytics::Receiver {
    std::vector<std::string> keys;
    void Obtain(const Analytics::Metric& metric) override { keys.push_back(metric.key); }
};

// The menus with the real tutorial popup; home's own first step is already done, so each test
// opens the step it is about.
class TutorialPopupTest : public ::testing::Test {
protected:
    // The scene is registered and step 0 marked done before menu.Open(), so opening the menus
    // finds both in place. The receiver and the listener are hooked up before that too, which is
    // why the keys gathered while opening are cleared last.
    TutorialPopupTest() {
        TutorialPopup::RegisterScene();
        UserInfo::Instance().GetTutorialData(0).isCompleted = true;
        Analytics::AnalyticManager::Instance().AddReceiver(metrics);
        NotificationCenter::Instance().Add(
            NT::OnTutorialComplete,
            NotificationCenter::Delegator::Bind(this, 1, [this](const NotificationData& data) {
                posted.emplace_back(data.GetInt("step"), data.GetInt("subStep"));
            }));
        menu.Open();
        metrics->keys.clear();
    }
    // The listener captures this, so it must leave the shared NotificationCenter before the
    // fixture dies. Remove is given the same owner and number 1 as Add, with no callback. The time
    // scale is global as well and would stay frozen for the next test if a test ended early.
    ~TutorialPopupTest() override {
        NotificationCenter::Instance().Remove(
            NT::OnTutorialComplete, NotificationCenter::Delegator::Bind(this, 1, nullptr));
        engine::Time::SetTimeScale(1.0f);
    }

    // An int picks this overload and wraps the step in TutorialPopupData; an explicit std::any
    // goes to the other one, which lets a test open the popup with no data at all.
    void Open(int step) { Open(std::any(TutorialPopupData(static_cast<TutorialStepEnum>(step)))); }
    void Open(std::any data) {
        menu.navigation->PopUp(ScenePath::TutorialPopup, std::move(data), nullptr, nullptr,
                               TutorialPopup::kShieldAlpha);
        // Real frames: the popup counts real time, so they pass while the game is frozen.
        menu.Settle(10);
    }
    // Dereferences the controller directly, so call it only while the popup is open.
    TutorialPopup& Popup() { return *menu.Controller<TutorialPopup>(ScenePath::TutorialPopup); }
    bool Showing() const { return menu.TopPopup() == ScenePath::TutorialPopup; }
    // A tap once the guard has passed; then the close settles.
    void Tap() {
        // With the 10 frames from Open this makes 70, just over a second at 60 frames per second,
        // so the tap falls after the guard.
        menu.Settle(60);
        Popup().OnClose();
        menu.Settle(30);
    }
    // Asks for activeInHierarchy, so an overlay under a switched-off parent counts as hidden. A
    // widget that is not found also gives false, so a renamed overlay shows up only in the checks
    // that expect true.
    bool OverlayShown(const std::string& name) {
        engine::GameObject* overlay = menu.Widget(ScenePath::TutorialPopup, name);
        return overlay != nullptr && overlay->activeInHierarchy();
    }
    TutorialData& Record(int step) { return UserInfo::Instance().GetTutorialData(step); }

    // Members are built in this order before the constructor body runs, so the menu world and the
    // receiver already exist when the body uses them.
    MenuWorld menu;
    std::shared_ptr<Recording> metrics = std::make_shared<Recording>();
    std::vector<std::pair<int, int>> posted;
};

// Step 4 is left out of the table because it runs through sub-steps and has a test of its own.
TEST_F(TutorialPopupTest, EachStepShowsItsOverlayFreezesWhereItTeachesRidingAndReportsItself) {
    const struct {
        int step;
        float timeScaleShown;
        std::string start, finish;
    } cases[] = {
        {1, 1.0f, "tutorial_select_mode_start", "tutorial_select_mode_finish"},
        {2, 1.0f, "tutorial_select_level_start", "tutorial_select_level_finish"},
        {3, 0.0f, "tutorial_control_start", "tutorial_control_finish"},
        {5, 1.0f, "tutorial_next_button_start", "tutorial_next_button_finish"},
        {6, 0.0f, "tutorial_brake_start", "tutorial_brake_finish"},
        {7, 0.0f, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        metrics->keys.clear();
        posted.clear();
        Open(c.step);
        ASSERT_TRUE(Showing());
        // Looks at all eight overlay names, so an overlay left on from the previous case fails as
        // well as a missing one.
        for (int other = 0; other <= 7; ++other) {
            EXPECT_EQ(OverlayShown("Step" + std::to_string(other)), other == c.step) << other;
        }
        EXPECT_EQ(engine::Time::timeScale(), c.timeScaleShown);
        Tap();
        EXPECT_FALSE(Showing());
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_TRUE(
            UserInfo::Instance().IsTutorialCompleted(static_cast<TutorialStepEnum>(c.step)));
        // The whole list is compared, so a second post for the same tap would fail. Steps without
        // sub-steps report sub-step 0.
        EXPECT_EQ(posted, (std::vector<std::pair<int, int>>{{c.step, 0}}));
        std::vector<std::string> expected;
        for (const std::string& name : {c.start, c.finish}) {
            if (!name.empty()) {
                expected.push_back(name);
            }
        }
        EXPECT_EQ(metrics->keys, expected);
    }
}

TEST_F(TutorialPopupTest, TapsInTheFirstSecondAreIgnoredEvenWhileTheRaceIsFrozen) {
    // Step 3 sets the time scale to 0, so a guard counting scaled time would never run out here.
    Open(3);          // about a sixth of a second shown
    menu.Settle(20);  // half a second
    Popup().OnClose();
    menu.Settle(2);
    EXPECT_TRUE(Showing());
    EXPECT_FALSE(Record(3).isCompleted);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // 10 + 20 + 2 + 32 makes 64 frames since opening, just over the 60 that fill a second.
    menu.Settle(32);  // past one second of real time
    // Tapped as a player does: anywhere on the overlay.
    ASSERT_TRUE(menu.Press(ScenePath::TutorialPopup, "TapArea"));
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(Record(3).isCompleted);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// One opening shows one sub-step and one tap moves the record on by one. The record keeps the
// place between openings, so Open(4) is the same call seven times.
TEST_F(TutorialPopupTest, TheUpgradeLessonGoesThroughItsSevenSubStepsOneOpeningAtATime) {
    std::vector<std::string> expectedMetrics;
    for (int sub = 0; sub < 7; ++sub) {
        SCOPED_TRACE(sub);
        EXPECT_EQ(Record(4).subStep, sub);
        Open(4);
        for (int j = 0; j < 7; ++j) {
            EXPECT_EQ(OverlayShown("SubStep" + std::to_string(j)), j == sub) << j;
        }
        Tap();
        expectedMetrics.push_back(TutorialMetrics::StartName(4, sub));
        expectedMetrics.push_back(TutorialMetrics::FinishName(4, sub));
        // Only the tap on sub-step 6, the last, completes the step; after the earlier ones it
        // stays open.
        EXPECT_EQ(Record(4).isCompleted, sub == 6);
    }
    // Completing the lesson also puts the sub-step back from 6 to 0 instead of moving it to 7.
    EXPECT_EQ(Record(4).subStep, 0);
    // Each post names the sub-step just finished, not the one the record has moved on to.
    EXPECT_EQ(posted, (std::vector<std::pair<int, int>>{
                          {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}}));
    EXPECT_EQ(expectedMetrics.front(), "tutorial_upgrade_speed_start");
    EXPECT_EQ(expectedMetrics.back(), "tutorial_upgrade_brake_finish");
    EXPECT_EQ(metrics->keys, expectedMetrics);
}

TEST_F(TutorialPopupTest, TheBrakeHintFollowsTheControlType) {
    const struct {
        VOXA::MobileControlType type;
        bool arrow, tilt;
    } cases[] = {{VOXA::MobileControlType::Touch, true, false},
                 {VOXA::MobileControlType::Wheel, false, false},
                 {VOXA::MobileControlType::Tilt, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The previous case completed step 6, so its record is reopened to give each control type
        // the same start.
        Record(6).isCompleted = false;
        VOXA::VOXACore::Instance()->InputSettings().mobileControlType = c.type;
        Open(6);
        EXPECT_EQ(OverlayShown("BrakeArrow"), c.arrow);
        EXPECT_EQ(OverlayShown("BrakeTilt"), c.tilt);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        Tap();
    }
    // The settings belong to a shared instance, so the control type is put back to Touch for the
    // tests that follow.
    VOXA::VOXACore::Instance()->InputSettings().mobileControlType = VOXA::MobileControlType::Touch;
}

// The notification comes only 10 frames after opening, well inside the first second, so this way
// of completing a step does not wait for the tap guard.
TEST_F(TutorialPopupTest, AnEndedInterstitialCompletesTheStepAtOnceAndTheRaceRunsOn) {
    Open(3);
    NotificationCenter::Instance().Post(NT::OnShowAdsBreakPopup);
    menu.Settle(30);
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(Record(3).isCompleted);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(posted, (std::vector<std::pair<int, int>>{{3, 0}}));
}

// Step 1 runs at normal speed, so the returning connection restores 1. Steps 3 and 7 freeze the
// game themselves, so it must stay at 0 until they are tapped away.
TEST_F(TutorialPopupTest, TheConnectionBackUnfreezesOnlyOverAMenuStep) {
    const struct {
        int step;
        float after;
    } cases[] = {{1, 1.0f}, {3, 0.0f}, {7, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        Open(c.step);
        // The no-internet popup froze the game over the tutorial.
        engine::Time::SetTimeScale(0.0f);
        // The time scale is checked with no frame in between, so the popup has to react within the
        // post itself.
        NotificationCenter::Instance().Post(NT::OnInternetCheckTS);
        EXPECT_EQ(engine::Time::timeScale(), c.after);
        EXPECT_TRUE(Showing());
        // Closes the popup so that the next case opens its own step on a running game.
        Tap();
    }
}

TEST_F(TutorialPopupTest, AnOpeningWithoutDataShowsTheUnfinishedStepAgainOrNothing) {
    // Without any step before it: nothing shown, and a tap completes nothing.
    Open(std::any());
    for (int step = 0; step <= 7; ++step) {
        EXPECT_FALSE(OverlayShown("Step" + std::to_string(step))) << step;
    }
    Tap();
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(posted.empty());
    EXPECT_TRUE(metrics->keys.empty());

    // After a sub-step of the lesson: its next sub-step.
    Open(4);
    Tap();
    // The tap before moved the lesson from sub-step 0 to 1, so an opening without data has to show
    // SubStep1.
    Open(std::any());
    EXPECT_TRUE(OverlayShown("SubStep1"));
    Tap();
    EXPECT_EQ(Record(4).subStep, 2);
    EXPECT_EQ(posted, (std::vector<std::pair<int, int>>{{4, 0}, {4, 1}}));
}

TEST_F(TutorialPopupTest, ClosedFromOutsideWhileFrozenItGivesTheGameItsTimeBack) {
    Open(6);
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    // Closes through the navigation instead of a tap: the time scale must come back, but the step
    // stays unfinished.
    menu.navigation->ClosePopUp(ScenePath::TutorialPopup);
    menu.Settle(30);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Record(6).isCompleted);
}

TEST_F(TutorialPopupTest, StepsAndSubStepsSurviveASaveAndAReload) {
    Open(1);
    Tap();
    Open(4);
    Tap();
    Open(4);
    Tap();
    UserData saved;
    UserInfo::Instance().SaveData(saved);
    const FileDataHandler handler(menu.data.world.dataFolder(), "profile.json", false);
    ASSERT_TRUE(handler.Save(saved, std::string("tutorial")));
    // Swaps in a fresh profile, and the next check proves it is empty of progress, so what is seen
    // after LoadData can only come from the file.
    UserInfo::ResetForTests();
    EXPECT_FALSE(UserInfo::Instance().IsTutorialCompleted(TutorialStepEnum::SelectMode));
    const auto loaded = handler.Load(std::string("tutorial"), false);
    ASSERT_TRUE(loaded.has_value());
    UserInfo::Instance().LoadData(*loaded);
    EXPECT_TRUE(UserInfo::Instance().IsTutorialCompleted(TutorialStepEnum::SelectMode));
    // The fields are step, sub-step and completed: two taps took the lesson from sub-step 0 to 2,
    // and it is not finished.
    EXPECT_EQ(Record(4), (TutorialData{4, 2, false}));
    // The reopened lesson carries on where the save left it.
    Open(4);
    EXPECT_TRUE(OverlayShown("SubStep2"));
}

}  // namespace
