/*
 * Turns the reminder rows of the static data into repeating platform notifications.
 * RegisterNotifications clears what is scheduled, picks one row per group and passes it through
 * ScheduleRemindOpenGame to ScheduledNotificationRepeat, which logs it and hands it to the
 * platform object. Initialize has to run first, since it sets up that platform and registers the
 * channel the notifications name. Delivery times are passed on as UTC milliseconds; local time
 * serves to find a time of day or an hour and to write the log lines.
 */
#include "game/Scripts/Notification/LocalNotificationManager.h"

#include <cmath>
#include <ctime>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/Notification/DesktopLocalNotificationPlatform.h"

namespace Notification {
namespace {

std::int64_t NowMs() {
    return engine::Time::clock().UtcNowMilliseconds();
}
int OffsetMinutes() {
    return engine::Time::clock().LocalOffsetMinutes();
}

// A local time as the log lines show it.
std::string LocalText(std::int64_t utcMs) {
    // The offset is added first and the sum formatted as if it were UTC, so the text depends on
    // the game clock's offset and not on the process time zone. With utcMs 0 and an offset of 120
    // minutes this is 7200 seconds, shown as 1970-01-01 02:00:00.
    const std::time_t local = static_cast<std::time_t>((utcMs + OffsetMinutes() * 60000LL) / 1000);
    std::tm parts{};
    gmtime_r(&local, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

// Hours are not wrapped into days: 90061000 ms is 90061 seconds and gives 25:01:01. Parts of a
// second are dropped.
std::string IntervalText(std::int64_t ms) {
    const std::int64_t seconds = ms / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

}  // namespace

const char* LocalNotificationManager::TypeName(NotificationType type) {
    switch (type) {
        case NotificationType::Test:
            return "Test";
        case NotificationType::RemindOpen:
            return "RemindOpen";
        case NotificationType::FreeStuff:
            return "FreeStuff";
    }
    return "Test";
}

LocalNotificationManager::LocalNotificationManager(
    std::unique_ptr<ILocalNotificationPlatform> platform)
    : _given(std::move(platform)) {}

// Works in local milliseconds and takes the offset off again at the end. At 10:00 UTC with an
// offset of 120 minutes it is 12:00 local, so 39600 seconds (11:00) has passed today and the
// result is 11:00 local tomorrow, which is 09:00 UTC.
std::int64_t LocalNotificationManager::NextDelivery(std::int64_t utcNowMs, int localOffsetMinutes,
                                                    double secondsAfterMidnight) {
    const std::int64_t offset = localOffsetMinutes * 60000LL;
    const std::int64_t localNow = utcNowMs + offset;
    // Floor goes to the earlier day for negative times too, where integer division would go
    // towards zero: -1 ms belongs to the day that starts at -86400000, not at 0.
    const std::int64_t midnight =
        static_cast<std::int64_t>(std::floor(static_cast<double>(localNow) / kDayMilliseconds)) *
        kDayMilliseconds;
    std::int64_t delivery =
        midnight + static_cast<std::int64_t>(std::llround(secondsAfterMidnight * 1000.0));
    // A delivery equal to now also moves on a day. One day is enough while secondsAfterMidnight is
    // not negative, because localNow is less than a day past midnight.
    if (delivery <= localNow) {
        delivery += kDayMilliseconds;
    }
    return delivery - offset;
}

engine::Routine LocalNotificationManager::Initialize() {
    if (_isInitialized) {
        throw std::logic_error("NotificationsManager already initialized.");
    }
    _isInitialized = true;
    // The move leaves _given empty. If the flag is reset with SetIsInitialized(false) and this
    // runs again, a new desktop platform replaces the earlier one.
    _notificationPlatform =
        _given ? std::move(_given) : std::make_unique<DesktopLocalNotificationPlatform>();
    _notificationPlatform->RegisterChannel(ChannelId, ChannelTitle, ChannelDescription);
    // Not a routine itself: a second call throws here, to its caller, not inside a routine.
    return _notificationPlatform->RequestNotificationPermission();
}

void LocalNotificationManager::RegisterNotifications() {
    // Clearing comes before the data check, so a call replaces the earlier reminders instead of
    // adding to them, and without a DataManager none are added back.
    ClearNotifications();
    engine::Log::Info("PushNotification Register");
    const DataManager* data = DataManager::Instance();
    if (data == nullptr) {
        return;
    }
    // Groups in the order of their first row, rows in sheet order.
    std::vector<int> order;
    // The map sorts by group id, so the order list keeps the sheet order. The row pointers are
    // borrowed from the DataManager and are used only within this call.
    std::map<int, std::vector<const Data::Model::Notify*>> groups;
    for (const auto& row : data->Notify) {
        if (!row) {
            continue;
        }
        auto& group = groups[row->GroupId];
        // operator[] makes an empty group the first time an id is met, so an empty group marks a
        // first row. GroupIds 7, 3, 7 give the order 7, 3, with two rows under 7.
        if (group.empty()) {
            order.push_back(row->GroupId);
        }
        group.push_back(row.get());
    }
    for (const int id : order) {
        const auto& rows = groups[id];
        // The index relies on Range leaving out its upper bound. No group is empty here, since an
        // id enters the order just before its first row is stored.
        const Data::Model::Notify* picked =
            rows[static_cast<std::size_t>(_random.Range(0, static_cast<int>(rows.size())))];
        // Each group gets its own guard, so a standard exception from one is logged and the
        // remaining groups are still scheduled.
        Try([this](const Data::Model::Notify& entity) { ScheduleRemindOpenGame(entity); }, *picked);
    }
}

void LocalNotificationManager::ScheduleRemindOpenGame(const Data::Model::Notify& entity) {
    engine::Log::Info("Schedule RemindOpenGame");
    // DeliveryTime is read as seconds after local midnight and Interval as seconds, so an interval
    // of 86400 becomes 86400000 ms. The GroupId serves as the notification id, which keeps ids
    // distinct within one registration pass.
    const std::int64_t delivery = NextDelivery(NowMs(), OffsetMinutes(), entity.DeliveryTime);
    const auto interval = static_cast<std::int64_t>(std::llround(entity.Interval * 1000.0));
    ScheduledNotificationRepeat(entity.Title, entity.Message, delivery, interval, ChannelId,
                                SmallIcon, LargeIcon, TypeName(NotificationType::RemindOpen),
                                entity.GroupId);
}

void LocalNotificationManager::ScheduledNotificationRepeat(
    const std::string& title, const std::string& message, std::int64_t deliveryTime,
    std::int64_t interval, const std::string& channelId, const std::string& smallIcon,
    const std::string& largeIcon, const std::string& type, int id) {
    engine::Log::Info("PushNotification Send notification Repeat - Title '" + title +
                      "', Message '" + message + "', at '" + LocalText(deliveryTime) +
                      "', repeat '" + IntervalText(interval) + "'");
    // Before Initialize there is no platform: the line above is logged, but nothing is sent.
    if (_notificationPlatform) {
        _notificationPlatform->PerformSendRepeatingNotification(
            title, message, deliveryTime, interval, channelId, smallIcon, largeIcon, type, id);
    }
}

// Unlike the repeating form, this writes no log line and passes neither an interval nor an id.
void LocalNotificationManager::ScheduledNotification(
    const std::string& title, const std::string& message, std::int64_t deliveryTime,
    const std::string& channelId, const std::string& smallIcon, const std::string& largeIcon,
    const std::string& type) {
    if (_notificationPlatform) {
        _notificationPlatform->PerformSendNotification(title, message, deliveryTime, channelId,
                                                       smallIcon, largeIcon, type);
    }
}

void LocalNotificationManager::CheckForLaunchingNotification() {
    engine::Log::Info("PushNotification CheckForLaunchingNotification");
    // The desktop does not open the game from a notification.
    engine::Log::Info("notificationIntentData = null");
}

void LocalNotificationManager::ClearNotifications() {
    CheckForLaunchingNotification();
    engine::Log::Info("PushNotification Clear");
    if (_notificationPlatform) {
        _notificationPlatform->PerformClearNotifications();
    }
}

void LocalNotificationManager::ScheduleFreeStuff() {
    ScheduledNotificationRepeat("title", "desc", NextDelivery(NowMs(), OffsetMinutes(), 11 * 3600),
                                kDayMilliseconds, ChannelId, SmallIcon, LargeIcon,
                                TypeName(NotificationType::FreeStuff), 1);
}

void LocalNotificationManager::ScheduleTestNotification() {
    ScheduledNotification("title", "desc", NowMs() + 5000, ChannelId, SmallIcon, LargeIcon,
                          TypeName(NotificationType::Test));
}

void LocalNotificationManager::ScheduleTestRepeat() {
    const std::int64_t offset = OffsetMinutes() * 60000LL;
    const std::int64_t hour = 3600000;
    // Rounds down to the start of the current local hour; the offset goes in before the division
    // so that half-hour zones also land on a full local hour. At 10:10 UTC with 330 minutes it is
    // 15:40 local, rounded to 15:00, which is 09:30 UTC. The repeat is one minute.
    const std::int64_t localHour = (NowMs() + offset) / hour * hour;
    ScheduledNotificationRepeat("Test Repeat", "desc", localHour - offset, 60000, ChannelId,
                                SmallIcon, LargeIcon, TypeName(NotificationType::Test), 1);
}

bool LocalNotificationManager::IsNotTooCloseTime(std::int64_t deliveryTime) const {
    const std::int64_t now = NowMs();
    engine::Log::Info("Check Time Delivery Now = " + LocalText(now) +
                      " Delivery Time = " + LocalText(deliveryTime));
    // The gap must be more than 300000 ms: exactly five minutes gives false, and so does a time
    // already past.
    return deliveryTime - now > TIME_DELTA_THRESHOLD_IN_MINUTES * 60000LL;
}

void LocalNotificationManager::Try(const std::function<void(const Data::Model::Notify&)>& action,
                                   const Data::Model::Notify& entity) {
    // Only exceptions derived from std::exception stop here; others go on to the caller.
    try {
        action(entity);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Notification: ") + error.what());
    }
}

void LocalNotificationManager::Try(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Notification: ") + error.what());
    }
}

}  // namespace Notification
