/*
 * Keeps a schedule of notifications in memory and mirrors it to a JSON file after each change, so
 * that it outlives the program. The constructor loads the file; from then on Update, given the
 * current time, presents whatever is due and either moves it to its next time or marks it
 * delivered. Only the schedule is stored: delivered ids and channels last as long as the object.
 */
#include "engine/services/LocalNotificationService.h"

#include <libnotify/notify.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine::services {
namespace {

// libnotify talks over the session bus, and a display variable (X11 or Wayland) tells that there
// is a screen to show on.
bool HasDesktopSession() {
    return std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr &&
           (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr);
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::filesystem::path file, Presenter presenter)
    : file_(std::move(file)), presenter_(std::move(presenter)) {
    if (!presenter_) {
        // The result of ShowOnDesktop is dropped, so a notification that could not be shown still
        // counts as presented.
        presenter_ = [](const LocalNotification& notification) { ShowOnDesktop(notification); };
    }
    Load();
}

// Nothing to save here: the schedule was stored at each change.
DesktopNotifications::~DesktopNotifications() = default;

bool DesktopNotifications::ShowOnDesktop(const LocalNotification& notification) {
    if (!HasDesktopSession()) {
        return false;
    }
    // Initialised on first use and once per process; later calls find it done.
    if (!notify_is_initted() && !notify_init("Bike Race")) {
        return false;
    }
    NotifyNotification* shown =
        notify_notification_new(notification.title.c_str(), notification.text.c_str(), nullptr);
    // On failure libnotify allocates the error, and the caller has to free it.
    GError* error = nullptr;
    const bool ok = notify_notification_show(shown, &error) != 0;
    if (error != nullptr) {
        Log::Warning(std::string("Notifications: ") + error->message);
        g_error_free(error);
    }
    // Gives up this program's reference only; the desktop keeps showing what it was sent.
    g_object_unref(G_OBJECT(shown));
    return ok;
}

void DesktopNotifications::RegisterChannel(const std::string& id, const std::string& /*name*/,
                                           const std::string& /*description*/) {
    // An id is kept once, in the order of first registration; the name and description are not
    // used.
    if (std::find(channels_.begin(), channels_.end(), id) == channels_.end()) {
        channels_.push_back(id);
    }
}

int DesktopNotifications::Send(LocalNotification notification) {
    if (notification.id == 0) {
        notification.id = nextId_++;
    }
    const int id = notification.id;
    // An id stands for one notification, so sending it again drops the earlier entry and its
    // delivered mark. Status then answers Scheduled for it, not Delivered.
    std::erase_if(scheduled_, [id](const LocalNotification& n) { return n.id == id; });
    std::erase(delivered_, id);
    scheduled_.push_back(std::move(notification));
    Store();
    return id;
}

// A repeating notification stays Scheduled after it is shown; only a one-time one becomes
// Delivered.
NotificationStatus DesktopNotifications::Status(int id) const {
    if (std::any_of(scheduled_.begin(), scheduled_.end(),
                    [id](const LocalNotification& n) { return n.id == id; })) {
        return NotificationStatus::Scheduled;
    }
    if (std::find(delivered_.begin(), delivered_.end(), id) != delivered_.end()) {
        return NotificationStatus::Delivered;
    }
    return NotificationStatus::Unknown;
}

void DesktopNotifications::Replace(int id, LocalNotification notification) {
    // The given id wins over the one inside the notification. If nothing is scheduled under it,
    // this is a plain Send.
    notification.id = id;
    Send(std::move(notification));
}

void DesktopNotifications::CancelAll() {
    scheduled_.clear();
    // Forgotten as well, so Status answers Unknown for every id afterwards.
    delivered_.clear();
    Store();
}

void DesktopNotifications::RequestPermission() {
    // The desktop asks nobody: notifications are allowed.
    permission_ = PermissionStatus::Granted;
}

void DesktopNotifications::Update(std::int64_t nowMilliseconds) {
    bool changed = false;
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
        if (it->fireTimeMilliseconds > nowMilliseconds) {
            ++it;
            continue;
        }
        // The presenter runs while the schedule is being walked, so it must not call Send, Replace
        // or CancelAll on this object.
        presenter_(*it);
        changed = true;
        if (it->repeatIntervalMilliseconds > 0) {
            // The next time after now: a machine that slept does not show every missed one.
            const std::int64_t missed =
                (nowMilliseconds - it->fireTimeMilliseconds) / it->repeatIntervalMilliseconds + 1;
            // With a fire time of 1000, an interval of 300 and now at 1700, missed is 700 / 300 +
            // 1 = 3 and the next time is 1900. The + 1 keeps it past now even when it is shown
            // exactly on time.
            it->fireTimeMilliseconds += missed * it->repeatIntervalMilliseconds;
            ++it;
        } else {
            delivered_.push_back(it->id);
            it = scheduled_.erase(it);
        }
    }
    // One write covers the whole walk, and a call with nothing due leaves the file alone.
    if (changed) {
        Store();
    }
}

void DesktopNotifications::Load() {
    // No file yet is the normal first run, so it passes without a warning.
    const auto text = ReadFile(file_);
    if (!text) {
        return;
    }
    // With exceptions turned off, bad JSON gives a discarded value, which the array test below
    // turns away.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_array()) {
        Log::Warning("Notifications: " + file_.string() + " is unreadable; starting empty");
        return;
    }
    for (const nlohmann::json& entry : json) {
        if (!entry.is_object()) {
            continue;
        }
        LocalNotification n;
        n.id = entry.value("id", 0);
        n.title = entry.value("title", "");
        n.text = entry.value("text", "");
        n.smallIcon = entry.value("smallIcon", "");
        n.largeIcon = entry.value("largeIcon", "");
        n.intentData = entry.value("intentData", "");
        n.channelId = entry.value("channelId", "");
        // The default's type decides the type read: a plain 0 would read the milliseconds as int,
        // which is too small for them.
        n.fireTimeMilliseconds = entry.value("fireTime", std::int64_t{0});
        n.repeatIntervalMilliseconds = entry.value("repeatInterval", std::int64_t{0});
        if (n.id != 0) {
            // New ids start past the stored ones: a stored 1004 makes the next 1005, while a
            // stored 7 leaves it at 1000.
            nextId_ = std::max(nextId_, n.id + 1);
            scheduled_.push_back(std::move(n));
        }
    }
}

void DesktopNotifications::Store() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::array();
    for (const LocalNotification& n : scheduled_) {
        // A list of pairs that each start with a string becomes a JSON object. These keys must
        // match the ones Load reads.
        json.push_back({{"id", n.id},
                        {"title", n.title},
                        {"text", n.text},
                        {"smallIcon", n.smallIcon},
                        {"largeIcon", n.largeIcon},
                        {"intentData", n.intentData},
                        {"channelId", n.channelId},
                        {"fireTime", n.fireTimeMilliseconds},
                        {"repeatInterval", n.repeatIntervalMilliseconds}});
    }
    MakeDirectories(file_.parent_path());
    if (!WriteFileAtomic(file_,
                         json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace))) {
        Log::Warning("Notifications: cannot write " + file_.string());
    }
}

}  // namespace engine::services
