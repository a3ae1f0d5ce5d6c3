/*
 * Creates the MREC view, keeps the screens' wish apart from what is visible, and rebuilds the view
 * after a failed load. InitializeMRecAds has to succeed before ShowMrec does anything. The load
 * callbacks only record success or failure in _loadFailed; the next show request acts on it.
 */
#include "game/QuenloSDK/Scripts/Mrec.h"

#include "game/QuenloSDK/Scripts/MediationManager.h"
#include "game/QuenloSDK/Scripts/QN_Data.h"
#include "game/QuenloSDK/Scripts/QN_Utils.h"
#include "game/QuenloSDK/Scripts/SdkServices.h"
#include "game/Scripts/Manager/InternetUtils.h"

namespace QuenloSDK {

using engine::services::AdFormat;

void Mrec::InitializeMRecAds(const std::string& position) {
    const std::string id = MediationManager::Instance()->MREC_ID();
    if (id.empty()) {
        QN_Utils::Log("MrecAd key empty, Aborting", engine::LogType::Warning);
        _isInit = false;
        return;
    }
    _mrecAdUnitId = id;
    // With the switch off, _isInit is left false, so a later MediationManager::LoadMrec can try
    // the set-up again.
    if (!QN_Data::GetBoolData("show_mrec_max")) {
        return;
    }
    _position = position;
    auto& mediation = *SdkServices::Get().mediation;
    mediation.CreateView(AdFormat::Mrec, _mrecAdUnitId, _position);
    engine::Ref<Mrec> self(this);
    engine::services::AdCallbacks callbacks;
    callbacks.onLoaded = [self](const engine::services::AdInfo&) {
        if (Mrec* me = self.get()) {
            me->_loadFailed = false;
        }
    };
    callbacks.onLoadFailed = [self](const std::string&, const engine::services::AdError& error) {
        QN_Utils::Log("MREC load failed: " + std::to_string(error.code) + " " + error.message);
        if (Mrec* me = self.get()) {
            me->_loadFailed = true;
        }
    };
    callbacks.onClicked = [](const engine::services::AdInfo&) {
        // A click can take the player out of the game, and this keeps the return from asking for
        // an interstitial.
        MediationManager::IsSkipResumeAds = true;
    };
    callbacks.onRevenuePaid = [](const engine::services::AdInfo& info) {
        if (MediationManager* manager = MediationManager::Instance()) {
            manager->OnAdRevenuePaidEvent(info);
        }
    };
    mediation.SetCallbacks(AdFormat::Mrec, std::move(callbacks));
    QN_Utils::Log("Initialize MRecAds");
    _isInit = true;
    // Has to follow _isInit = true, since ShowMrec returns early without it. Starts the view
    // hidden with no wish to show.
    ShowMrec(false, true);
}

void Mrec::ShowMrec(bool isEnable, bool isCache) {
    // A call turned away here does not record its wish either.
    if (!_isInit || !QN_Data::GetBoolData("show_mrec_max")) {
        return;
    }
    if (isEnable && _loadFailed) {
        ReloadMrecAds();
    }
    // Temporary hides and resumes pass false, so IsShow still tells what the screen last asked
    // for.
    if (isCache) {
        cacheShow = isEnable;
    }
    _visible = isEnable;
    auto& mediation = *SdkServices::Get().mediation;
    if (isEnable) {
        mediation.ShowView(AdFormat::Mrec, _mrecAdUnitId);
    } else {
        mediation.HideView(AdFormat::Mrec, _mrecAdUnitId);
    }
}

void Mrec::ReloadMrecAds() {
    // Returning here leaves _loadFailed set, so the next show request tries again.
    if (!InternetUtils::IsInternetEnabled(false)) {
        return;
    }
    auto& mediation = *SdkServices::Get().mediation;
    if (_isInit) {
        mediation.DestroyView(AdFormat::Mrec, _mrecAdUnitId);
    }
    // Cleared before the new view is made, so another rebuild needs a new failure.
    _loadFailed = false;
    mediation.CreateView(AdFormat::Mrec, _mrecAdUnitId, _position);
    QN_Utils::Log("Reload MREC");
}

}  // namespace QuenloSDK
