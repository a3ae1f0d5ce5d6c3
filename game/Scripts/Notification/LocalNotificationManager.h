#pragma once
// The reminders: one repeating notification per reminder group of the sheet data, each at its
// time of day with its repeat interval and a text picked at random from the group, scheduled
// when the game goes to the background and all cancelled when it returns. Made when the static
// data has loaded; main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/math/Random.h"
#include "game/Data/Model/Notify.h"
#include "game/Scripts/Notification/ILocalNotificationPlatform.h"

namespace Notification {

class LocalNotificationManager {
public:
    enum class NotificationType : std::int32_t { Test = 0, RemindOpen = 1, FreeStuff = 2 };
    static const char* TypeName(NotificationType type);

    static constexpr const char* ChannelId = "game_channel0";
    static constexpr const char* ChannelTitle = "Default Game Channel";
    static constexpr const char* ChannelDescription = "Generic notifications";
    static constexpr const char* SmallIcon = "icon_small";
    static constexpr const char* LargeIcon = "icon_large";
    static constexpr int TIME_DELTA_THRESHOLD_IN_MINUTES = 5;
    static constexpr std::int64_t kDayMilliseconds = 24LL * 3600 * 1000;

    // The platform may be given (tests); Initialize makes the desktop one otherwise.
    explicit LocalNotificationManager(std::unique_ptr<ILocalNotificationPlatform> platform = {});

    bool IsInitialized() const { return _isInitialized; }
    void SetIsInitialized(bool value) { _isInitialized = value; }

    // Throws std::logic_error "NotificationsManager already initialized." the second time.
    engine::Routine Initialize();
    void RegisterNotifications();
    void ClearNotifications();
    void ScheduleRemindOpenGame(const Data::Model::Notify& entity);
    void ScheduledNotificationRepeat(const std::string& title, const std::string& message,
                                     std::int64_t deliveryTime, std::int64_t interval,
                                     const std::string& channelId, const std::string& smallIcon,
                                     const std::string& largeIcon, const std::string& type,
                                     int id);
    void ScheduledNotification(const std::string& title, const std::string& message,
                               std::int64_t deliveryTime, const std::string& channelId,
                               const std::string& smallIcon, const std::string& largeIcon,
                               const std::string& type);
    void CheckForLaunchingNotification();
    void ScheduleFreeStuff();
    void ScheduleTestNotification();
    void ScheduleTestRepeat();
    bool IsNotTooCloseTime(std::int64_t deliveryTime) const;
    static void Try(const std::function<void(const Data::Model::Notify&)>& action,
                    const Data::Model::Notify& entity);
    static void Try(const std::function<void()>& action);

    // The first delivery at or after now of a daily time `secondsAfterMidnight` (local time), in
    // UTC milliseconds; a time not later than now goes to the next day.
    static std::int64_t NextDelivery(std::int64_t utcNowMs, int localOffsetMinutes,
                                     double secondsAfterMidnight);
    ILocalNotificationPlatform* platform() const { return _notificationPlatform.get(); }

private:
    bool _isInitialized = false;
    std::unique_ptr<ILocalNotificationPlatform> _notificationPlatform;
    std::unique_ptr<ILocalNotificationPlatform> _given;
    // Its own source, so that picking a reminder text never moves the race's random numbers.
    engine::Random _random{0x6e6f7469667931ULL};
};

}  // namespace Notification
