#pragma once
// Watches the connection for the whole run: once a minute of real time, at once after the app
// returns to the front, and when a screen asks, it decides whether the device is online and shows
// or hides the no-internet popup. The platform's reachability is asked first; the blocking probe
// runs only when the platform reports no network. One per run (persistent singleton); main
// thread only.
#include <functional>

#include "engine/core/Routine.h"
#include "game/Scripts/Singleton/PersistentSingleton.h"

class InternetWatchdog final : public GameSDK::Singleton::PersistentSingleton<InternetWatchdog> {
public:
    using OnInternetStatusChanged = std::function<void(bool)>;

    bool showInternetPopup = true;
    float checkTimer = 60.0f;
    float timer = 0.0f;
    OnInternetStatusChanged InternetStatusChanged;

    bool IsConnectedToInternet() const { return isConnectedToInternet; }
    void SetIsConnectedToInternet(bool value);

    // Checks now and answers with the new decision (the next periodic check is a full period
    // away); callers read the result, not the decision before the check.
    bool CheckNow();
    void StartCheck();
    void StopCheck();
    void SetShowPopup(bool show) { showInternetPopup = show; }
    static bool CheckInternetNative();
    void ReloadUI();

    void OnEnable() override { StartCheck(); }
    void OnDisable() override { StopCheck(); }
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { StopCheck(); }

    bool running() const { return pingService.isRunning(); }

private:
    engine::Routine CheckRoutine();
    void Check();

    bool isConnectedToInternet = false;
    engine::Coroutine pingService;
};
