/*
 * Reminder calls become requests to the engine's notification service, with the arguments packed
 * into its notification structure. One-off reminders are simply sent, while repeating ones are
 * first looked up by id so that the same reminder is not queued twice. The permission request is a
 * coroutine that lasts as long as the answer is pending.
 */
#include "game/Scripts/Notification/DesktopLocalNotificationPlatform.h"

#include "engine/core/Log.h"
#include "game/QuenloSDK/Scripts/SdkServices.h"

namespace Notification {
namespace {

// Looked up at each call, so a service exchanged at run time is picked up. The notifications
// pointer must be set before any method here runs.
engine::services::ILocalNotifications& Service() {
    return *QuenloSDK::SdkServices::Get().notifications;
}

const char* StatusName(engine::services::NotificationStatus status) {
    switch (status) {
        case engine::services::NotificationStatus::Unknown: return "Unknown";
        case engine::services::NotificationStatus::Scheduled: return "Scheduled";
        case engine::services::NotificationStatus::Delivered: return "Delivered";
        case engine::services::NotificationStatus::Unavailable: return "Unavailable";
    }
    // Covers values outside the enumeration. The switch has no default, which lets a compiler warn
    // when a new status is left out.
    return "Unknown";
}

}  // namespace

void DesktopLocalNotificationPlatform::RegisterChannel(const std::string& channelId,
                                                       const std::string& title,
                                                       const std::string& description) {
    Service().RegisterChannel(channelId, title, description);
}

void DesktopLocalNotificationPlatform::PerformClearNotifications() {
    Service().CancelAll();
}

void DesktopLocalNotificationPlatform::PerformSendNotification(
    const std::string& title, const std::string& message, std::int64_t deliveryTime,
    const std::string& channelId, const std::string& smallIcon, const std::string& largeIcon,
    const std::string& type) {
    engine::Log::Info("Desktop PerformSendNotification");
    // No id or repeat interval is given, so both keep the structure's defaults, and the caller has
    // no id here to replace this reminder by. The type travels as intentData.
    Service().Send({.title = title,
                    .text = message,
                    .smallIcon = smallIcon,
                    .largeIcon = largeIcon,
                    .intentData = type,
                    .channelId = channelId,
                    .fireTimeMilliseconds = deliveryTime});
}

void DesktopLocalNotificationPlatform::PerformSendRepeatingNotification(
    const std::string& title, const std::string& message, std::int64_t deliveryTime,
    std::int64_t interval, const std::string& channelId, const std::string& smallIcon,
    const std::string& largeIcon, const std::string& type, int id) {
    engine::Log::Info("Desktop PerformSendRepeatingNotification");
    // Designated initialisers have to follow the order in which the structure declares its fields;
    // a new field must be slotted in accordingly.
    const engine::services::LocalNotification notification{.id = id,
                                                           .title = title,
                                                           .text = message,
                                                           .smallIcon = smallIcon,
                                                           .largeIcon = largeIcon,
                                                           .intentData = type,
                                                           .channelId = channelId,
                                                           .fireTimeMilliseconds = deliveryTime,
                                                           .repeatIntervalMilliseconds = interval};
    // Read once, so that the logged status and the branch taken agree.
    const auto status = Service().Status(id);
    engine::Log::Info(std::string("PushNotification ") + StatusName(status));
    // With id 7, an Unknown status sends the reminder; while 7 is Scheduled, another call replaces
    // it, so changed texts or times take effect without a duplicate. Delivered and Unavailable
    // match neither branch, and nothing is sent.
    if (status == engine::services::NotificationStatus::Unknown) {
        Service().Send(notification);
    } else if (status == engine::services::NotificationStatus::Scheduled) {
        Service().Replace(id, notification);
    }
}

engine::Routine DesktopLocalNotificationPlatform::RequestNotificationPermission() {
    Service().RequestPermission();
    // Yielding a frame keeps the game running while the player decides. The routine ends on a
    // grant and on a refusal alike, so its end does not tell which; the service's Permission does.
    while (Service().Permission() == engine::services::PermissionStatus::Pending) {
        co_await engine::NextFrame{};
    }
}

}  // namespace Notification
