#include "game/Scripts/Core/GameService.h"

#include <any>
#include <memory>
#include <sstream>

#include "engine/core/Log.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/QuenloSDK/Scripts/MediationManager.h"
#include "game/QuenloSDK/Scripts/QN_Data.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Core/RewardPopupData.h"
#include "game/Scripts/Manager/InternetUtils.h"
#include "game/Scripts/User/UserInfo.h"

namespace {

std::unique_ptr<GameService>& Current() {
    static std::unique_ptr<GameService> service;
    return service;
}
std::function<void(const std::string&)>& ToastHandler() {
    static std::function<void(const std::string&)> toast;
    return toast;
}

}  // namespace

GameService& GameService::Instance() {
    if (!Current()) {
        Current() = std::make_unique<GameService>();
    }
    return *Current();
}

void GameService::ResetForTests() {
    Current().reset();
}

void GameService::SetToast(std::function<void(const std::string&)> toast) {
    ToastHandler() = std::move(toast);
}

void GameService::Toast(const std::string& text) {
    engine::Log::Info("Toast: " + text);
    if (ToastHandler()) {
        ToastHandler()(text);
    }
}

void GameService::ShowAdRewarded(std::function<void(bool)> callback) {
    if (!InternetUtils::IsInternetEnabled(false)) {
        Toast("No ads available");
        callback(false);
        return;
    }
    QuenloSDK::MediationManager* mediation = QuenloSDK::MediationManager::TryGetInstance();
    if (mediation == nullptr || !mediation->IsRewardedAvailable()) {
        Toast("Ads not available!");
        callback(false);
        return;
    }
    mediation->ShowRewarded(std::move(callback));
}

void GameService::ShowAdInter(std::function<void(bool)> callback, bool isResume) {
    const auto answer = [&callback](bool outcome) {
        if (callback) {
            callback(outcome);
        }
    };
    if (UserInfo::Instance().RemoveAds) {
        answer(true);
        return;
    }
    ZebSceneManager* navigation = ZebSceneManager::Instance();
    if (navigation != nullptr && navigation->IsCurrentPopup(ScenePath::AdsBreakPopup)) {
        answer(false);
        return;
    }
    QuenloSDK::MediationManager* mediation = QuenloSDK::MediationManager::TryGetInstance();
    if (mediation == nullptr || !mediation->IsInterstitialReady() ||
        mediation->IsInterstitialDelay(isResume)) {
        engine::Log::Info("Interstitial ======IsInterstitialReady=====> FALSE");
        answer(false);
        return;
    }
    mediation->HideMrec();
    mediation->HideBanner();
    auto done = [callback](bool success) {
        NotificationCenter::Instance().Post(NT::OnShowAdsBreakPopup);
        if (callback) {
            callback(success);
        }
        GameService::Instance().IncreaseAdInterCount();
        if (QuenloSDK::MediationManager* again = QuenloSDK::MediationManager::TryGetInstance()) {
            again->ResumeMrec();
            again->ResumeBanner();
        }
    };
    auto show = [isResume, done] {
        if (QuenloSDK::MediationManager* again = QuenloSDK::MediationManager::TryGetInstance()) {
            again->ShowInterstitials(isResume, done);
        }
    };
    if (navigation == nullptr) {
        // No navigation to announce the break on: the ad shows straight away.
        show();
        return;
    }
    navigation->PopUp(
        ScenePath::AdsBreakPopup, {}, nullptr, [show](ZebController&) { show(); }, 0.0f);
}

void GameService::IncreaseAdInterCount() {
    UserInfo& user = UserInfo::Instance();
    if (user.RemoveAds) {
        return;
    }
    AdInterInfo& info = user.adInterInfo;
    info.adInterCount += 1;
    info.adInterPerSession += 1;
    const ZebSceneManager* navigation = ZebSceneManager::Instance();
    if (navigation == nullptr || !(navigation->IsCurrentScreen(ScenePath::HomeScene) ||
                                   navigation->IsCurrentScreen(ScenePath::UpgradeScene) ||
                                   navigation->IsCurrentScreen(ScenePath::GarageScene))) {
        return;
    }
    if (info.adInterCount > 4 && info.showBundleCount <= 0) {
        info.adInterCount = 0;
    } else if (!(info.adInterPerSession >= 15 && info.showBundleCount >= 1)) {
        return;
    }
    info.adInterPerSession = 0;
    info.showBundleCount += 1;
    if (ZebSceneManager* open = ZebSceneManager::Instance()) {
        open->PopUp(ScenePath::NoAdsBundlePopup, {}, nullptr, nullptr, 0.0f);
    }
}

std::vector<int> GameService::ParseLevelRequireInternet(const std::string& levels) {
    std::vector<int> list;
    std::stringstream stream(levels);
    std::string piece;
    while (std::getline(stream, piece, ',')) {
        try {
            list.push_back(std::stoi(piece));
        } catch (const std::exception&) {
            engine::Log::Warning("levelRequireInternet: \"" + piece + "\" is not a level");
        }
    }
    return list;
}

bool GameService::IsShowInternetPopup(int index) {
    if (InternetUtils::IsInternetEnabled(false)) {
        return false;
    }
    engine::Log::Info("IsShowInternetPopup level: " + std::to_string(index));
    bool found = false;
    for (const int level : ParseLevelRequireInternet(QuenloSDK::QN_Data::LevelRequireInternet())) {
        engine::Log::Info("levelRequireInternet: " + std::to_string(level));
        found = found || level == index;
    }
    if (found) {
        engine::Log::Info("IsShowInternetPopup: true");
    }
    return found;
}

// Placeholder bodies: the race launch and the popup queue replace them.
void GameService::StartCampaign(const Data::Model::Level& selected, bool addScene) {
    InitRace(selected, addScene);
}

void GameService::StartChallenge() {
    engine::Log::Warning("StartChallenge: no race launch yet");
}

void GameService::InitRace(const Data::Model::Level& selected, bool /*addScene*/) {
    levelSelected = selected;
    levelSelectedIndex = selected.LevelIndex;
    isBGM = false;
}

void GameService::ShowRewards(std::vector<Data::Model::RewardItem> items, std::function<void()> cb,
                              std::string title, std::string desc, std::string nameBtn) {
    ZebSceneManager* navigation = ZebSceneManager::Instance();
    if (navigation == nullptr) {
        // Nothing to show it on: the caller still goes on.
        if (cb) {
            cb();
        }
        return;
    }
    navigation->PopUp(ScenePath::RewardPopup,
                      std::any(RewardPopupData(std::move(items), std::move(cb), std::move(title),
                                               std::move(desc), std::move(nameBtn))));
}

void GameService::AddPopUp(const std::string& scenePath) {
    StackPopUp.push_back(scenePath);
}

void GameService::ShowPopUps() {
    StackPopUp.clear();
}
