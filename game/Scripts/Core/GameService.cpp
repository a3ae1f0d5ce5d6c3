/*
 * Launches races, decides whether an ad may run and opens queued popups. A launch checks the
 * connection, puts the mode's session into VOXACore::runtimeData, and InitRace then fills that
 * session from the level row and opens or restarts the race screen. An interstitial passes its
 * checks, shows the break popup, runs, and ends in one closing step that answers the caller and
 * counts it towards the bundle offer. The toast handler and the lent screens live in statics
 * outside the instance.
 */
#include "game/Scripts/Core/GameService.h"

#include <algorithm>
#include <any>
#include <memory>
#include <sstream>

#include "engine/core/Log.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/MusicManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefinition.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/QuenloSDK/Scripts/MediationManager.h"
#include "game/QuenloSDK/Scripts/QN_Data.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Core/RewardPopupData.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/Manager/InternetPopup.h"
#include "game/Scripts/Manager/InternetUtils.h"
#include "game/Scripts/User/UserInfo.h"

namespace {

// A function-local static is built on first use, so it does not depend on the initialization order
// of other files.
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

// Destroys the service, so references taken from Instance() before this dangle. The toast handler
// and the lent screens are separate statics and survive the reset.
void GameService::ResetForTests() {
    Current().reset();
}

// An empty function takes the handler away again, after which Toast only logs.
void GameService::SetToast(std::function<void(const std::string&)> toast) {
    ToastHandler() = std::move(toast);
}

void GameService::Toast(const std::string& text) {
    engine::Log::Info("Toast: " + text);
    if (ToastHandler()) {
        ToastHandler()(text);
    }
}

// The callback must not be empty: the refusals below call it directly. They do so before this
// method returns, so the caller has to be ready for an immediate answer.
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
    // Capturing by reference is enough here because answer is used only while this call runs; done
    // below copies the callback, as it may run after the call has returned.
    const auto answer = [&callback](bool outcome) {
        if (callback) {
            callback(outcome);
        }
    };
    if (UserInfo::Instance().RemoveAds) {
        // With ads removed the answer is true, the same as after a successful ad, although nothing
        // was shown.
        answer(true);
        return;
    }
    ZebSceneManager* navigation = ZebSceneManager::Instance();
    // A break popup already open means an interstitial is on its way, so a second request is
    // refused and not stacked on top.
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
    // Hidden only once all refusals are past; done brings both back, so each path from here on has
    // to end in done.
    mediation->HideMrec();
    mediation->HideBanner();
    // The caller is answered before the count goes up, so IncreaseAdInterCount judges the screen
    // that is current after the callback has done its work.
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
    // Runs from the popup's callback when there is navigation, so the mediation is looked up
    // again. If it has gone by then, done(false) still answers the caller.
    auto show = [isResume, done] {
        if (QuenloSDK::MediationManager* again = QuenloSDK::MediationManager::TryGetInstance()) {
            again->ShowInterstitials(isResume, done);
        } else {
            done(false);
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

// Counts one interstitial and offers the no-ads bundle when enough have passed. Both counters rise
// on any screen, but the offer is made only on the home, upgrade or garage screen, so one that
// falls due elsewhere waits for the next count made on one of those.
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
    // From zero, the fifth interstitial gives 5 > 4 and makes the first offer, setting
    // showBundleCount to 1. That closes this branch, and later offers come when adInterPerSession
    // reaches 15, which each offer sets back to 0.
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

// Reads a comma-separated list: "3, 7,x" gives 3 and 7 and a warning for "x", since std::stoi
// skips leading blanks and throws on text without a number. An empty string gives an empty list,
// and a number too large for int is also caught and left out.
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

// Only answers the question and opens nothing. It is true when the device is offline and the index
// is in the configured list; online, the list is not even read.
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

namespace {

GameService::Screens& LentScreens() {
    static GameService::Screens screens;
    return screens;
}

// Offline: the top overlay's no-internet popup, and no race.
bool Online() {
    if (InternetUtils::IsInternetEnabled(false)) {
        return true;
    }
    // The lent popup takes precedence; InternetPopup is used until SetScreens has supplied one.
    if (LentScreens().showInternetPopup) {
        LentScreens().showInternetPopup();
    } else {
        InternetPopup::Show();
    }
    return false;
}

// The data manager's session of the mode, or none (logged).
std::shared_ptr<VOXA::RaceSession> SessionOf(VOXA::ModeType mode) {
    const DataManager* data = DataManager::Instance();
    if (data != nullptr) {
        const auto found = data->sessions.find(mode);
        // An entry with a null session counts as missing, so callers have just one null case to
        // handle.
        if (found != data->sessions.end() && found->second) {
            return found->second;
        }
    }
    engine::Log::Error(std::string("No race session for the ") +
                       (mode == VOXA::ModeType::KnockOut ? "knock-out" : "campaign") +
                       " mode: the race is not started");
    return nullptr;
}

}  // namespace

// Replaces both functions together: one left empty in the argument is cleared, not kept from the
// previous call.
void GameService::SetScreens(Screens screens) {
    LentScreens() = std::move(screens);
}

void GameService::StartCampaign(const Data::Model::Level& selected, bool addScene) {
    if (!Online()) {
        return;
    }
    const std::shared_ptr<VOXA::RaceSession> session = SessionOf(VOXA::ModeType::Campaign);
    if (!session) {
        return;
    }
    // Must be set before InitRace, which takes its session from runtimeData and not as an
    // argument.
    VOXA::VOXACore::runtimeData.SelectedSession = session;
    VOXA::VOXACore::runtimeData.SelectedTrack = session->track;
    engine::Log::Info("StartCampaign 2");
    InitRace(selected, addScene);
}

void GameService::StartChallenge() {
    if (!Online()) {
        return;
    }
    const std::shared_ptr<VOXA::RaceSession> session = SessionOf(VOXA::ModeType::KnockOut);
    const DataManager* data = DataManager::Instance();
    const DataManager::RowPtr<Data::Model::Level> level =
        data != nullptr ? data->GetLevelChallenge() : nullptr;
    // Both are checked before anything is written, so a failed launch leaves the session and the
    // previous selection untouched.
    if (!session || !level) {
        return;
    }
    session->sessionTimeLimit = kChallengeTimeLimitSeconds;
    VOXA::VOXACore::runtimeData.SelectedSession = session;
    VOXA::VOXACore::runtimeData.SelectedTrack = session->track;
    InitRace(*level, true);
}

// Fills the selected session for one race. The session is the object the data manager holds and is
// used again by later launches, so entrants and rewards are cleared before being added. Without a
// session an error is logged and the steps after it still run.
void GameService::InitRace(const Data::Model::Level& selected, bool addScene) {
    levelSelected = selected;
    levelSelectedIndex = selected.LevelIndex;
    isBGM = false;
    VOXA::RuntimeData& runtime = VOXA::VOXACore::runtimeData;
    if (VOXA::RaceSession* session = runtime.SelectedSession.get()) {
        session->lapCount = selected.LapCount;
        session->opponentDifficulty = selected.AiDifficulty;
        session->entrants.clear();
        VOXA::RaceEntrant player;
        if (const VOXA::VehicleDefinition* vehicle = runtime.SelectedVehicle.get()) {
            player.prefab = vehicle->prefab;
        } else {
            engine::Log::Warning("InitRace: no bike selected for the player");
        }
        player.colorSelectMode = VOXA::ColorSelectionMode::Livery;
        // With no colour chosen, white stands in.
        player.color = runtime.SelectedVehicleColor.value_or(engine::Color::white);
        player.livery = runtime.SelectedVehicleLivery;
        if (const VOXA::VOXACore* core = VOXA::VOXACore::Instance()) {
            player.profile = core->GeneralSettings().playerProfile;
        }
        player.isPlayer = true;
        session->entrants.push_back(std::move(player));
        session->opponentClass = VOXA::OpponentClassOptions::All;
        // A level of one slot races the player alone.
        session->opponentCount = std::max(0, selected.Slots - 1);
        session->autoPopulateOpponents = true;
        session->raceRewards.clear();
        // The order matters, as a reward's place in the list is all that ties it to Top1 through
        // Top4.
        for (const int cash : {selected.Top1, selected.Top2, selected.Top3, selected.Top4}) {
            VOXA::RaceReward reward;
            reward.currency = cash;
            session->raceRewards.push_back(std::move(reward));
        }
    } else {
        engine::Log::Error("InitRace: no race session selected");
    }
    if (VOXA::MusicManager* music = VOXA::MusicManager::Instance()) {
        music->Stop();
    }
    UserInfo& profile = UserInfo::Instance();
    if (!profile.firstPlay) {
        profile.firstPlay = true;
    }
    if (addScene) {
        if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
            // std::any stores its own copy of the level, so the race screen does not depend on the
            // caller's row staying alive.
            navigation->AddScreen(ScenePath::GameScene, std::any(selected));
        } else {
            engine::Log::Warning("InitRace: no navigation to open the race screen on");
        }
    } else if (LentScreens().startSelectedLevel) {
        LentScreens().startSelectedLevel(selected);
    } else {
        engine::Log::Warning("InitRace: no race screen open to restart on");
    }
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
    if (StackPopUp.empty()) {
        return;
    }
    // The rating popup goes last, once, however often it was asked for.
    const auto rating =
        std::remove(StackPopUp.begin(), StackPopUp.end(), std::string(ScenePath::RatingPopup));
    if (rating != StackPopUp.end()) {
        StackPopUp.erase(rating, StackPopUp.end());
        StackPopUp.emplace_back(ScenePath::RatingPopup);
    }
    // Taken first, so that a popup asking for another while it opens queues it for next time.
    const std::vector<std::string> queued = std::move(StackPopUp);
    // A moved-from vector is valid but its contents are unspecified, so it is emptied explicitly
    // before popups can add to it.
    StackPopUp.clear();
    ZebSceneManager* navigation = ZebSceneManager::Instance();
    for (const std::string& name : queued) {
        engine::Log::Info("ShowPopUps: " + name);
        if (navigation != nullptr) {
            navigation->PopUp(name, {}, nullptr, nullptr, 0.0f);
        }
    }
}
