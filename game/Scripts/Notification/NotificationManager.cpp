/*
 * Ties the push service, the notification service and the reminder manager to one behaviour. Awake
 * subscribes to the data-loaded post, whose handler creates _lnm; until then pausing and resuming
 * do nothing, and afterwards they schedule and clear the reminders.
 */
#include "game/Scripts/Notification/NotificationManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "game/QuenloSDK/Scripts/SdkServices.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"

namespace {
// OnDestroy binds with a null callback, so the owner and this tag are what identify the
// subscription to remove.
constexpr int kLoadTag = 1;
}

void NotificationManager::Awake() {
    NotificationCenter::Instance().Add(
        NT::LoadDataCompleted,
        NotificationCenter::UpdateDelegator::Bind(this, kLoadTag, [this] { OnLoadDataCompleted(); }));
}

void NotificationManager::OnDestroy() {
    NotificationCenter::Instance().Remove(
        NT::LoadDataCompleted, NotificationCenter::UpdateDelegator::Bind(this, kLoadTag, nullptr));
}

void NotificationManager::OnLoadDataCompleted() {
    QuenloSDK::SdkServices& services = QuenloSDK::SdkServices::Get();
    services.push->Initialize(_pushAppID);
    if (services.notifications->Permission() != engine::services::PermissionStatus::Granted) {
        services.notifications->RequestPermission();
    }
    // A repeated post makes a fresh manager, so Initialize does not throw. The test platform is
    // moved out and serves one manager only.
    _lnm = std::make_unique<Notification::LocalNotificationManager>(std::move(_platformForTests));
    StartCoroutine(_lnm->Initialize());
}

void NotificationManager::Update() {
    QuenloSDK::SdkServices::Get().notifications->Update(
        engine::Time::clock().UtcNowMilliseconds());
}

void NotificationManager::OnApplicationPause(bool paused) {
    if (!_lnm) {
        return;
    }
    if (paused) {
        _lnm->RegisterNotifications();
    } else {
        _lnm->ClearNotifications();
    }
}
