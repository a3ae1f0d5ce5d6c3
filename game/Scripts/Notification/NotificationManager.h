#pragma once
// Starts the push service and the reminder manager once the static data has loaded, schedules
// the reminders when the game goes to the background (a minimised window) and cancels them when
// it returns; while it runs it lets the notification service show what falls due.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/Scripts/Notification/LocalNotificationManager.h"

class NotificationManager final : public engine::Behaviour {
public:
    std::string _pushAppID = "8f3c2a61-5b7e-4d09-9a14-6e2b7c0d4f58";

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void OnLoadDataCompleted();
    Notification::LocalNotificationManager* lnm() const { return _lnm.get(); }
    // The platform the next manager gets (tests); none makes the desktop one.
    void SetPlatformForTests(std::unique_ptr<Notification::ILocalNotificationPlatform> platform) {
        _platformForTests = std::move(platform);
    }

private:
    std::unique_ptr<Notification::LocalNotificationManager> _lnm;
    std::unique_ptr<Notification::ILocalNotificationPlatform> _platformForTests;
};
