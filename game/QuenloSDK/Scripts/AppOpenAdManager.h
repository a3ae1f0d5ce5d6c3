#pragma once
// The app-open ad of the cold start: loaded once the ads gate starts the ads, and shown only while
// the loading screen "LoadDataScene" is current, so that it covers the start and never a running
// game. It tells the loading screen "OnAOAOpened" (the ad is up) and "InitCompleted" (start-up
// ads are done or not coming). Persistent singleton; main thread only.
#include <cstdint>
#include <string>

#include "engine/services/AdsMediationService.h"
#include "engine/services/EventLog.h"
#include "game/Scripts/Singleton/PersistentSingleton.h"

namespace QuenloSDK {

class AppOpenAdManager final : public GameSDK::Singleton::PersistentSingleton<AppOpenAdManager> {
public:
    std::string _testUnitId = "house-appopen-test";
    std::string AndroidUnitID;
    std::string IOSUnitID;
    static constexpr std::int64_t kValidMilliseconds = 4LL * 3600 * 1000;

    void OnApplicationPause(bool paused) override;
    void Init();
    void LoadAppOpenAd();
    void ShowAppOpenAd();

    bool IsAdAvailable() const;
    bool IsAdTimeValid() const;
    bool isDisplayed() const { return _isDisplayed; }
    bool hasAd() const { return _hasAd; }
    void SetForeground(bool foreground) { _isForeground = foreground; }

protected:
    void InitializeSingleton() override;

private:
    void OnAppStateChanged(bool foreground);
    void OnPaid(const engine::services::AdInfo& info);
    engine::Routine SendAnalyticsImpression(float delay,
                                            engine::services::EventParameters parameters);
    std::string UnitId() const;
    void RegisterHandlers();

    std::int64_t _expireTime = 0;
    bool _hasAd = false;
    bool _isAndroid = true;
    bool _isDisplayed = false;
    bool _isForeground = false;
    bool _loadOnInit = false;
};

}  // namespace QuenloSDK
