/*
 * Runs the app-open ad at start-up and posts "InitCompleted" when start-up need not wait for it.
 * Init decides whether an ad may load, registers the mediation callbacks and starts mediation; a
 * finished load then leads to ShowAppOpenAd, which shows the ad only over the load-data screen.
 * While an ad is on screen, the notification waits until it is hidden. Revenue reports arrive
 * through the same callbacks and go to both analytics and attribution.
 */
#include "game/QuenloSDK/Scripts/AppOpenAdManager.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/QuenloSDK/Scripts/CloudServicesManager.h"
#include "game/QuenloSDK/Scripts/QN_Data.h"
#include "game/QuenloSDK/Scripts/QN_Utils.h"
#include "game/QuenloSDK/Scripts/SDKManager.h"
#include "game/QuenloSDK/Scripts/SdkServices.h"
#include "game/Scripts/Analytics/AnalyticManager.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/User/UserInfo.h"

namespace QuenloSDK {
namespace {

using engine::services::AdFormat;

// Same unit as _expireTime, which is set from this clock and compared with it.
std::int64_t Now() {
    return engine::Time::clock().UtcNowMilliseconds();
}
void Post(const char* subject) {
    NotificationCenter::Instance().Post(subject);
}
// Either source is enough: the stored preference or the flag in the user's data.
bool RemoveAdsSet() {
    return engine::PlayerPrefs::GetInt("RemoveAds", 0) == 1 || UserInfo::Instance().RemoveAds;
}

}  // namespace

void AppOpenAdManager::InitializeSingleton() {
    PersistentSingleton::InitializeSingleton();
}

void AppOpenAdManager::OnApplicationPause(bool paused) {
    // The engine's pause notifications stand in for the ads service's app-state reports.
    OnAppStateChanged(!paused);
}

// Only records the state; coming back to the foreground does not show an ad by itself. The load
// callback reads the flag.
void AppOpenAdManager::OnAppStateChanged(bool foreground) {
    QN_Utils::Log(std::string(" AOA: App State changed to : ") +
                  (foreground ? "Foreground" : "Background"));
    _isForeground = foreground;
}

// Needs _isAndroid, so Init has to run first. An empty configured id falls back to the test unit.
std::string AppOpenAdManager::UnitId() const {
    const std::string& id = _isAndroid ? AndroidUnitID : IOSUnitID;
    return id.empty() ? _testUnitId : id;
}

void AppOpenAdManager::Init() {
    const int isNewUser = engine::PlayerPrefs::GetInt("isNewUser", 0);
    const bool firstOpen = QN_Data::GetBoolData("show_open_ads_first_open");
    const bool showOpen = QN_Data::GetBoolData("show_open_ads");
    _loadOnInit = showOpen;
    // The stored value is 0 on the first launch and 1 afterwards, despite the key's name. The
    // first launch needs both settings to load an ad, later ones only show_open_ads: with
    // first_open off and show_open_ads on, ads start at the second launch.
    if (isNewUser == 0) {
        engine::PlayerPrefs::SetInt("isNewUser", 1);
        // Saved before the event is sent, so that a run cut short after this point does not count
        // as a first launch again.
        engine::PlayerPrefs::Save();
        Analytics::AnalyticManager::Instance().FirstTimeAppOpen();
        _loadOnInit = firstOpen && showOpen;
    }
    const auto platform = engine::Application::platform();
    // Every platform other than IPhonePlayer uses the Android unit id.
    _isAndroid = platform != engine::RuntimePlatform::IPhonePlayer;
    // The first report of the app's state: it is in front when nothing has paused it.
    _isForeground = !engine::Application::isPaused();
    QN_Utils::Log(" AOA: Initializing");
    QN_Utils::Log(std::string("Mrec showMrec ===========> ") +
                  (QN_Data::GetBoolData("show_mrec_admob") ? "True" : "False"));
    // The handlers must be in place before mediation starts, since its completion may begin a load
    // at once.
    RegisterHandlers();
    engine::Ref<AppOpenAdManager> self(this);
    // The house ads serve the app-open format too; they are up once mediation has started.
    auto& mediation = *SdkServices::Get().mediation;
    // Runs once mediation is up, perhaps after this object is gone, hence the Ref and its null
    // test. Only a player who still gets ads, with loading allowed, starts a load; otherwise
    // start-up is released straight away.
    const auto initialised = [self] {
        AppOpenAdManager* me = self.get();
        if (me == nullptr) {
            return;
        }
        QN_Utils::Log(" AOA: mobile ads initialised");
        if (RemoveAdsSet()) {
            Post("InitCompleted");
        } else if (me->_loadOnInit) {
            me->LoadAppOpenAd();
        } else {
            Post("InitCompleted");
        }
    };
    // Mediation that is already running gets no second Initialize; the same continuation is called
    // directly.
    if (mediation.IsInitialized()) {
        initialised();
    } else {
        mediation.Initialize(initialised);
    }
}

void AppOpenAdManager::RegisterHandlers() {
    engine::Ref<AppOpenAdManager> self(this);
    engine::services::AdCallbacks callbacks;
    callbacks.onLoaded = [self](const engine::services::AdInfo& info) {
        AppOpenAdManager* me = self.get();
        if (me == nullptr) {
            return;
        }
        QN_Utils::Log("!===> AOA: App open ad loaded with response : " + info.networkName,
                      engine::LogType::Warning);
        // The validity period counts from the moment of loading. This and _hasAd must be set
        // before the test below, because IsAdAvailable reads both.
        me->_expireTime = Now() + kValidMilliseconds;
        me->_hasAd = true;
        // An ad that arrives in the background, or after one has been displayed, is not shown;
        // start-up goes on without it.
        if (me->_isForeground && !me->_isDisplayed && me->IsAdAvailable()) {
            me->ShowAppOpenAd();
        } else {
            QN_Utils::Log("InitCompleted ==============> 6");
            Post("InitCompleted");
        }
    };
    callbacks.onLoadFailed = [](const std::string&, const engine::services::AdError& error) {
        QN_Utils::Log("app open ad failed to load an ad with error : " + error.message);
    };
    callbacks.onRevenuePaid = [self](const engine::services::AdInfo& info) {
        if (AppOpenAdManager* me = self.get()) {
            me->OnPaid(info);
        }
    };
    callbacks.onClicked = [](const engine::services::AdInfo&) {
        QN_Utils::Log(" AOA: App open ad was clicked.");
    };
    callbacks.onDisplayed = [self](const engine::services::AdInfo&) {
        QN_Utils::Log(" AOA: App open ad recorded an impression.");
        QN_Utils::Log(" AOA: App open ad full screen content opened.");
        if (AppOpenAdManager* me = self.get()) {
            // A displayed ad is used up, so _hasAd drops and another Load is needed before one is
            // available again. _isDisplayed keeps later loads from showing themselves.
            me->_isDisplayed = true;
            me->_hasAd = false;
        }
    };
    callbacks.onHidden = [](const engine::services::AdInfo&) {
        // Start-up was held while the ad covered the screen and goes on from here.
        Post("InitCompleted");
        QN_Utils::Log(" AOA: App open ad full screen content closed.");
    };
    callbacks.onDisplayFailed = [self](const engine::services::AdError& error,
                                       const engine::services::AdInfo&) {
        QN_Utils::Log("!===> AOA: App open ad failed to open full screen content with error : " +
                          error.message,
                      engine::LogType::Warning);
        if (AppOpenAdManager* me = self.get()) {
            // A failed display starts a new load, whose onLoaded tries to show the ad again if
            // none has been displayed yet.
            me->LoadAppOpenAd();
        }
    };
    SdkServices::Get().mediation->SetCallbacks(AdFormat::AppOpen, std::move(callbacks));
}

void AppOpenAdManager::LoadAppOpenAd() {
    // Lowered first, so that the previous ad is not offered while the new one loads.
    _hasAd = false;
    QN_Utils::Log(" AOA: Loading the app open ad.");
    SdkServices::Get().mediation->Load(AdFormat::AppOpen, UnitId());
}

bool AppOpenAdManager::IsAdTimeValid() const {
    return Now() < _expireTime;
}

bool AppOpenAdManager::IsAdAvailable() const {
    // Three conditions must hold together: an ad was loaded and not yet displayed, mediation still
    // reports it ready, and it has not expired.
    return _hasAd && SdkServices::Get().mediation->IsReady(AdFormat::AppOpen, UnitId()) &&
           IsAdTimeValid();
}

void AppOpenAdManager::ShowAppOpenAd() {
    // Checked again at show time, because the setting or the ad removal may have changed since the
    // load began.
    if (!QN_Data::GetBoolData("show_open_ads") || RemoveAdsSet()) {
        Post("InitCompleted");
        return;
    }
    if (IsAdAvailable() && IsAdTimeValid()) {
        QN_Utils::Log(" AOA: Showing app open ad.");
        const ZebSceneManager* navigation = ZebSceneManager::Instance();
        // If the player has already left the load-data screen, the ad is dropped for now rather
        // than shown over another screen, and start-up is reported complete. On the load-data
        // screen, "OnAOAOpened" goes out before Show, and "InitCompleted" follows from onHidden.
        if (navigation != nullptr && navigation->IsCurrentScreen(ScenePath::LoadDataScene)) {
            Post("OnAOAOpened");
            QN_Utils::Log(" AOA: ShowAppOpenAd====SceneName=====> LoadDataScene");
            SdkServices::Get().mediation->Show(AdFormat::AppOpen, UnitId(), "app_open");
        } else {
            Post("InitCompleted");
            QN_Utils::Log("InitCompleted ==============> 3");
        }
        return;
    }
    // Reached when no ad can be shown. Within the validity period this only logs; after it, a
    // fresh ad is loaded.
    if (IsAdTimeValid()) {
        QN_Utils::Log("!===> AOA: App open ad is not ready yet.", engine::LogType::Warning);
    } else {
        LoadAppOpenAd();
    }
}

// The two reports are independent: attribution gets the revenue at once, while the analytics event
// may have to wait for the cloud services.
void AppOpenAdManager::OnPaid(const engine::services::AdInfo& info) {
    const double revenue = info.revenue;
    QN_Utils::Log(" AOA: Impression Data Value double " + std::to_string(revenue));
    const engine::services::EventParameters parameters{{"ad_platform", std::string("HouseAppOpen")},
                                                       {"ad_source", info.networkName},
                                                       {"ad_unit_name", info.adUnitId},
                                                       {"ad_format", std::string("Open Ads")},
                                                       {"value", revenue},
                                                       {"currency", std::string("USD")}};
    if (CloudServicesManager::IsReady) {
        QN_Utils::Log(" AOA: cloud services ready, impression sent");
        SDKManager::AddTrackingEvent("ad_impression", parameters);
    } else {
        StartCoroutine(SendAnalyticsImpression(2.0f, parameters));
    }
    SdkServices::Get().attribution->LogAdRevenue({.networkName = info.networkName,
                                                  .mediationNetwork = "HouseAppOpen",
                                                  .revenue = revenue,
                                                  .currency = "USD",
                                                  .extra = {{"ad_type", "Open Ads"}}});
    QN_Utils::Log(" AOA: Log adRevenue - adSourceName " + info.networkName + " - value " +
                  std::to_string(revenue) + " - currencyCode USD");
}

// The parameters are taken by value, as the routine can outlive OnPaid. Readiness is tested before
// each wait: with a delay of 2, services that come up after 3 seconds are noticed at 4, and the
// event is sent then.
engine::Routine AppOpenAdManager::SendAnalyticsImpression(
    float delay, engine::services::EventParameters parameters) {
    while (!CloudServicesManager::IsReady) {
        QN_Utils::Log(" AOA: cloud services not ready, impression waits");
        co_await engine::WaitSeconds{delay};
    }
    SDKManager::AddTrackingEvent("ad_impression", parameters);
}

}  // namespace QuenloSDK
