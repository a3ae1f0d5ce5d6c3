/*
 * Creates the banner view through the mediation service, wires its callbacks and turns visibility
 * requests into show and hide calls. InitializeBannerAds has to find an ad unit id first, because
 * ShowBanner drops calls, without remembering them, while the banner is not initialised. The id
 * names the view in later calls to the service.
 */
#include "game/QuenloSDK/Scripts/Banner.h"

#include "game/QuenloSDK/Scripts/MediationManager.h"
#include "game/QuenloSDK/Scripts/QN_Utils.h"
#include "game/QuenloSDK/Scripts/SdkServices.h"

namespace QuenloSDK {

using engine::services::AdFormat;

void Banner::InitializeBannerAds(bool isAdaptive, const std::string& position) {
    _bannerAdUnitId = MediationManager::Instance()->BANNER_ID();
    if (_bannerAdUnitId.empty()) {
        QN_Utils::Log("BannerAds key empty, Aborting", engine::LogType::Warning);
        _isInit = false;
        return;
    }
    auto& mediation = *SdkServices::Get().mediation;
    mediation.CreateView(AdFormat::Banner, _bannerAdUnitId, position);
    mediation.SetViewExtraParameter(AdFormat::Banner, _bannerAdUnitId, "adaptive_banner",
                                    isAdaptive ? "true" : "false");
    engine::services::AdCallbacks callbacks;
    callbacks.onLoadFailed = [](const std::string&, const engine::services::AdError& error) {
        QN_Utils::Log("Banner load failed: " + std::to_string(error.code) + " " + error.message);
    };
    callbacks.onClicked = [](const engine::services::AdInfo&) {
        MediationManager::IsSkipResumeAds = true;
    };
    // The manager is looked up when revenue arrives, not captured, so a callback that outlives it
    // does nothing.
    callbacks.onRevenuePaid = [](const engine::services::AdInfo& info) {
        if (MediationManager* manager = MediationManager::Instance()) {
            manager->OnAdRevenuePaidEvent(info);
        }
    };
    mediation.SetCallbacks(AdFormat::Banner, std::move(callbacks));
    QN_Utils::Log("Initialize BannerAds");
    // Must be set before ShowBanner, which otherwise returns at its guard and leaves the new
    // banner unshown.
    _isInit = true;
    ShowBanner(true, true);
}

void Banner::ShowBanner(bool isEnable, bool isCache) {
    if (!_isInit) {
        return;
    }
    // After ShowBanner(true, true), a call of ShowBanner(false, false) hides the view while
    // IsShow() still answers true.
    if (isCache) {
        cacheShow = isEnable;
    }
    _visible = isEnable;
    auto& mediation = *SdkServices::Get().mediation;
    if (isEnable) {
        mediation.ShowView(AdFormat::Banner, _bannerAdUnitId);
    } else {
        mediation.HideView(AdFormat::Banner, _bannerAdUnitId);
    }
}

}  // namespace QuenloSDK
