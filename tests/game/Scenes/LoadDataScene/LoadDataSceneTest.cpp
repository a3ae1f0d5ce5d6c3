/*
 * Boots the game as far as the loading screen, then steps frames and posts notifications to see
 * when it moves on and to which screen. Leaving takes two things: a completion, from the bar's end
 * or a posted InitCompleted, and a data load that is over, even if it failed. The landing screens
 * record what was ready as they opened, and the tests read those records afterwards. Tests on the
 * fixture start with the loading screen already running; the others make their own BootWorld, to
 * change something before the boot or to do without one.
 */
#include "game/Scenes/LoadDataScene/LoadDataScene.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "game/QuenloSDK/Scripts/QN_Data.h"
#include "game/Scenes/LoadDataScene/BootWorld.h"
#include "game/Scripts/Analytics/CloudAnalyticsReceiver.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Common/TimeUtils.h"
#include "game/Scripts/DataPersistence/DataPersistenceManager.h"

namespace {

using boot_test::BootWorld;

class LoadDataSceneTest : public ::testing::Test {
protected:
    LoadDataSceneTest() {
        w.Boot();
        // EXPECT and not ASSERT, because gtest's fatal assertions return from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(w.StepUntilLoading());
        // Booting takes some frames, so tests step by a mark minus Since(): 9.8 - Since() lands
        // 9.8 s after the screen started, however long the boot took.
        started = engine::Time::time();
    }
    // For use while the loading screen is up: Loading() gives null when there is no such
    // controller, and that is not checked here.
    float Bar() { return w.Loading()->slider->value(); }
    bool OnLoading() { return w.entry().IsCurrentScreen(ScenePath::LoadDataScene); }
    void Post(const char* subject) { NotificationCenter::Instance().Post(subject); }
    // Game seconds since the loading screen started.
    double Since() const { return engine::Time::time() - started; }
    // Collects the keys of all metrics queued for the cloud, not just the first-run one, so
    // comparing with a one-entry list also rules out extras and repeats.
    std::vector<std::string> FirstRunMetrics() {
        std::vector<std::string> keys;
        for (const auto& receiver : Analytics::AnalyticManager::Instance().receivers()) {
            if (const auto* cloud =
                    dynamic_cast<const Analytics::CloudAnalyticsReceiver*>(receiver.get())) {
                for (const auto& metric : cloud->queued()) {
                    keys.push_back(metric.key);
                }
            }
        }
        return keys;
    }

    BootWorld w;
    double started = 0.0;
};

TEST_F(LoadDataSceneTest, TheBarRunsTenSecondsThenHomeOpensWithDataAndProfile) {
    w.Seconds(9.8 - Since());
    EXPECT_TRUE(OnLoading());
    // 9.8 of ten seconds is 0.98 of the bar.
    EXPECT_NEAR(Bar(), 0.98f, 0.02f);
    EXPECT_TRUE(w.Loading()->dataLoaded());  // the data load ran beside the bar
    // 60 frames are one second: enough for the last 0.2 s and the change of screen.
    ASSERT_TRUE(w.StepUntilScreen(ScenePath::HomeScene, 60));
    const auto& home = w.landing(ScenePath::HomeScene);
    EXPECT_EQ(home.opened, 1);
    EXPECT_TRUE(home.dataLoaded);
    EXPECT_TRUE(home.profileReady);
    EXPECT_TRUE(DataPersistenceManager::Instance().HasUserData());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(LoadDataScene::kFirstTimeKey), 1);
    EXPECT_EQ(FirstRunMetrics(), (std::vector<std::string>{"first_time_loading_scene"}));
    EXPECT_EQ(w.landing(ScenePath::SurveyScene).opened, 0);
}

TEST_F(LoadDataSceneTest, AnEarlyInitCompletedWaitsForTheDataLoadAndMovesOnOnce) {
    // The load must still be running here, or the test would not show that completion waits for
    // it.
    ASSERT_FALSE(w.Loading()->dataLoaded());
    Post(NT::InitCompleted);
    Post(NT::InitCompleted);
    EXPECT_TRUE(w.Loading()->isCompleted());
    EXPECT_TRUE(OnLoading());
    ASSERT_TRUE(w.StepUntilScreen(ScenePath::HomeScene, 120));
    EXPECT_LT(Since(), 2.0);  // well before the bar's end
    // A reference into the world's records, so the count read at the end includes any opening that
    // happened after this line.
    const auto& home = w.landing(ScenePath::HomeScene);
    EXPECT_TRUE(home.dataLoaded);
    EXPECT_TRUE(home.profileReady);
    // Later completions, and the bar's end, change nothing.
    Post(NT::InitCompleted);
    // Longer than the whole ten-second bar, so a second move at its end would show up as another
    // opening.
    w.Seconds(12.0);
    EXPECT_EQ(home.opened, 1);
    EXPECT_EQ(w.landing(ScenePath::SurveyScene).opened, 0);
}

TEST_F(LoadDataSceneTest, AnAppOpenAdStopsTheBarAndItsCloseMovesOn) {
    w.Seconds(4.0 - Since());
    Post(NT::OnAOAOpened);
    const float held = Bar();
    EXPECT_NEAR(held, 0.4f, 0.02f);
    EXPECT_FALSE(w.Loading()->barRunning());
    // The bar had six seconds left; had it kept running, it would have ended well within these
    // twenty.
    w.Seconds(20.0);
    EXPECT_TRUE(OnLoading());
    EXPECT_EQ(Bar(), held);
    Post(NT::InitCompleted);  // the ad closes
    EXPECT_TRUE(w.StepUntilScreen(ScenePath::HomeScene, 60));
}

TEST_F(LoadDataSceneTest, AFrozenGameHoldsTheBarButInitCompletedStillMovesOn) {
    engine::Time::SetTimeScale(0.0f);  // the consent form is up
    // Frames go on but game time stands still, so 15 seconds of frames, more than the bar's full
    // run, leave it at zero.
    w.Seconds(15.0);
    EXPECT_EQ(Bar(), 0.0f);
    EXPECT_TRUE(OnLoading());
    Post(NT::InitCompleted);
    EXPECT_TRUE(w.StepUntilScreen(ScenePath::HomeScene, 120));
    // The scale was 0 when completion was posted, so it was put back to 1 on the way to the home
    // screen.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(LoadDataSceneTest, TheSurveyOpensWhileTodaysCountIsBelowTwo) {
    // The load comes first, so that nothing it does to the profile can overwrite the survey values
    // set below.
    ASSERT_TRUE(w.data.world.StepUntil([&] { return w.Loading()->dataLoaded(); }, 120));
    const std::string today = LoadDataScene::UtcDay(TimeUtils::CurrentUtcTime());
    QuenloSDK::QN_Data::SetAdsSurveyEnable(true);
    SurveyData& survey = UserInfo::Instance().surveyData;
    survey.LastSurveyDayAsString = "2000-01-01";
    // A count of 2 would rule the survey out, but it belongs to an old day: the day check sets it
    // to 0, which is below 2, and the survey opens.
    survey.SurveyCount = 2;
    Post(NT::InitCompleted);
    ASSERT_TRUE(w.StepUntilScreen(ScenePath::SurveyScene, 60));
    EXPECT_EQ(survey.LastSurveyDayAsString, today);
    EXPECT_EQ(survey.SurveyCount, 0);
    QuenloSDK::QN_Data::SetAdsSurveyEnable(false);
}

TEST(LoadDataSceneSurveyDay, TheDayCheckResetsOnlyANewDayAndOnlyWithTheSwitchOn) {
    BootWorld w;  // the profile and the remote values in a clean folder
    const std::string today = LoadDataScene::UtcDay(TimeUtils::CurrentUtcTime());
    const struct {
        bool switchOn;
        const char* day;
        int countBefore;
        const char* dayAfter;
        int countAfter;
        // First row: the day is today, so the count stays 2, and 2 is not below the limit. Second
        // row: an old day becomes today with count 0, so a survey follows. Last row: with the
        // switch off even the old day stays as it is.
        bool survey;  // the screen that follows is the survey
    } cases[] = {{true, "today", 2, "today", 2, false},
                 {true, "2000-01-01", 2, "today", 0, true},
                 {true, "today", 1, "today", 1, true},
                 {false, "2000-01-01", 2, "2000-01-01", 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.day) + (c.switchOn ? " on" : " off"));
        const auto dayOf = [&](const char* day) {
            return std::string(day) == "today" ? today : std::string(day);
        };
        QuenloSDK::QN_Data::SetAdsSurveyEnable(c.switchOn);
        SurveyData& survey = UserInfo::Instance().surveyData;
        survey.LastSurveyDayAsString = dayOf(c.day);
        survey.SurveyCount = c.countBefore;
        // Called directly on the profile; no loading screen is booted here, so the check of the
        // last column works out the choice from the switch and the count.
        LoadDataScene::CheckSurveyData();
        EXPECT_EQ(survey.LastSurveyDayAsString, dayOf(c.dayAfter));
        EXPECT_EQ(survey.SurveyCount, c.countAfter);
        EXPECT_EQ(c.switchOn && survey.SurveyCount < LoadDataScene::kSurveysPerDay, c.survey);
    }
    QuenloSDK::QN_Data::SetAdsSurveyEnable(false);
}

TEST(LoadDataSceneFirstRun, ALaterLaunchSendsNoFirstRunMetric) {
    BootWorld w;
    // Set before the boot, so the loading screen already finds the mark of an earlier launch when
    // it starts.
    engine::PlayerPrefs::SetInt(LoadDataScene::kFirstTimeKey, 1);
    w.Boot();
    ASSERT_TRUE(w.StepUntilLoading());
    // The queue is read after the load is over, so the test cannot pass merely by looking too
    // early.
    ASSERT_TRUE(w.data.world.StepUntil([&] { return w.Loading()->dataLoaded(); }, 120));
    for (const auto& receiver : Analytics::AnalyticManager::Instance().receivers()) {
        if (const auto* cloud =
                dynamic_cast<const Analytics::CloudAnalyticsReceiver*>(receiver.get())) {
            for (const auto& metric : cloud->queued()) {
                EXPECT_NE(metric.key, "first_time_loading_scene");
            }
        }
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt(LoadDataScene::kFirstTimeKey), 1);
}

}  // namespace

namespace {

TEST(LoadDataSceneFailure, AFailedDataLoadSkipsTheRestButTheScreenStillMovesOn) {
    BootWorld w;
    // Goes between the BootWorld constructor, which registers a good sheet under the same path,
    // and Boot: this later entry, giving a null sheet, is the one the load must meet.
    engine::Resources::Register<Data::SheetAsset>(
        Data::SheetAsset::kResourcePath, [] { return std::shared_ptr<Data::SheetAsset>(); });
    w.Boot();
    ASSERT_TRUE(w.StepUntilLoading());
    NotificationCenter::Instance().Post(NT::InitCompleted);
    ASSERT_TRUE(w.StepUntilScreen(ScenePath::HomeScene, 120));
    EXPECT_FALSE(w.landing(ScenePath::HomeScene).dataLoaded);
    EXPECT_FALSE(w.landing(ScenePath::HomeScene).profileReady);  // the later steps were skipped
    EXPECT_FALSE(DataPersistenceManager::Instance().HasUserData());
}

}  // namespace
