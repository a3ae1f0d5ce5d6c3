/*
 * A coroutine counts timer down frame by frame and runs a check at zero. The check settles
 * isConnectedToInternet first, then ReloadUI shows or hides the popup from that value, then timer
 * is refilled. Focus and pause events only zero timer, which leaves the work to the coroutine,
 * while CheckNow runs the same check directly in the caller.
 */
#include "game/Scripts/Manager/InternetWatchdog.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/Reachability.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Manager/InternetPopup.h"
#include "game/Scripts/Manager/InternetUtils.h"
#include "game/Scripts/User/UserInfo.h"

void InternetWatchdog::SetIsConnectedToInternet(bool value) {
    // The callback hears changes, not checks. As the state starts false, a first result of offline
    // is silent and a first result of online is reported. The field is written first, so a
    // callback that reads it sees the new value.
    if (value != isConnectedToInternet) {
        isConnectedToInternet = value;
        if (InternetStatusChanged) {
            InternetStatusChanged(value);
        }
    }
}

bool InternetWatchdog::CheckInternetNative() {
    return engine::services::Reachability::Current() !=
           engine::services::NetworkReachability::NotReachable;
}

void InternetWatchdog::StartCheck() {
    // The profile is made on first use; the check needs it for the popup's screens.
    UserInfo::Instance();
    // One loop at a time: a second would take the frame time off the same timer again and shorten
    // the period.
    if (!pingService.isRunning()) {
        engine::Log::Info("PingServiceStart");
        pingService = StartCoroutine(CheckRoutine());
    }
}

void InternetWatchdog::StopCheck() {
    if (pingService.isRunning()) {
        engine::Log::Info("PingServiceStop");
        StopCoroutine(pingService);
        pingService = {};
    }
}

void InternetWatchdog::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        timer = 0.0f;
    }
}

void InternetWatchdog::OnApplicationPause(bool paused) {
    if (!paused) {
        timer = 0.0f;
    }
}

void InternetWatchdog::Check() {
    if (!CheckInternetNative()) {
        // Only now is the frame held for the probe.
        SetIsConnectedToInternet(InternetUtils::IsInternetEnabled(false));
    } else {
        SetIsConnectedToInternet(true);
    }
    ReloadUI();
    // Refilled after CheckNow as well, which pushes the periodic check back.
    timer = checkTimer;
}

bool InternetWatchdog::CheckNow() {
    Check();
    return isConnectedToInternet;
}

engine::Routine InternetWatchdog::CheckRoutine() {
    while (true) {
        if (timer > 0.0f) {
            // Real time: checks go on while the game is paused.
            timer -= engine::Time::unscaledDeltaTime();
            co_await engine::NextFrame{};
            continue;
        }
        Check();
        // The current frame counts towards the new period: 60 s less a frame of 0.02 s leaves
        // 59.98 s.
        timer -= engine::Time::unscaledDeltaTime();
        co_await engine::NextFrame{};
    }
}

void InternetWatchdog::ReloadUI() {
    // Hiding ignores showInternetPopup, so a popup already up still closes after popups were
    // switched off.
    if (isConnectedToInternet) {
        InternetPopup::Hide();
        return;
    }
    const ZebSceneManager* navigation = ZebSceneManager::Instance();
    // The loading screen is left uncovered; a later check opens the popup if the device is still
    // offline. Without a navigation manager no screen counts as loading.
    const bool onLoading =
        navigation != nullptr && navigation->IsCurrentScreen(ScenePath::LoadDataScene);
    if (showInternetPopup && !onLoading) {
        InternetPopup::Show();
    }
}
