/*
 * Schedules notifications in DesktopNotifications and moves its clock by hand through Update, so
 * no test waits for real time. The callback given to the constructor stands in for showing a
 * notification. Reopening the service on the same file shows what was saved.
 */
#include "engine/services/LocalNotificationService.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace {

using engine::services::DesktopNotifications;
using engine::services::LocalNotification;
using engine::services::NotificationStatus;

// One minute in milliseconds, the unit of the fire times and intervals.
constexpr std::int64_t kMinute = 60000;

TEST(LocalNotificationServiceTest, SchedulesReplacesAndCancelsByIdAndKeepsItsFile) {
    test::TempFolder folder;
    const auto file = folder / "notifications.json";
    {
        DesktopNotifications service(file, [](const LocalNotification&) {});
        service.Send({.id = 1, .title = "A", .fireTimeMilliseconds = 10 * kMinute});
        service.Send({.id = 2, .title = "B", .fireTimeMilliseconds = 20 * kMinute});
        service.Replace(1, {.title = "A2", .fireTimeMilliseconds = 30 * kMinute});
        EXPECT_EQ(service.Status(1), NotificationStatus::Scheduled);
        EXPECT_EQ(service.Status(3), NotificationStatus::Unknown);
        EXPECT_EQ(service.scheduled().size(), 2u);
    }
    DesktopNotifications reloaded(file, [](const LocalNotification&) {});
    ASSERT_EQ(reloaded.scheduled().size(), 2u);
    // The replacement moved from 10 to 30 minutes and so now comes after "B" at 20.
    EXPECT_EQ(reloaded.scheduled()[1].title, "A2");
    EXPECT_EQ(reloaded.scheduled()[1].fireTimeMilliseconds, 30 * kMinute);
    reloaded.CancelAll();
    EXPECT_TRUE(reloaded.scheduled().empty());
    // A third service on the same file shows that the cancellation was saved too, not just made in
    // memory.
    DesktopNotifications empty(file, [](const LocalNotification&) {});
    EXPECT_TRUE(empty.scheduled().empty());
}

TEST(LocalNotificationServiceTest, ShowsWhatFallsDueAndMovesARepeatToItsNextTime) {
    test::TempFolder folder;
    std::vector<std::string> shown;
    DesktopNotifications service(folder / "n.json",
                                 [&](const LocalNotification& n) { shown.push_back(n.title); });
    service.Send({.id = 7,
                  .title = "daily",
                  .fireTimeMilliseconds = 10 * kMinute,
                  .repeatIntervalMilliseconds = 60 * kMinute});
    service.Send({.id = 8, .title = "once", .fireTimeMilliseconds = 15 * kMinute});
    service.Update(9 * kMinute);
    EXPECT_TRUE(shown.empty());
    service.Update(16 * kMinute);
    EXPECT_EQ(shown, (std::vector<std::string>{"daily", "once"}));
    EXPECT_EQ(service.Status(8), NotificationStatus::Delivered);
    EXPECT_EQ(service.Status(7), NotificationStatus::Scheduled);
    // The repeat fired for minute 10, so its next time is 10 + 60 = 70.
    EXPECT_EQ(service.scheduled()[0].fireTimeMilliseconds, 70 * kMinute);
    // A machine asleep for hours shows a repeat once, then waits for its next time.
    service.Update(250 * kMinute);
    EXPECT_EQ(shown.size(), 3u);
    // Minutes 70, 130, 190 and 250 had all come due. The next time must lie after now, so it is
    // 310 and not 250.
    EXPECT_EQ(service.scheduled()[0].fireTimeMilliseconds, 310 * kMinute);
}

TEST(LocalNotificationServiceTest, AnUnreadableFileStartsEmpty) {
    test::TempFolder folder;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // service reads it.
    std::ofstream(folder / "n.json") << "{ not json";
    DesktopNotifications service(folder / "n.json", [](const LocalNotification&) {});
    EXPECT_TRUE(service.scheduled().empty());
    service.RequestPermission();
    EXPECT_EQ(service.Permission(), engine::services::PermissionStatus::Granted);
}

}  // namespace
