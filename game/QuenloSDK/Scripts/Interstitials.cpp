/*
 * Keeps an interstitial loaded and passes the result of a show to its caller.
 * InitializeInterstitialAds has to run first: it registers the callbacks and sets _isInit, without
 * which ShowInterstitial answers false. From then on the callbacks drive the cycle: a closed ad or
 * a failed display loads the next one, and a failed load waits and tries again. Update grows
 * _timeInter, which ShowInterstitial holds against the remote value "ads_interval".
 */
#include "game/QuenloSDK/Scripts/Interstitials.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/QuenloSDK/Scripts/MediationManager.h"
#include "game/QuenloSDK/Scripts/QN_Data.h"
#include "game/QuenloSDK/Scripts/QN_Utils.h"
#include "game/QuenloSDK/Scripts/SDKManager.h"
#include "game/QuenloSDK/Scripts/SdkServices.h"

namespace QuenloSDK {

using engine::services::AdFormat;

// Capping the exponent holds the wait at 64 s: attempt 1 gives 2 s, attempt 3 gives 8 s, and
// attempts 6 and 7 both give 64 s.
float Interstitials::RetryDelay(int attempt) {
    return std::pow(2.0f, static_cast<float>(std::min(attempt, 6)));
}

void Interstitials::Update() {
    if (_isInit) {
        // Scaled: a paused game does not bring the next interstitial closer.
        _timeInter += engine::Time::deltaTime();
    }
}

void Interstitials::InitializeInterstitialAds() {
    _adUnitId = MediationManager::Instance()->INTERSTITIAL_ID();
    if (_adUnitId.empty()) {
        QN_Utils::Log("InterstitialAds key empty, Aborting", engine::LogType::Warning);
        _isInit = false;
        return;
    }
    // The callbacks capture this Ref instead of a bare pointer and test get() on each call,
    // because the service may call back after the component is gone.
    engine::Ref<Interstitials> self(this);
    engine::services::AdCallbacks callbacks;
    callbacks.onLoaded = [self](const engine::services::AdInfo&) {
        if (Interstitials* me = self.get()) {
            me->_retryAttempt = 0;
            SDKManager::PushAttributionEvent("af_inters_api_called");
        }
    };
    callbacks.onLoadFailed = [self](const std::string&, const engine::services::AdError& error) {
        if (Interstitials* me = self.get()) {
            // Counted before the delay is worked out, so the first failure waits 2 s. A successful
            // load sets the count back to 0.
            me->_retryAttempt += 1;
            const float delay = RetryDelay(me->_retryAttempt);
            QN_Utils::Log("Interstitial load failed: " + error.message + ", retry in " +
                          std::to_string(static_cast<int>(delay)) + " s");
            me->Invoke("LoadInterstitial", delay, [self] {
                if (Interstitials* again = self.get()) {
                    again->LoadInterstitial();
                }
            });
        }
    };
    callbacks.onDisplayed = [](const engine::services::AdInfo&) {
        SDKManager::PushAttributionEvent("af_inters_displayed");
        // The count sits in the preference store, so it carries on across runs. Display 20 still
        // pushes "af_inters_displayed_20_times"; display 21 pushes only the general event.
        const int count = QN_Data::AttributionInterDisplayedTime() + 1;
        QN_Data::SetAttributionInterDisplayedTime(count);
        QN_Utils::Log("ads inters displayed count " + std::to_string(count));
        if (count <= 20) {
            SDKManager::PushAttributionEvent("af_inters_displayed_" + std::to_string(count) +
                                             "_times");
        }
    };
    callbacks.onDisplayFailed = [self](const engine::services::AdError&,
                                       const engine::services::AdInfo&) {
        if (Interstitials* me = self.get()) {
            me->LoadInterstitial();
            me->CallBack(false);
            MediationManager::ToggleIsShowingAds(false);
        }
    };
    callbacks.onHidden = [self](const engine::services::AdInfo&) {
        if (Interstitials* me = self.get()) {
            me->LoadInterstitial();
            // The caller's callback runs while IsShowingAds is still true and before the pacing
            // timer restarts.
            me->CallBack(true);
            me->_timeInter = 0.0f;
            MediationManager::ToggleIsShowingAds(false);
        }
    };
    callbacks.onRevenuePaid = [](const engine::services::AdInfo& info) {
        if (MediationManager* manager = MediationManager::Instance()) {
            manager->OnAdRevenuePaidEvent(info);
        }
    };
    SdkServices::Get().mediation->SetCallbacks(AdFormat::Interstitial, std::move(callbacks));
    QN_Utils::Log("Initialize InterstitialAds");
    _isInit = true;
    LoadInterstitial();
}

void Interstitials::LoadInterstitial() {
    SdkServices::Get().mediation->Load(AdFormat::Interstitial, _adUnitId);
}

// Without a row for "ads_interval" the limit is 0 and the test passes at once. With 30, a
// _timeInter of 29.5 fails and 30.0 passes.
bool Interstitials::IsPassDelay() const {
    return _timeInter >= static_cast<float>(QN_Data::GetIntData("ads_interval"));
}

void Interstitials::ShowInterstitial(bool isResume, std::function<void(bool)> callBack) {
    _callBack = std::move(callBack);
    if (!_isInit) {
        CallBack(false);
        return;
    }
    if (!IsPassDelay() && !isResume) {
        // Rounded up for the log: an interval of 30 with 12.4 s passed leaves 17.6, logged as 18.
        const float left = static_cast<float>(QN_Data::GetIntData("ads_interval")) - _timeInter;
        QN_Utils::Log("Interstitial threshold not reacherd " +
                      std::to_string(static_cast<int>(std::ceil(left))) + " sec left");
        // Refused for pacing at show time: the caller still hears that no ad was shown.
        CallBack(false);
        return;
    }
    // Pushed before the readiness check, so it also counts shows that passed the pacing but found
    // no ad loaded.
    SDKManager::PushAttributionEvent("af_inters_ad_eligible");
    auto& mediation = *SdkServices::Get().mediation;
    if (mediation.IsReady(AdFormat::Interstitial, _adUnitId)) {
        // Raised before Show; onHidden or onDisplayFailed lowers it again.
        MediationManager::ToggleIsShowingAds(true);
        mediation.Show(AdFormat::Interstitial, _adUnitId, isResume ? "resume" : "inter");
    } else {
        CallBack(false);
        QN_Utils::Log("Interstitial Ad not ready");
    }
}

void Interstitials::CallBack(bool success) {
    // Each show reports at most once.
    auto callBack = std::move(_callBack);
    // A moved-from std::function has no specified content, so it is emptied by hand. Doing this
    // before the call lets the callback start another show, whose own callback then stays in
    // place.
    _callBack = nullptr;
    if (callBack) {
        callBack(success);
    }
}

}  // namespace QuenloSDK
