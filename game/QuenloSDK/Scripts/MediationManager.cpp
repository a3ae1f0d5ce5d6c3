/*
 * Starts the mediation service and routes requests to the ad formats that sit on the same object.
 * Awake gathers the formats, Start subscribes to the analytics-ready event, and Init configures
 * the service and sets the formats up once the service reports back. Requests to show something
 * are checked against the remove-ads purchase for the banner and the MREC, while interstitials and
 * rewarded ads go straight to their format. The static flags are shared with the formats: they set
 * IsShowingAds and IsSkipResumeAds, and the focus handling reads both to decide whether a return
 * to the game asks for an interstitial.
 */
#include "game/QuenloSDK/Scripts/MediationManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/QuenloSDK/Scripts/Banner.h"
#include "game/QuenloSDK/Scripts/CloudServicesManager.h"
#include "game/QuenloSDK/Scripts/Interstitials.h"
#include "game/QuenloSDK/Scripts/Mrec.h"
#include "game/QuenloSDK/Scripts/QN_Data.h"
#include "game/QuenloSDK/Scripts/QN_Utils.h"
#include "game/QuenloSDK/Scripts/Rewarded.h"
#include "game/QuenloSDK/Scripts/SDKManager.h"
#include "game/QuenloSDK/Scripts/SdkServices.h"
#include "game/Scripts/Core/GameService.h"
#include "game/Scripts/DataPersistence/DataPersistenceManager.h"
#include "game/Scripts/Manager/InternetPopup.h"
#include "game/Scripts/User/UserInfo.h"

namespace QuenloSDK {

using engine::services::AdFormat;

namespace {
bool IsIPhone() {
    return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
}
}  // namespace

// Every platform other than IPhonePlayer, the editor included, gets the Android id; the other
// three id getters choose the same way.
std::string MediationManager::INTERSTITIAL_ID() const {
    return IsIPhone() ? INTERSTITIAL_IOS_ID : INTERSTITIAL_ANDROID_ID;
}
std::string MediationManager::REWARDED_ID() const {
    return IsIPhone() ? REWARDED_IOS_ID : REWARDED_ANDROID_ID;
}
std::string MediationManager::BANNER_ID() const {
    return IsIPhone() ? BANNER_IOS_ID : BANNER_ANDROID_ID;
}
std::string MediationManager::MREC_ID() const {
    return IsIPhone() ? MREC_IOS_ID : MREC_ANDROID_ID;
}

// Statics outlive the manager object, so listeners and flags from an earlier run would otherwise
// leak into the next one.
void MediationManager::ResetStatics() {
    onAdsStateChange.Clear();
    IsShowingAds = false;
    IsInitialize = false;
    IsSkipResumeAds = false;
    ResetForTests();
}

// Falls back in steps: the selected profile's id if there is one and it is not empty, then the
// default profile's id, then the text "default" when there is no persistence manager.
std::string MediationManager::UserId() {
    if (const DataPersistenceManager* persistence = DataPersistenceManager::TryGetInstance()) {
        if (const auto& id = persistence->selectedProfileId(); id && !id->empty()) {
            return *id;
        }
        return persistence->defaultProfileId;
    }
    return "default";
}

void MediationManager::Awake() {
    _interAd = GetComponent<Interstitials>();
    _rewardAd = GetComponent<Rewarded>();
    _bannerAd = GetComponent<Banner>();
    _mrecAd = GetComponent<Mrec>();
    // The formats live on this object; a manager made on first use brings its own.
    if (!_interAd) {
        _interAd = &gameObject().AddComponent<Interstitials>();
    }
    if (!_rewardAd) {
        _rewardAd = &gameObject().AddComponent<Rewarded>();
    }
    if (!_bannerAd) {
        _bannerAd = &gameObject().AddComponent<Banner>();
    }
    if (!_mrecAd) {
        _mrecAd = &gameObject().AddComponent<Mrec>();
    }
    engine::DontDestroyOnLoad(gameObject());
}

void MediationManager::Start() {
    // Holds back the interstitial for the first return to the game; ReturnCheck clears the flag
    // after it has been honoured once.
    IsSkipResumeAds = true;
    engine::Ref<MediationManager> self(this);
    // The token is kept because OnDestroy needs it to take this listener off the static event,
    // which lives longer than the manager.
    _readyToken = CloudServicesManager::onCloudServicesReady.Add([self] {
        if (MediationManager* me = self.get()) {
            me->OnCloudServicesReady();
        }
    });
}

void MediationManager::OnDestroy() {
    CloudServicesManager::onCloudServicesReady.Remove(_readyToken);
    QN_Singleton::OnDestroy();
}

void MediationManager::Init() {
    // A second call does nothing, so the service is configured and its formats are set up once per
    // manager.
    if (_started) {
        return;
    }
    _started = true;
    QN_Utils::Log("InitializeMediation");
    SdkServices& services = SdkServices::Get();
    auto& mediation = *services.mediation;
    engine::Ref<MediationManager> self(this);
    // Key, consent, do-not-sell and user id are all handed over before Initialize, so the service
    // has them when it starts.
    mediation.SetSdkKey(SDK_KEY);
    // What the player answered in the consent dialog, not a blanket yes.
    mediation.SetHasUserConsent(services.consent->CanRequestAds());
    mediation.SetDoNotSell(false);
    mediation.SetUserId(UserId());
    mediation.Initialize([self] {
        MediationManager* me = self.get();
        if (me == nullptr) {
            return;
        }
        // Rewarded ads are set up whatever the "mediation_enable_ad" switch says. With the switch
        // off, interstitials and the MREC stay uninitialised and IsInitialize stays false, which
        // also stops ReturnCheck from asking for an ad. The banner is not started here but through
        // InitBanner.
        if (Rewarded* rewarded = me->_rewardAd.get()) {
            rewarded->InitializeRewardedAds();
        }
        if (QN_Data::MediationEnableAd()) {
            if (Interstitials* inter = me->_interAd.get()) {
                inter->InitializeInterstitialAds();
            }
            if (Mrec* mrec = me->_mrecAd.get()) {
                mrec->InitializeMRecAds(me->_mrectPosition);
            }
            IsInitialize = true;
        }
        if (me->_isDebug) {
            QN_Utils::Log("Mediation debugger: house ads have nothing to debug");
        }
    });
}

bool MediationManager::RemoveAdsSet() const {
    return UserInfo::Instance().RemoveAds;
}

void MediationManager::InitBanner() {
    if (RemoveAdsSet()) {
        return;
    }
    // The isInit test makes repeated calls harmless: a banner that is already set up is not
    // initialised again.
    if (Banner* banner = _bannerAd.get(); banner && !banner->isInit()) {
        banner->InitializeBannerAds(_isAdaptiveBanner, _bannerPosition);
    }
}

void MediationManager::ShowBanner(bool isEnable) {
    // Only showing is blocked by the purchase; a request to hide still goes through. ShowMrec
    // follows the same rule.
    if (isEnable && RemoveAdsSet()) {
        return;
    }
    if (Banner* banner = _bannerAd.get()) {
        banner->ShowBanner(isEnable, true);
    }
}

void MediationManager::HideBanner() {
    if (Banner* banner = _bannerAd.get()) {
        banner->ShowBanner(false, false);
    }
}

void MediationManager::ResumeBanner() {
    if (Banner* banner = _bannerAd.get()) {
        banner->ShowBanner(banner->IsShow() && !RemoveAdsSet(), false);
    }
}

void MediationManager::LoadMrec() {
    if (RemoveAdsSet()) {
        return;
    }
    if (Mrec* mrec = _mrecAd.get(); mrec && !mrec->isInit()) {
        mrec->InitializeMRecAds(_mrectPosition);
    }
}

void MediationManager::ShowMrec(bool isEnable) {
    Mrec* mrec = _mrecAd.get();
    if ((isEnable && RemoveAdsSet()) || mrec == nullptr) {
        return;
    }
    // The wish is recorded first, then the view is hidden without touching that record if the
    // internet popup is open. A show during the popup thus leaves cacheShow true and the view
    // hidden, and ResumeMrec brings it back once the popup has closed.
    mrec->ShowMrec(isEnable, true);
    if (isEnable && InternetPopup::IsShowing()) {
        mrec->ShowMrec(false, false);
    }
}

void MediationManager::HideMrec() {
    if (Mrec* mrec = _mrecAd.get()) {
        mrec->ShowMrec(false, false);
    }
}

void MediationManager::ResumeMrec() {
    if (Mrec* mrec = _mrecAd.get()) {
        // The remembered wish alone is not enough: an open popup or the remove-ads purchase turns
        // this into a hide. Passing false keeps the wish itself as it was.
        const bool show = mrec->IsShow() && !InternetPopup::IsShowing() && !RemoveAdsSet();
        mrec->ShowMrec(show, false);
    }
}

void MediationManager::OnRemoveAds() {
    // The banner or MREC on screen when ads are removed goes at once, and stays gone.
    if (Banner* banner = _bannerAd.get()) {
        banner->ShowBanner(false, true);
    }
    if (Mrec* mrec = _mrecAd.get()) {
        mrec->ShowMrec(false, true);
    }
}

bool MediationManager::IsRewardedAvailable() const {
    const Rewarded* rewarded = _rewardAd.get();
    return rewarded != nullptr && rewarded->isInit() &&
           SdkServices::Get().mediation->IsReady(AdFormat::Rewarded, REWARDED_ID());
}

bool MediationManager::IsInterstitialReady() const {
    const Interstitials* inter = _interAd.get();
    return inter != nullptr && inter->isInit() &&
           SdkServices::Get().mediation->IsReady(AdFormat::Interstitial, INTERSTITIAL_ID());
}

// A resume show is exempt from pacing, so it is never delayed. Without an interstitial component
// the answer is true, which tells callers not to expect an ad.
bool MediationManager::IsInterstitialDelay(bool isResume) const {
    if (isResume) {
        return false;
    }
    const Interstitials* inter = _interAd.get();
    return inter == nullptr || !inter->IsPassDelay();
}

void MediationManager::ShowInterstitials(bool isResume, std::function<void(bool)> callBack) {
    if (Interstitials* inter = _interAd.get()) {
        // From here the format owns the callback and answers it; the branch below answers in its
        // place when there is no format.
        inter->ShowInterstitial(isResume, std::move(callBack));
    } else if (callBack) {
        callBack(false);
    }
}

void MediationManager::ShowRewarded(std::function<void(bool)> callBack) {
    if (Rewarded* rewarded = _rewardAd.get()) {
        rewarded->ShowRewarded(std::move(callBack));
    } else if (callBack) {
        // No rewarded format on the manager: the caller still hears that nothing was earned.
        callBack(false);
    }
}

void MediationManager::ResetAdInterDelay() {
    if (Interstitials* inter = _interAd.get()) {
        inter->ResetTimeInter();
    }
}

void MediationManager::ToggleIsShowingAds(bool value) {
    // Listeners hear changes only, so setting the same value twice raises one event. The flag is
    // stored first, so a listener that reads IsShowingAds sees the new value.
    if (IsShowingAds != value) {
        IsShowingAds = value;
        onAdsStateChange.Raise(value);
    }
}

void MediationManager::OnAdRevenuePaidEvent(const engine::services::AdInfo& info) {
    SdkServices& services = SdkServices::Get();
    const engine::services::EventParameters parameters{{"ad_platform", services.mediation->Name()},
                                                       {"ad_source", info.networkName},
                                                       {"ad_unit_name", info.adUnitId},
                                                       {"ad_format", info.format},
                                                       {"value", info.revenue},
                                                       {"currency", std::string("USD")}};
    // Analytics events wait in the queue until the cloud services are ready; the attribution
    // report further down is sent at once in either case.
    if (CloudServicesManager::IsReady) {
        SDKManager::AddTrackingEvent("ad_impression", parameters);
    } else {
        _listTempImpressionData.push_back(parameters);
    }
    engine::services::AdRevenue revenue{
        .networkName = info.networkName,
        .mediationNetwork = services.mediation->Name(),
        .revenue = info.revenue,
        .currency = "USD",
        .extra = {
            {"ad_unit", info.adUnitId}, {"ad_type", info.format}, {"placement", info.placement}}};
    services.attribution->LogAdRevenue(revenue);
    QN_Utils::Log("==> Log ads revenue: NetworkName: " + info.networkName + " - NetworkType: " +
                  services.mediation->Name() + " - Revenue: " + std::to_string(info.revenue) +
                  " - Currency: USD" + " - Dictionary: ad_unit=" + info.adUnitId +
                  ", ad_type=" + info.format + ", placement=" + info.placement);
}

void MediationManager::OnCloudServicesReady() {
    // The queue is moved into a local before sending, so an impression recorded during the loop
    // cannot disturb the iteration. Events go out in the order they were recorded.
    auto queued = std::move(_listTempImpressionData);
    _listTempImpressionData.clear();
    for (const auto& parameters : queued) {
        SDKManager::AddTrackingEvent("ad_impression", parameters);
    }
}

void MediationManager::Update() {
    // The house ads' own clock runs on real time: an ad plays while the game is paused.
    SdkServices::Get().mediation->Update(engine::Time::unscaledDeltaTime());
    // State 0 means focus is held, 1 that it was lost and time is being counted, and 2 that at
    // least 0.5 s of scaled time passed in Update while it was away. State 2 makes the next return
    // skip the resume ad.
    if (stateCheckScreenShot == 1) {
        countTimeCheckScreenShot += engine::Time::deltaTime();
        if (countTimeCheckScreenShot >= 0.5f) {
            stateCheckScreenShot = 2;
        }
    }
}

void MediationManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        countTimeCheckScreenShot = 0.0f;
        stateCheckScreenShot = 1;
        return;
    }
    // Copied before the reset, since the test below needs the state that the time away left
    // behind.
    const int state = stateCheckScreenShot;
    countTimeCheckScreenShot = 0.0f;
    stateCheckScreenShot = 0;
    // IsShowingAds keeps the return from an ad from asking for another one.
    if (state == 2 || IsShowingAds || UserInfo::Instance().IsDataLoading) {
        return;
    }
    // Quick focus changes restart the wait, so only the latest return leads to a check.
    if (_returnCheck.isRunning()) {
        StopCoroutine(_returnCheck);
    }
    _returnCheck = StartCoroutine(ReturnCheck());
}

engine::Routine MediationManager::ReturnCheck() {
    co_await engine::WaitSeconds{0.5f};
    // All four conditions are read after the wait, so a change during that half second still
    // counts.
    if (IsInitialize && !IsSkipResumeAds && QN_Data::GetBoolData("resume_ads") &&
        UserInfo::Instance().firstPlay) {
        GameService::Instance().ShowAdInter(nullptr, true);
    }
    // Cleared whether or not an ad was asked for: the flag skips one completed check, and the next
    // return is judged normally.
    IsSkipResumeAds = false;
}

}  // namespace QuenloSDK
