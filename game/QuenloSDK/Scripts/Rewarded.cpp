/*
 * Runs the rewarded ad cycle: set-up reads the ad unit, hands the callbacks to the mediation
 * service and requests the first ad. A hidden ad or a failed display requests the next one, and a
 * failed load tries again after a delay. ShowRewarded stores the caller's callback, and the first
 * outcome to arrive takes it out and answers it. Set-up must have run with a non-empty ad unit
 * before a show can reach the service.
 */
#include "game/QuenloSDK/Scripts/Rewarded.h"

#include "game/QuenloSDK/Scripts/Interstitials.h"
#include "game/QuenloSDK/Scripts/MediationManager.h"
#include "game/QuenloSDK/Scripts/QN_Utils.h"
#include "game/QuenloSDK/Scripts/SDKManager.h"
#include "game/QuenloSDK/Scripts/SdkServices.h"

namespace QuenloSDK {

using engine::services::AdFormat;

void Rewarded::InitializeRewardedAds() {
    _adUnitId = MediationManager::Instance()->REWARDED_ID();
    // Without an ad unit no callbacks are set and nothing is loaded; with _isInit false,
    // ShowRewarded answers false at once.
    if (_adUnitId.empty()) {
        QN_Utils::Log("RewardedAds key empty, Aborting", engine::LogType::Warning);
        _isInit = false;
        return;
    }
    // The service holds the callbacks and may call them after this component is gone, so they keep
    // a Ref and test it instead of capturing this.
    engine::Ref<Rewarded> self(this);
    engine::services::AdCallbacks callbacks;
    callbacks.onLoaded = [self](const engine::services::AdInfo&) {
        if (Rewarded* me = self.get()) {
            SDKManager::PushAttributionEvent("af_rewarded_api_called");
            me->_retryAttempt = 0;
        }
    };
    callbacks.onLoadFailed = [self](const std::string&, const engine::services::AdError&) {
        if (Rewarded* me = self.get()) {
            // Raised before the delay is worked out, so the first failure asks RetryDelay for
            // attempt 1 and the second for attempt 2. A successful load sets it back to 0.
            me->_retryAttempt += 1;
            me->Invoke("LoadRewardedAd", Interstitials::RetryDelay(me->_retryAttempt), [self] {
                if (Rewarded* again = self.get()) {
                    again->LoadRewardedAd();
                }
            });
        }
    };
    callbacks.onDisplayed = [](const engine::services::AdInfo&) {
        SDKManager::PushAttributionEvent("af_rewarded_ad_displayed");
    };
    callbacks.onRewardReceived = [self](const engine::services::AdInfo&) {
        if (Rewarded* me = self.get()) {
            QN_Utils::Log("On Reward Received");
            me->CallBack(true);
        }
    };
    callbacks.onDisplayFailed = [self](const engine::services::AdError&,
                                       const engine::services::AdInfo&) {
        if (Rewarded* me = self.get()) {
            me->LoadRewardedAd();
            me->CallBack(false);
            MediationManager::ToggleIsShowingAds(false);
        }
    };
    callbacks.onHidden = [self](const engine::services::AdInfo&) {
        if (Rewarded* me = self.get()) {
            me->LoadRewardedAd();
            MediationManager::ToggleIsShowingAds(false);
            // Closed before the reward was paid: the caller hears false rather than nothing
            // (once paid, the callback has already run and is gone).
            me->CallBack(false);
        }
    };
    callbacks.onRevenuePaid = [](const engine::services::AdInfo& info) {
        if (MediationManager* manager = MediationManager::Instance()) {
            manager->OnAdRevenuePaidEvent(info);
        }
    };
    SdkServices::Get().mediation->SetCallbacks(AdFormat::Rewarded, std::move(callbacks));
    QN_Utils::Log("Initialize RewardedAds");
    _isInit = true;
    LoadRewardedAd();
}

void Rewarded::LoadRewardedAd() {
    SdkServices::Get().mediation->Load(AdFormat::Rewarded, _adUnitId);
}

void Rewarded::ShowRewarded(std::function<void(bool)> callBack) {
    // Stored before the checks, so that refusals here and later ad events answer through the same
    // CallBack.
    _callBack = std::move(callBack);
    if (!_isInit) {
        QN_Utils::Log("Rewarded Ad not initialised");
        CallBack(false);
        return;
    }
    SDKManager::PushAttributionEvent("af_rewarded_ad_eligible");
    auto& mediation = *SdkServices::Get().mediation;
    if (mediation.IsReady(AdFormat::Rewarded, _adUnitId)) {
        // Set before Show, so the flag is already up if an ad event arrives during that call.
        // onHidden or onDisplayFailed lowers it.
        MediationManager::ToggleIsShowingAds(true);
        mediation.Show(AdFormat::Rewarded, _adUnitId, "rewarded");
    } else {
        QN_Utils::Log("Rewarded Ad not ready");
        CallBack(false);
    }
}

void Rewarded::CallBack(bool success) {
    // The member is emptied before the call because the callback may start another show, whose new
    // callback must not be wiped. The explicit nullptr is needed since a moved-from std::function
    // has no specified content.
    auto callBack = std::move(_callBack);
    _callBack = nullptr;
    if (callBack) {
        callBack(success);
    }
}

}  // namespace QuenloSDK
