/*
 * Checks the cheat tools by running console commands and by using their panel, then reading the
 * profile, the time scale and the last console reply. A stored setting decides whether cheats are
 * allowed, and it has to be set before a command runs. Settings, console, profile and time scale
 * are shared by the whole process, so the fixture resets them around the tests.
 */
#include "game/Scripts/Cheat/CheatTools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/services/DeveloperConsole.h"
#include "engine/ui/Button.h"
#include "game/Scripts/Cheat/CheatToolsCommands.h"
#include "game/Scripts/Common/GlobalFunction.h"
#include "game/Scripts/Common/TimeUtils.h"
#include "game/Scripts/DataPersistence/UserData.h"
#include "game/Scripts/User/UserInfo.h"
#include "game/support/DataWorld.h"

namespace {

using game_test::DataWorld;
using game_test::TestSheets;

class CheatToolsTest : public ::testing::Test {
protected:
    // The profile starts at 500 cash and level 2, the numbers the expectations below count from.
    void SetUp() override {
        engine::PlayerPrefs::Reset();
        engine::DeveloperConsole::Instance().Clear();
        CheatToolsCommands::Register();
        UserInfo::ResetForTests();
        UserInfo::Instance().SetCash(500);
        UserInfo::Instance().level = 2;
    }
    void TearDown() override {
        engine::DeveloperConsole::Instance().Clear();
        // The timescale cheat changes a global value, which would otherwise slow or stop the tests
        // that follow.
        engine::Time::SetTimeScale(1.0f);
    }
    static void Allow(bool allowed) {
        engine::PlayerPrefs::SetInt(CheatTools::kEnabledKey, allowed ? 1 : 0);
    }
    static bool Run(const std::string& line) {
        return engine::DeveloperConsole::Instance().Execute(line);
    }
    // Reads the last line of output, so a command must have replied before it is called.
    static const std::string& LastReply() {
        return engine::DeveloperConsole::Instance().output().back();
    }

    DataWorld data;
};

// Show() returns null and logs the refusal, and every command replies with it. The values checked
// afterwards prove that no command did part of its work before refusing.
TEST_F(CheatToolsTest, RefusedWhenTheSettingIsOff) {
    Allow(false);
    EXPECT_FALSE(CheatTools::IsAllowed());
    EXPECT_EQ(CheatTools::Show(), nullptr);
    EXPECT_TRUE(data.world.Logged(CheatTools::kRefusal));
    EXPECT_EQ(CheatTools::Find(), nullptr);
    for (const char* line : {"cheats", "cheat cash 100", "cheat level 9", "cheat timescale 3",
                             "cheat nextday", "cheat unlockbikes"}) {
        Run(line);
        EXPECT_NE(LastReply().find(CheatTools::kRefusal), std::string::npos) << line;
    }
    const UserInfo& user = UserInfo::Instance();
    EXPECT_EQ(user.Cash(), 500);
    EXPECT_EQ(user.level, 2);
    EXPECT_FALSE(user.DailyRewardInfo.has_value());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // Checked again after the commands, because "cheats" would have made the panel if it had been
    // let through.
    EXPECT_EQ(CheatTools::Find(), nullptr);
}

TEST_F(CheatToolsTest, DevelopmentBuildAllowsThemUnlessTheSettingSaysNo) {
    // With no stored value the kind of build decides; a stored value overrides it.
    engine::PlayerPrefs::DeleteKey(CheatTools::kEnabledKey);
    EXPECT_TRUE(CheatTools::IsDevelopmentBuild());  // the tests build for development
    EXPECT_EQ(CheatTools::IsAllowed(), CheatTools::IsDevelopmentBuild());
    Allow(true);
    EXPECT_TRUE(CheatTools::IsAllowed());
    engine::PlayerPrefs::SetInt(CheatTools::kEnabledKey, 7);  // only 1 switches them on
    EXPECT_FALSE(CheatTools::IsAllowed());
}

TEST_F(CheatToolsTest, ValueCheatsChangeTheProfileAndRefuseBadInput) {
    Allow(true);
    struct Case {
        std::string line;
        bool changes;
        int cash;
        int level;
        int tutorialStep;
    };
    // The rows build on each other: 500 - 100 = 400, then + 250 = 650, and a refused row must
    // repeat the values of the row before. Taking 5000 from 650 stops at 0. Input with trailing
    // letters, such as "12x", is refused whole, not read as 12.
    const Case cases[] = {
        {"cheat cash -100", true, 400, 2, 0},
        {"cheat cash 250", true, 650, 2, 0},
        {"cheat cash abc", false, 650, 2, 0},
        {"cheat cash 12x", false, 650, 2, 0},
        {"cheat cash", false, 650, 2, 0},
        {"cheat cash -5000", true, 0, 2, 0},  // never below nothing
        {"cheat level 7", true, 0, 7, 0},
        {"cheat level 0", false, 0, 7, 0},
        {"cheat level seven", false, 0, 7, 0},
        {"cheat tutorial 3", true, 0, 7, 3},
        {"cheat tutorial -1", false, 0, 7, 3},
    };
    const UserInfo& user = UserInfo::Instance();
    for (const Case& c : cases) {
        Run(c.line);
        EXPECT_EQ(user.Cash(), c.cash) << c.line;
        EXPECT_EQ(user.level, c.level) << c.line;
        EXPECT_EQ(user.tutorialStep, c.tutorialStep) << c.line;
        // rfind from position 0 matches only at the start, so this asks whether the reply begins
        // with "Error", which it must do exactly when nothing was changed.
        EXPECT_EQ(LastReply().rfind("Error", 0) == 0, !c.changes) << c.line << ": " << LastReply();
    }
    EXPECT_TRUE(
        data.world.Logged("Cheat tools: cash \"abc\" is not a whole number; nothing changed"));

    // What the cheats changed is in the profile record the next save writes.
    UserData saved;
    UserInfo::Instance().SaveData(saved);
    EXPECT_EQ(saved.Cash, 0);
}

TEST_F(CheatToolsTest, TimeScaleTakesNumbersFromZeroToTen) {
    Allow(true);
    struct Case {
        const char* value;
        float scale;
    };
    // Both ends, 0 and 10, are accepted. The four refused values after "0.5" must leave the scale
    // at 0.5, including "nan", which any plain comparison with the limits would answer with false.
    const Case cases[] = {{"0.5", 0.5f}, {"11", 0.5f}, {"-1", 0.5f},  {"fast", 0.5f},
                          {"nan", 0.5f}, {"0", 0.0f},  {"10", 10.0f}, {"1", 1.0f}};
    for (const Case& c : cases) {
        Run(std::string("cheat timescale ") + c.value);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.scale) << c.value;
    }
}

TEST_F(CheatToolsTest, NextDayTwiceOnAFreshProfileStartsTheCalendarTwoDaysAgo) {
    Allow(true);
    // The cheat reads the clock itself, so the expected start is held between a reading before and
    // one after, each less two days of 86400 seconds.
    const double before = GlobalFunction::GetTimeStampFromDateTime(TimeUtils::CurrentUtcTime());
    Run("cheat nextday");
    Run("cheat nextday");
    const double after = GlobalFunction::GetTimeStampFromDateTime(TimeUtils::CurrentUtcTime());
    ASSERT_TRUE(UserInfo::Instance().DailyRewardInfo.has_value());
    const double start = UserInfo::Instance().DailyRewardInfo->startEventTime;
    EXPECT_GE(start, before - 2 * 86400.0);
    EXPECT_LE(start, after - 2 * 86400.0);
}

TEST_F(CheatToolsTest, UnlockAllBikesUnlocksEveryShopBikeOnce) {
    Allow(true);
    data.LoadSheets(TestSheets::Small());
    UserInfo& user = UserInfo::Instance();
    // Without this an empty shop would let the loop below pass with nothing checked.
    ASSERT_FALSE(data.data().ShopBikes().empty());
    Run("cheat unlockbikes");
    for (const auto& bike : data.data().ShopBikes()) {
        EXPECT_TRUE(user.IsOwnedBike(bike->id())) << bike->id();
    }
    EXPECT_TRUE(data.Posted("OnUnlockBike{bikeID=1001}"));
    // The return value counts the bikes newly unlocked, so a second run gives 0.
    EXPECT_EQ(CheatTools::UnlockAllShopBikes(), 0);  // nothing left to unlock
}

TEST_F(CheatToolsTest, FinishWithoutARaceDoesNothing) {
    Allow(true);
    EXPECT_FALSE(CheatTools::FinishFocusedRace());
    Run("cheat finish");
    EXPECT_NE(LastReply().find("No race with a focused racer"), std::string::npos);
}

TEST_F(CheatToolsTest, PanelOpensFromTheConsoleAndItsButtonsChangeTheProfile) {
    Allow(true);
    Run("cheats");
    CheatTools* tools = CheatTools::Find();
    ASSERT_NE(tools, nullptr);
    EXPECT_TRUE(tools->gameObject().activeSelf());
    ASSERT_TRUE(tools->content);
    EXPECT_TRUE(tools->content->activeSelf());
    EXPECT_TRUE(tools->_isActive);

    // Types into the field the way a player does; AddCash then reads the text, so 500 - 100 leaves
    // 400.
    tools->cashInput->ActivateInputField();
    tools->cashInput->AppendText("-100");
    tools->AddCash();
    EXPECT_EQ(UserInfo::Instance().Cash(), 400);
    tools->levelInput->SetText("4");
    tools->SetLevel();
    EXPECT_EQ(UserInfo::Instance().level, 4);

    // The toggle button folds the content away; the console command hides the whole panel.
    ASSERT_TRUE(tools->btnCheat);
    tools->btnCheat->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(tools->_isActive);
    EXPECT_FALSE(tools->content->activeSelf());
    // The panel object was still active with its content folded, so this call hides it and the
    // next one shows it again.
    Run("cheats");
    EXPECT_FALSE(tools->gameObject().activeSelf());
    Run("cheats");
    EXPECT_EQ(CheatTools::Find(), tools);  // made once
    EXPECT_TRUE(tools->gameObject().activeSelf());
}

}  // namespace
