/*
 * An abstract boundary that lets reminders be scheduled without knowing the service that delivers
 * them. A channel is registered under an id, and the send calls name their channel by that id.
 */
#pragma once
// The platform's local notifications as the reminder manager uses them. Times are milliseconds
// since 1970 UTC; intervals milliseconds.
#include <cstdint>
#include <string>

#include "engine/core/Routine.h"

namespace Notification {

class ILocalNotificationPlatform {
public:
    // Virtual, so an implementation can be deleted through a pointer to this interface.
    virtual ~ILocalNotificationPlatform() = default;
    virtual void RegisterChannel(const std::string& channelId, const std::string& title,
                                 const std::string& description) = 0;
    virtual void PerformClearNotifications() = 0;
    virtual void PerformSendNotification(const std::string& title, const std::string& message,
                                         std::int64_t deliveryTime, const std::string& channelId,
                                         const std::string& smallIcon,
                                         const std::string& largeIcon,
                                         const std::string& type) = 0;
    // Unlike the one-off call this carries an id, by which an implementation can recognise a
    // reminder it already holds. An interval of 86400000 is one day.
    virtual void PerformSendRepeatingNotification(
        const std::string& title, const std::string& message, std::int64_t deliveryTime,
        std::int64_t interval, const std::string& channelId, const std::string& smallIcon,
        const std::string& largeIcon, const std::string& type, int id) = 0;
    // Returns a routine because the player's answer may take many frames.
    virtual engine::Routine RequestNotificationPermission() = 0;
};

}  // namespace Notification
