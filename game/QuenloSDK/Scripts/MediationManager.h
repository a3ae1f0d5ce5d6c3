#pragma once
// The SDK's front to the ads-mediation service. It starts the service once the ads gate allows
// ads, owns the four formats on its own object (Banner, Interstitials, Rewarded, Mrec), shows
// and hides the banner and the MREC as the screens wish while remembering that wish, shows
// interstitials (paced) and rewarded ads, reports each impression's revenue to analytics (queued
// until the analytics service is ready) and attribution, and asks for an interstitial when the
// player comes back from the background. Screens go through this manager, never the formats.
// One per run (QN_Singleton), kept across scene loads; main thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/services/AdsMediationService.h"
#include "engine/services/EventLog.h"
#include "game/QuenloSDK/Scripts/QN_Event.h"
#include "game/QuenloSDK/Scripts/QN_Singleton.h"

namespace QuenloSDK {

class Banner;
class Interstitials;
class Mrec;
class Rewarded;

class MediationManager final : public QN_Singleton<MediationManager> {
public:
    static inline QN_Event<bool> onAdsStateChange;
    static inline bool IsShowingAds = false;
    static inline bool IsInitialize = false;
    static inline bool IsSkipResumeAds = false;

    // Set on the manager's object; the house ads accept any non-empty id.
    std::string SDK_KEY = "house-ads-key";
    bool _isDebug = false;
    std::string INTERSTITIAL_ANDROID_ID = "house-inter-android";
    std::string INTERSTITIAL_IOS_ID = "house-inter-ios";
    std::string REWARDED_ANDROID_ID = "house-rewarded-android";
    std::string REWARDED_IOS_ID = "house-rewarded-ios";
    std::string BANNER_ANDROID_ID = "house-banner-android";
    std::string BANNER_IOS_ID = "house-banner-ios";
    bool _isAdaptiveBanner = true;
    std::string _bannerPosition = "BottomCenter";
    std::string MREC_ANDROID_ID = "house-mrec-android";
    std::string MREC_IOS_ID = "house-mrec-ios";
    std::string _mrectPosition = "Centered";

    std::string INTERSTITIAL_ID() const;
    std::string REWARDED_ID() const;
    std::string BANNER_ID() const;
    std::string MREC_ID() const;
    bool IsAdaptiveBanner() const { return _isAdaptiveBanner; }
    const std::string& BannerPosition() const { return _bannerPosition; }
    const std::string& MrectPosition() const { return _mrectPosition; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

    void Init();
    void InitBanner();
    void ShowBanner(bool isEnable);
    void HideBanner();
    void ResumeBanner();
    void LoadMrec();
    void ShowMrec(bool isEnable);
    void HideMrec();
    void ResumeMrec();
    bool IsRewardedAvailable() const;
    bool IsInterstitialReady() const;
    bool IsInterstitialDelay(bool isResume) const;
    void ShowInterstitials(bool isResume, std::function<void(bool)> callBack);
    void ShowRewarded(std::function<void(bool)> callBack);
    void ResetAdInterDelay();
    // The remove-ads purchase: hides the banner and the MREC that may be showing.
    void OnRemoveAds();
    static void ToggleIsShowingAds(bool value);

    void OnAdRevenuePaidEvent(const engine::services::AdInfo& info);
    void OnCloudServicesReady();

    Banner* banner() const { return _bannerAd.get(); }
    Interstitials* interstitials() const { return _interAd.get(); }
    Rewarded* rewarded() const { return _rewardAd.get(); }
    Mrec* mrec() const { return _mrecAd.get(); }
    std::size_t queuedImpressions() const { return _listTempImpressionData.size(); }
    // The user id given to the mediation: the profile's id.
    static std::string UserId();

    static void ResetStatics();

private:
    engine::Routine ReturnCheck();
    bool RemoveAdsSet() const;

    std::vector<engine::services::EventParameters> _listTempImpressionData;
    engine::Ref<Interstitials> _interAd;
    engine::Ref<Rewarded> _rewardAd;
    engine::Ref<Banner> _bannerAd;
    engine::Ref<Mrec> _mrecAd;
    engine::Coroutine _returnCheck;
    float countTimeCheckScreenShot = 0.0f;
    int stateCheckScreenShot = 0;
    int _readyToken = 0;
    bool _started = false;
};

}  // namespace QuenloSDK
