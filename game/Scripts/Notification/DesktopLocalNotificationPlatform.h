/*
 * Adapts the reminder interface to the engine's service and keeps no state of its own: scheduled
 * reminders and the permission live in the service. Several instances would therefore act on the
 * same reminders.
 */
#pragma once
// The reminder platform over the engine's local notification service (the desktop's, here;
// a phone build's own service behind the same engine interface).
#include "game/Scripts/Notification/ILocalNotificationPlatform.h"

namespace Notification {

class DesktopLocalNotificationPlatform final : public ILocalNotificationPlatform {
public:
    void RegisterChannel(const std::string& channelId, const std::string& title,
                         const std::string& description) override;
    void PerformClearNotifications() override;
    // Takes no id, so repeating this call sends another notification instead of updating the
    // first.
    void PerformSendNotification(const std::string& title, const std::string& message,
                                 std::int64_t deliveryTime, const std::string& channelId,
                                 const std::string& smallIcon, const std::string& largeIcon,
                                 const std::string& type) override;
    // The id is the reminder's identity: reuse it to update a scheduled one, and give separate
    // reminders different ids.
    void PerformSendRepeatingNotification(const std::string& title, const std::string& message,
                                          std::int64_t deliveryTime, std::int64_t interval,
                                          const std::string& channelId,
                                          const std::string& smallIcon,
                                          const std::string& largeIcon, const std::string& type,
                                          int id) override;
    // Asks when the routine is first run, then waits for the answer over frames.
    engine::Routine RequestNotificationPermission() override;
};

}  // namespace Notification
