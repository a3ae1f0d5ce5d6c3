// The daily-reward calendar: which days can be claimed on which day, where the list opens, the
// doubled claim, and claims through the screen's cells across days.
#include "game/Scenes/DailyRewardScene/DailyRewardScene.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "game/Scenes/DailyRewardScene/DailyItem.h"
#include "game/Scenes/DailyRewardScene/DailyRewardCalendar.h"
#include "game/Scripts/Common/TimeUtils.h"
#include "game/Scripts/User/UserInfo.h"
#include "game/support/MenuWorld.h"

namespace {

using Data::Model::DailyReward;

TEST(DailyRewardCalendarTest, ClaimableDaysFollowTheDayIndexAndTheCount) {
    // The day index counts from 0, so day n has come once n is at most dayIndex + 1. The cases
    // also need fewer received days than dayIndex + 1: with {1} and index 3, days 2, 3 and 4 are
    // open, while with {2} and index 0 the single claim is spent and day 1 stays shut.
    struct Case {
        std::vector<int> received;
        int dayIndex;
        std::vector<int> claimable;  // of days 1 to 7
    };
    const Case cases[] = {
        {{}, 0, {1}},
        {{1}, 0, {}},
        {{1}, 1, {2}},
        {{1}, 3, {2, 3, 4}},
        {{1, 2, 3, 4}, 3, {}},
        {{2}, 0, {}},  // a received day beyond d + 1 still counts
        {{}, 10, {1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        const DailyRewardInfo info{0.0, c.received};
        std::vector<int> claimable;
        for (int day = 1; day <= 7; ++day) {
            if (DailyRewardCalendar::IsClaimable(info, day, c.dayIndex)) {
                claimable.push_back(day);
            }
        }
        EXPECT_EQ(claimable, c.claimable) << "d = " << c.dayIndex;
    }
}

TEST(DailyRewardCalendarTest, TheListOpensAtTheFirstClaimableOrAfterTheLastReceived) {
    std::vector<DailyReward> rows(5);
    // Sized once and not resized afterwards, since the second list holds pointers into this one.
    std::vector<const DailyReward*> plain;
    for (int i = 0; i < 5; ++i) {
        rows[static_cast<std::size_t>(i)].Day = i + 1;
    }
    for (const DailyReward& row : rows) {
        plain.push_back(&row);
    }
    EXPECT_EQ(DailyRewardCalendar::JumpIndex(plain, {0.0, {}}, 0), 0);
    // Nothing is claimable here, so the list opens after the last received day: day 2 is followed
    // by row 2, which is day 3. In the next case days 2 to 4 are open and the first of them, day
    // 2, is row 1.
    EXPECT_EQ(DailyRewardCalendar::JumpIndex(plain, {0.0, {1, 2}}, 1), 2);
    EXPECT_EQ(DailyRewardCalendar::JumpIndex(plain, {0.0, {1}}, 3), 1);
    EXPECT_EQ(DailyRewardCalendar::JumpIndex(plain, {0.0, {}}, -1), 1) << "nothing at all: row 1";
}

class DailyRewardSceneTest : public ::testing::Test {
protected:
    // The calendar started days ago, at this moment of the day.
    static void StartDaysAgo(int days, std::vector<int> received) {
        // Despite its name this holds the start moment: two days ago is the current time less
        // 172,800 s, which gives a day index of 2.
        const double now =
            static_cast<double>(TimeUtils::CurrentUtcTimeInSecond()) - 86400.0 * days;
        UserInfo::Instance().DailyRewardInfo = ::DailyRewardInfo{now, std::move(received)};
    }
    std::shared_ptr<const DailyReward> Row(int day) {
        // Days count from 1 and rows from 0. Day 0 must not be passed, as the cast would turn -1
        // into a huge index.
        return menu.data.data().DailyReward[static_cast<std::size_t>(day - 1)];
    }

    game_test::MenuWorld menu;
};

TEST_F(DailyRewardSceneTest, ACalendarNotStartedCountsFromToday) {
    // A start time of 0.0 stands for a calendar that has not begun, and so counts as day index 0.
    UserInfo::Instance().DailyRewardInfo = ::DailyRewardInfo{0.0, {}};
    EXPECT_EQ(DailyRewardCalendar::TodayIndex(), 0);
    StartDaysAgo(2, {});
    EXPECT_EQ(DailyRewardCalendar::TodayIndex(), 2);
}

TEST_F(DailyRewardSceneTest, DoublingGivesTwiceTheCashAndTheBikeOnce) {
    StartDaysAgo(2, {1, 2});
    // A reference to the profile's own record, so the claim below shows up in info.received.
    DailyRewardInfo& info = DailyRewardCalendar::ProfileInfo();
    // Day 3 pays 500 in cash and a bike. Doubling makes the cash 1000 but leaves the bike's
    // quantity at 1.
    const auto granted = DailyRewardCalendar::Claim(*Row(3), true, info, 2);
    ASSERT_EQ(granted.size(), 2u);
    EXPECT_EQ(granted[0].Quantity, 1000);
    EXPECT_EQ(granted[1].ItemId, 1003);
    EXPECT_EQ(granted[1].Quantity, 1);
    EXPECT_EQ(UserInfo::Instance().Cash(), 1000);
    EXPECT_TRUE(UserInfo::Instance().IsOwnedBike(1003));
    EXPECT_EQ(info.received, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(DailyRewardCalendar::Claim(*Row(3), false, info, 2).empty()) << "once";
    EXPECT_EQ(UserInfo::Instance().Cash(), 1000);
}

TEST_F(DailyRewardSceneTest, TheCellsClaimOncePerDayThatHasCome) {
    UserInfo::Instance().level = 3;
    StartDaysAgo(0, {});
    menu.Open();
    menu.navigation->AddScreen(ScenePath::DailyRewardScene);
    menu.Settle();
    auto* screen = menu.Controller<DailyRewardScene>(ScenePath::DailyRewardScene);
    ASSERT_NE(screen, nullptr);
    // The cell is looked up again on each use, because the list may show a different object for an
    // index after a change. The result is null when no cell is shown there.
    const auto cell = [&](int index) {
        engine::GameObject* shown = screen->listView->CellFor(index);
        return shown ? shown->GetComponent<DailyItem>() : nullptr;
    };
    ASSERT_NE(cell(0), nullptr);
    EXPECT_EQ(cell(0)->gameObject().name(), "Cell 0");
    EXPECT_EQ(cell(0)->titleLb->text(), "TODAY");
    EXPECT_TRUE(cell(1)->lockObj->activeSelf());
    EXPECT_EQ(cell(1)->titleLb->text(), "DAY 2");
    cell(0)->OnClaim();
    // The second press must find the day already received and pay nothing.
    cell(0)->OnClaim();
    EXPECT_EQ(UserInfo::Instance().Cash(), 100) << "claimed once";
    EXPECT_TRUE(cell(0)->receivedObj->activeSelf());
    cell(1)->OnClaim();
    EXPECT_EQ(UserInfo::Instance().Cash(), 100) << "day 2 has not come";

    // Three days on, with only day 1 received: days 2, 3 and 4, three claims in all.
    StartDaysAgo(3, {1});
    // The profile was changed behind the open screen, so it is closed and opened again to read the
    // new dates. The earlier screen pointer is used afterwards, which relies on the controller
    // outliving the close.
    menu.navigation->Close();
    menu.Settle();
    menu.navigation->AddScreen(ScenePath::DailyRewardScene);
    menu.Settle();
    EXPECT_EQ(screen->JumpIndex(), 1);
    // Index 4 is day 5, which has not come with a day index of 3, so its press must add nothing to
    // the list or the cash.
    for (int index = 1; index <= 4; ++index) {
        ASSERT_NE(cell(index), nullptr) << index;
        cell(index)->OnClaim();
    }
    EXPECT_EQ(DailyRewardCalendar::ProfileInfo().received, (std::vector<int>{1, 2, 3, 4}));
    // The first 100 is still there from the claim of day 1; days 2, 3 and 4 add 200, 500 and 400.
    EXPECT_EQ(UserInfo::Instance().Cash(), 100 + 200 + 500 + 400);
    EXPECT_TRUE(UserInfo::Instance().IsOwnedBike(1003));
}

}  // namespace
