// The survey: counted and saved at its start, two a UTC day (the count starts again after
// midnight), default answers switched on, and home after eight seconds of real time.
#include "game/Scenes/SurveyScene/SurveyScene.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/QuenloSDK/Scripts/QN_Data.h"
#include "game/Scenes/LoadDataScene/LoadDataScene.h"
#include "game/Scripts/Common/TimeUtils.h"
#include "game/Scripts/User/UserInfo.h"
#include "game/support/MenuWorld.h"

namespace {

class SurveySceneTest : public ::testing::Test {
protected:
    // The survey switch is static and outlives the fixture, so it is turned on for each test and
    // off again in the destructor; otherwise it would stay on for tests that run later in the same
    // process.
    SurveySceneTest() { QuenloSDK::QN_Data::SetAdsSurveyEnable(true); }
    ~SurveySceneTest() override { QuenloSDK::QN_Data::SetAdsSurveyEnable(false); }

    // Minutes are counted from midnight of that day, so an hour of 24 is allowed: 24:01 is 1441
    // minutes, which is 00:01 on the 30th.
    static void SetUtc(int hour, int minute) {
        // 2026-12-29 at the given time.
        const std::int64_t day = 1798502400000LL;
        engine::Engine::Instance().virtualClock()->SetUtcNowMilliseconds(
            day + (hour * 60LL + minute) * 60'000LL);
    }
    SurveyScene* survey() { return menu.Controller<SurveyScene>(ScenePath::SurveyScene); }

    game_test::MenuWorld menu;
};

TEST_F(SurveySceneTest, ItCountsItselfAndLeavesForHomeAfterEightSeconds) {
    menu.Open();
    menu.navigation->Screen(ScenePath::SurveyScene);
    menu.Settle(5);
    ASSERT_NE(survey(), nullptr);
    EXPECT_EQ(UserInfo::Instance().surveyData.SurveyCount, 1);
    EXPECT_TRUE(menu.data.world.Logged("SurveyCount++: 1"));
    // Game time stands still while the survey is up, so its countdown cannot depend on scaled
    // time; it would never end.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(survey()->timerText->text(), "AUTO CLOSE IN 6S");
    // At 60 frames a second the two waits lie on either side of the eight seconds: about 6.1 s in
    // the survey is still up, and about 9.1 s in it has gone.
    menu.Settle(60 * 6);
    EXPECT_EQ(menu.TopScreen(), ScenePath::SurveyScene);
    menu.Settle(60 * 3);
    EXPECT_EQ(menu.TopScreen(), ScenePath::HomeScene);
    // Leaving must set the time scale back, or the home screen would stay frozen.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SurveySceneTest, DefaultAnswersAreSwitchedOnAndChoicesAreNot) {
    menu.Open();
    menu.navigation->Screen(ScenePath::SurveyScene);
    menu.Settle(5);
    ASSERT_NE(survey(), nullptr);
    struct Case {
        int index;
        const char* on;  // the answer switched on, or none
        std::size_t count;
    };
    for (const Case c :
         {Case{0, "20", 21}, Case{1, "2000", 21}, Case{2, nullptr, 5}, Case{3, nullptr, 5}}) {
        survey()->ShowQuestion(c.index);
        const auto& toggles = survey()->answerToggles();
        ASSERT_EQ(toggles.size(), c.count) << c.index;
        std::string on;
        // The name below keeps only the last toggle found on, so the count is needed to catch a
        // second one.
        int switchedOn = 0;
        for (const auto& toggle : toggles) {
            if (toggle->isOn()) {
                ++switchedOn;
                on = toggle->gameObject().name();
            }
        }
        EXPECT_EQ(switchedOn, c.on ? 1 : 0) << c.index;
        if (c.on) {
            EXPECT_EQ(on, std::string("Answer ") + c.on);
        }
    }
}

TEST_F(SurveySceneTest, TwoSurveysADayAndTheCountStartsAgainAfterUtcMidnight) {
    SetUtc(23, 50);
    SurveyData& data = UserInfo::Instance().surveyData;
    data = {};
    // The check runs first because it may reset the count for a new day; only then is the count
    // compared with the limit of two.
    const auto due = [&] {
        LoadDataScene::CheckSurveyData();
        return data.SurveyCount < 2;
    };
    ASSERT_TRUE(due());
    data.SurveyCount = 2;  // two surveys shown that evening
    EXPECT_FALSE(due());
    EXPECT_EQ(data.LastSurveyDayAsString, "2026-12-29");
    SetUtc(23, 59);
    EXPECT_FALSE(due());
    // Only eleven minutes after the first check, yet the count starts again: what matters is the
    // change of UTC date, not 24 hours passing.
    SetUtc(24, 1);
    EXPECT_TRUE(due());
    EXPECT_EQ(data.SurveyCount, 0);
    EXPECT_EQ(data.LastSurveyDayAsString, "2026-12-30");
}

}  // namespace
