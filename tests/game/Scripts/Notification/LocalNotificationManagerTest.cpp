/*
 * Checks the daily reminders in two parts: the calculation of the next delivery time, and the flow
 * from the notification rows to a platform. In the flow tests the data manager gets its rows
 * directly, and the posted LoadDataCompleted lets the notification manager set up its local
 * notifications. A fake platform writes the calls it receives into a journal, whose order is then
 * compared. The last test uses the desktop platform instead and follows what pausing and resuming
 * the application does to the scheduled reminders.
 */
#include "game/Scripts/Notification/LocalNotificationManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/Notification/NotificationManager.h"
#include "game/support/SdkWorld.h"

namespace {

using Notification::LocalNotificationManager;

constexpr std::int64_t kHour = 3600LL * 1000;
// 2026-12-28 00:00:00 UTC.
constexpr std::int64_t kMidnight = 1798416000LL * 1000;

TEST(LocalNotificationManagerTest, TheNextDeliveryIsTodayUntilItsTimeHasCome) {
    struct Case {
        const char* what;
        std::int64_t now;
        int offsetMinutes;
        std::int64_t expected;
    };
    // Seconds after local midnight: 20 * 3600 = 72000.
    const double eightPm = 72000.0;
    // The offset is added to UTC to get local time. At UTC+2, 17:00 UTC is 19:00 local, so 20:00
    // local falls at 18:00 UTC on the same day. At UTC-6, 06:00 UTC is local midnight, so 20:00
    // local falls 26 hours after UTC midnight. A time that is exactly reached counts as past,
    // which moves the delivery to the next day.
    const Case cases[] = {
        {"19:00: today", kMidnight + 19 * kHour, 0, kMidnight + 20 * kHour},
        {"21:30: tomorrow", kMidnight + 21 * kHour + kHour / 2, 0, kMidnight + 44 * kHour},
        {"exactly 20:00: tomorrow", kMidnight + 20 * kHour, 0, kMidnight + 44 * kHour},
        {"local UTC+2 at 19:00 local", kMidnight + 17 * kHour, 120, kMidnight + 18 * kHour},
        {"local UTC-6 just after local midnight", kMidnight + 6 * kHour + 1, -360,
         kMidnight + 26 * kHour},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocalNotificationManager::NextDelivery(c.now, c.offsetMinutes, eightPm),
                  c.expected)
            << c.what;
    }
}

// Records platform calls as short text lines. The journal is not owned here and has to outlive the
// platform.
struct FakePlatform final : Notification::ILocalNotificationPlatform {
    std::vector<std::string>* journal;
    explicit FakePlatform(std::vector<std::string>* j) : journal(j) {}
    void RegisterChannel(const std::string& id, const std::string&, const std::string&) override {
        journal->push_back("channel " + id);
    }
    void PerformClearNotifications() override { journal->push_back("clear"); }
    void PerformSendNotification(const std::string& title, const std::string&, std::int64_t,
                                 const std::string&, const std::string&, const std::string&,
                                 const std::string&) override {
        journal->push_back("once " + title);
    }
    void PerformSendRepeatingNotification(const std::string& title, const std::string&,
                                          std::int64_t, std::int64_t interval, const std::string&,
                                          const std::string&, const std::string&,
                                          const std::string& type, int id) override {
        journal->push_back("repeat " + std::to_string(id) + " " + title + " " + type + " " +
                           std::to_string(interval));
    }
    // Finishes at once, so the setup does not wait for a permission dialog.
    engine::Routine RequestNotificationPermission() override { co_return; }
};

class NotificationFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Fixes the time at 10:00 UTC, ahead of the 20:00 used by the rows, so the next delivery
        // falls on the same day.
        w.world.engine().virtualClock()->SetUtcNowMilliseconds(kMidnight + 10 * kHour);
        data = &engine::GameObject::Create("DataManager").AddComponent<DataManager>();
    }
    void AddRow(int group, const std::string& title) {
        auto row = std::make_shared<Data::Model::Notify>();
        row->GroupId = group;
        row->Title = title;
        row->Message = title + " text";
        row->DeliveryTime = 72000.0;
        row->Interval = 86400.0;
        // Goes straight into the loaded list without reading sheets, which is why the tests post
        // the completion themselves.
        data->Notify.push_back(row);
    }
    NotificationManager& Manager(bool fake = true) {
        auto& m =
            engine::GameObject::Create("NotificationManager").AddComponent<NotificationManager>();
        if (fake) {
            // Has to happen before LoadDataCompleted is posted, because the channel is registered
            // in the setup that follows it.
            m.SetPlatformForTests(std::make_unique<FakePlatform>(&journal));
        }
        return m;
    }
    testing_support::SdkWorld w;
    DataManager* data = nullptr;
    std::vector<std::string> journal;
};

TEST_F(NotificationFlowTest, OneReminderPerGroupWithItsIdAndAnyOfItsTexts) {
    AddRow(4, "a1");
    AddRow(9, "b1");
    AddRow(4, "a2");
    AddRow(4, "a3");
    NotificationManager& m = Manager();
    // Pausing before the data has arrived has to be harmless: there are no local notifications to
    // schedule yet.
    w.world.engine().SendApplicationPause(true);  // before the data: nothing
    EXPECT_TRUE(journal.empty());
    NotificationCenter::Instance().Post(NT::LoadDataCompleted);
    w.Step(2);
    ASSERT_NE(m.lnm(), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"channel game_channel0"}));
    m.lnm()->RegisterNotifications();
    // One channel, one clear and one reminder for each of the two groups. The four rows do not
    // give four reminders, since rows with the same GroupId are alternative texts for one.
    ASSERT_EQ(journal.size(), 4u);
    EXPECT_EQ(journal[1], "clear");
    // The text for group 4 is picked from its three rows, so a set is used for the check. The id
    // is the group's, and the interval of 86400 seconds is passed on as 86400000 milliseconds.
    const std::set<std::string> first = {"repeat 4 a1 RemindOpen 86400000",
                                         "repeat 4 a2 RemindOpen 86400000",
                                         "repeat 4 a3 RemindOpen 86400000"};
    EXPECT_TRUE(first.count(journal[2])) << journal[2];
    EXPECT_EQ(journal[3], "repeat 9 b1 RemindOpen 86400000");
    // The error comes from the call itself; the returned routine is not stepped here.
    EXPECT_THROW(
        {
            auto again = m.lnm()->Initialize();
            (void)again;
        },
        std::logic_error);
}

TEST_F(NotificationFlowTest, NoRowsStillCancelsEverything) {
    NotificationManager& m = Manager();
    NotificationCenter::Instance().Post(NT::LoadDataCompleted);
    w.Step(2);
    // Drops the channel entry from the setup, so that the comparison below sees only what
    // registering does.
    journal.clear();
    m.lnm()->RegisterNotifications();
    EXPECT_EQ(journal, (std::vector<std::string>{"clear"}));
}

TEST_F(NotificationFlowTest, TheWindowMinimisedSchedulesAndItsReturnCancels) {
    AddRow(1, "come back");
    AddRow(2, "free stuff");
    Manager(false);  // the desktop platform over the engine's notification service
    NotificationCenter::Instance().Post(NT::LoadDataCompleted);
    w.Step(2);
    auto& service = *w.services().notifications;
    w.world.engine().SendApplicationPause(true);
    EXPECT_EQ(service.Status(1), engine::services::NotificationStatus::Scheduled);
    EXPECT_EQ(service.Status(2), engine::services::NotificationStatus::Scheduled);
    // Minimised twice without coming back: the second replaces the first.
    w.world.engine().SendApplicationPause(true);
    // The cast is to a reference, so a service of another type would throw here instead of giving
    // a null pointer.
    auto& desktop = dynamic_cast<engine::services::DesktopNotifications&>(service);
    ASSERT_EQ(desktop.scheduled().size(), 2u);
    EXPECT_EQ(desktop.scheduled()[0].fireTimeMilliseconds, kMidnight + 20 * kHour);
    // The reminders are also written to a file in the data folder, where the text of the first row
    // must appear.
    EXPECT_TRUE(engine::ReadFile(w.world.dataFolder() / "notifications.json")->find("come back") !=
                std::string::npos);
    // Coming back withdraws both reminders, so the player is not called back to a game that is
    // already open.
    w.world.engine().SendApplicationPause(false);
    EXPECT_TRUE(desktop.scheduled().empty());
    EXPECT_TRUE(w.world.Logged("PushNotification Clear"));
    EXPECT_TRUE(w.services().push->IsRegistered());
}

}  // namespace
