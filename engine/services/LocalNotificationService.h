#pragma once
// Local notifications as the game uses them: channels, one-time and repeating notifications
// with explicit ids, a status query by id, replace, cancel-all, the notification the app was
// opened from, and the permission request. ILocalNotifications is what a phone build replaces.
// DesktopNotifications keeps the schedule in "notifications.json" in the data folder (written
// whole to a temporary file and renamed), and while the program runs shows each one that falls
// due through the desktop's notification service (libnotify), where a desktop session exists;
// a repeating one is then moved to its next time. Time passes through Update. Main thread only.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::services {

struct LocalNotification {
    int id = 0;  // 0: the service gives one
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::string intentData;
    std::string channelId;
    // Milliseconds since 1970 UTC.
    std::int64_t fireTimeMilliseconds = 0;
    // 0: once.
    std::int64_t repeatIntervalMilliseconds = 0;
};

enum class NotificationStatus { Unknown, Scheduled, Delivered, Unavailable };
enum class PermissionStatus { NotRequested, Pending, Granted, Denied };

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    virtual void RegisterChannel(const std::string& id, const std::string& name,
                                 const std::string& description) = 0;
    // The id the notification got.
    virtual int Send(LocalNotification notification) = 0;
    virtual NotificationStatus Status(int id) const = 0;
    virtual void Replace(int id, LocalNotification notification) = 0;
    virtual void CancelAll() = 0;
    virtual std::optional<LocalNotification> LastNotificationIntent() const = 0;
    virtual void RequestPermission() = 0;
    virtual PermissionStatus Permission() const = 0;
    virtual void Update(std::int64_t nowMilliseconds) = 0;
};

class DesktopNotifications final : public ILocalNotifications {
public:
    // How a due notification is shown; the default goes to libnotify.
    using Presenter = std::function<void(const LocalNotification&)>;
    DesktopNotifications(std::filesystem::path file, Presenter presenter = {});
    ~DesktopNotifications() override;
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    void RegisterChannel(const std::string& id, const std::string& name,
                         const std::string& description) override;
    int Send(LocalNotification notification) override;
    NotificationStatus Status(int id) const override;
    void Replace(int id, LocalNotification notification) override;
    void CancelAll() override;
    std::optional<LocalNotification> LastNotificationIntent() const override { return {}; }
    void RequestPermission() override;
    PermissionStatus Permission() const override { return permission_; }
    void Update(std::int64_t nowMilliseconds) override;

    const std::vector<LocalNotification>& scheduled() const { return scheduled_; }
    const std::vector<std::string>& channels() const { return channels_; }
    // Shows through libnotify when a desktop session exists; false otherwise.
    static bool ShowOnDesktop(const LocalNotification& notification);

private:
    void Load();
    void Store() const;

    std::filesystem::path file_;
    Presenter presenter_;
    std::vector<LocalNotification> scheduled_;
    std::vector<int> delivered_;
    std::vector<std::string> channels_;
    PermissionStatus permission_ = PermissionStatus::NotRequested;
    int nextId_ = 1000;
};

}  // namespace engine::services
