/*
 * Runs the home screen: its buttons add screens or open popups, its lifecycle methods wire up
 * notifications, music and ads, and its checks decide which automatic popup is due. The rating and
 * beginner-bundle checks only queue a popup on GameService, and a ShowPopUps call after them
 * presents the queue, so that order matters. The daily-reward check adds its screen directly
 * instead. Two subscriptions last from OnEnable to OnDisable, while the daily one lasts from Awake
 * to OnDestroy. The conditions for the popups are read from the shared UserInfo.
 */
#include "game/Scenes/HomeScene/HomeScene.h"

#include <any>
#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/MusicManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/QuenloSDK/Scripts/MediationManager.h"
#include "game/QuenloSDK/Scripts/QN_Data.h"
#include "game/Scenes/GarageManager/GarageAnimController.h"
#include "game/Scenes/GarageManager/GarageCamController.h"
#include "game/Scenes/GarageManager/GarageManager.h"
#include "game/Scenes/HomeScene/DailyRewardDay.h"
#include "game/Scenes/TopScene/TopScene.h"
#include "game/Scenes/TopScene/UpBarParent.h"
#include "game/Scenes/TutorialPopup/TutorialPopupData.h"
#include "game/Scripts/Common/Constants.h"
#include "game/Scripts/Common/GlobalFunction.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Common/TimeUtils.h"
#include "game/Scripts/Common/UISounds.h"
#include "game/Scripts/Core/GameService.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/Manager/InternetWatchdog.h"
#include "game/Scripts/User/UserInfo.h"

namespace {

// The tutorial popup's shield.
constexpr float kTutorialShieldAlpha = 0.35f;

NotificationCenter::Delegator DailySubscriber(HomeScene& home) {
    // Adding and removing both build the delegator here, so the removal names the same object and
    // method as the subscription.
    return NotificationCenter::Delegator::Of(home, &HomeScene::CheckDailyReward);
}

ZebSceneManager* Navigation() {
    return ZebSceneManager::Instance();
}

void AddScreen(const char* sceneName, const char* sound) {
    UISounds::PlaySound(sound);
    // Without a scene manager the sound has still played, but no screen is added.
    if (ZebSceneManager* navigation = Navigation()) {
        navigation->AddScreen(sceneName);
    }
}

void PopUp(const char* sceneName) {
    if (ZebSceneManager* navigation = Navigation()) {
        navigation->PopUp(sceneName);
    }
}

void ShowGarageState(GarageAnimController::GarageState state) {
    NotificationCenter::Instance().Post(NT::UpdateGarageAnimState, {{"state", state}});
}

}  // namespace

// ---- Buttons ----

void HomeScene::OnDailyReward() {
    AddScreen(ScenePath::DailyRewardScene, "switch_scene");
}

void HomeScene::OnModeSelection() {
    AddScreen(ScenePath::ModeSelectionScene, "switch_scene2");
}

void HomeScene::OnShop() {
    AddScreen(ScenePath::ShopScene, "switch_scene");
}

void HomeScene::OnGarage() {
    AddScreen(ScenePath::GarageScene, "switch_scene2");
}

void HomeScene::OnNoAdsBundlePopup() {
    if (UserInfo::Instance().RemoveAds) {
        if (TopScene* top = TopScene::Instance()) {
            top->Notify("You already own this item");
        }
        return;
    }
    PopUp(ScenePath::NoAdsBundlePopup);
}

void HomeScene::OnBeginnerPopup() {
    PopUp(ScenePath::BeginnerBundlePopup);
}

// ---- Lifecycle ----

void HomeScene::Awake() {
    ZebController::Awake();
    // Hidden until CheckDailyReward finds the level high enough. OnAnimEnded also takes the hidden
    // button as its cue to run that check again.
    if (engine::GameObject* button = btnDailyReward.get()) {
        button->SetActive(false);
    }
    elapsedTime = 0.0f;
    StartPlaylist();
    NotificationCenter::Instance().Add(NT::CheckDailyReward, DailySubscriber(*this));
    // Lets OnDestroy remove the subscription only if Awake made it.
    subscribedDaily_ = true;
    StartCoroutine(DelayLoadAds());
}

engine::Routine HomeScene::DelayLoadAds() {
    co_await engine::WaitSeconds{kDelayLoadAdsSeconds};
    // The resume interstitial may show from now on.
    UserInfo::Instance().IsDataLoading = false;
    engine::Log::Info("AOA DelayLoadAds");
    if (QuenloSDK::MediationManager* ads = QuenloSDK::MediationManager::TryGetInstance()) {
        ads->InitBanner();
        ads->ShowBanner(true);
    }
}

void HomeScene::StartPlaylist() {
    if (VOXA::MusicManager* music = VOXA::MusicManager::Instance()) {
        music->UpdatePlaylist(playlist.get(), true, true, true);
    }
}

void HomeScene::Start() {
    ZebController::Start();
    if (UpBarParent* bar = upbarParent.get()) {
        bar->Init("Home");
    }
    CheckDailyReward({{"show", true}});
}

void HomeScene::OnEnable() {
    ZebController::OnEnable();
    if (QuenloSDK::MediationManager* ads = QuenloSDK::MediationManager::TryGetInstance()) {
        ads->ShowMrec(false);
    }
    elapsedTime = 0.0f;
    UserInfo& profile = UserInfo::Instance();
    // Counts activations of this screen. CheckBeginnerBundle needs at least 2, so from a count of
    // 0 the bundle waits for the second activation.
    profile.garageOpenCount += 1;
    NotificationCenter& bus = NotificationCenter::Instance();
    bus.Add(NT::OnTutorialComplete,
            NotificationCenter::Delegator::Of(*this, &HomeScene::OnTutorialComplete));
    // UpdateDelegator fits a handler that takes no data, Delegator one that takes
    // NotificationData. OnDisable has to use the same kind for each.
    bus.Add(NT::OnBuyShopProduct,
            NotificationCenter::UpdateDelegator::Of(*this, &HomeScene::OnBuyShopProduct));
    // Replay, not UI: the menus want the camera's look input for the stage's orbit.
    if (VOXA::InputManager* input = VOXA::InputManager::Instance()) {
        input->SetInputMode(VOXA::InputMode::Replay);
    }
    GarageCamController::Request(GarageCamController::CameraMode::Main);
    if (!VOXA::VOXACore::runtimeData.SelectedVehicle) {
        profile.SetCurrentBike(profile.currentBikeID);
    }
    // The id is reset before the post, so a listener that reads it during UpdateSelectedBike finds
    // the current bike and not an earlier selection.
    profile.selectedBikeID = profile.currentBikeID;
    bus.Post(NT::UpdateSelectedBike);
    GameService& flow = GameService::Instance();
    // The flag lives on the service rather than on this screen. Setting it here keeps later
    // activations from restarting the playlist until something clears it.
    if (!flow.isBGM) {
        flow.isBGM = true;
        StartPlaylist();
    }
    // This popup skips the GameService queue and goes straight to navigation, because it needs a
    // step and its own shield alpha. It opens at each activation until the RaceButton step is
    // completed.
    if (!profile.IsTutorialCompleted(TutorialStepEnum::RaceButton)) {
        if (ZebSceneManager* navigation = Navigation()) {
            navigation->PopUp(ScenePath::TutorialPopup,
                              std::any(TutorialPopupData(TutorialStepEnum::RaceButton)), nullptr,
                              nullptr, kTutorialShieldAlpha);
        }
    }
    // The check only queues, so it has to come before ShowPopUps for a rating popup that is due
    // now to be part of what is shown.
    CheckRatingPopup();
    flow.ShowPopUps();
    ShowGarageState(GarageAnimController::GarageState::Both);
    if (profile.CanForceInternet()) {
        if (InternetWatchdog* watchdog = InternetWatchdog::TryGetInstance()) {
            watchdog->CheckNow();
            if (!watchdog->IsConnectedToInternet()) {
                if (TopScene* top = TopScene::Instance()) {
                    top->ShowInternetPopup();
                }
            }
        }
    }
}

void HomeScene::OnDisable() {
    ZebController::OnDisable();
    NotificationCenter& bus = NotificationCenter::Instance();
    bus.Remove(NT::OnTutorialComplete,
               NotificationCenter::Delegator::Of(*this, &HomeScene::OnTutorialComplete));
    bus.Remove(NT::OnBuyShopProduct,
               NotificationCenter::UpdateDelegator::Of(*this, &HomeScene::OnBuyShopProduct));
}

void HomeScene::OnDestroy() {
    if (subscribedDaily_) {
        NotificationCenter::Instance().Remove(NT::CheckDailyReward, DailySubscriber(*this));
    }
}

void HomeScene::OnFocus(bool isFocus) {
    ZebController::OnFocus(isFocus);
    if (isFocus && !GarageManager::HasInstance()) {
        GarageManager::Init();
    }
}

void HomeScene::OnAnimEnded() {
    ZebController::OnAnimEnded();
    if (UpBarParent* bar = upbarParent.get()) {
        bar->Init("Home");
    }
    ShowGarageState(GarageAnimController::GarageState::Both);
    // False queues the bundle without showing it, since the ShowPopUps call below presents it
    // along with any rating popup.
    CheckBeginnerBundle(false);
    CheckRatingPopup();
    GameService::Instance().ShowPopUps();
    const engine::GameObject* button = btnDailyReward.get();
    // A CheckDailyReward notification with show set to false records the unlock but leaves the
    // button hidden. This catches up once the screen's animation has ended.
    if (button != nullptr && !button->activeInHierarchy() &&
        UserInfo::Instance().isUnlockDailyReward) {
        CheckDailyReward({{"show", true}});
    }
}

void HomeScene::Update() {
    elapsedTime += engine::Time::deltaTime();
    // Setting the timer to zero drops any overshoot, so checks are at least 60 scaled seconds
    // apart. OnEnable restarts the wait as well.
    if (elapsedTime >= kBundleCheckSeconds) {
        CheckBeginnerBundle(true);
        elapsedTime = 0.0f;
    }
}

// ---- Automatic popups ----

void HomeScene::CheckDailyReward(const NotificationData& data) {
    UserInfo& profile = UserInfo::Instance();
    const DataManager* sheets = DataManager::Instance();
    engine::GameObject* button = btnDailyReward.get();
    // Without data sheets or below the unlock level the button is hidden and nothing in the
    // profile changes.
    if (sheets == nullptr || profile.level < sheets->UnlockDailyReward()) {
        if (button != nullptr) {
            button->SetActive(false);
        }
        return;
    }
    profile.isUnlockDailyReward = true;
    // The unlock is already recorded at this point, so show set to false leaves only the button,
    // the calendar and the screen alone. A missing key counts as true.
    if (data.Has("show") && !data.GetBool("show")) {
        return;
    }
    if (button != nullptr) {
        button->SetActive(true);
    }
    if (!profile.DailyRewardInfo) {
        profile.DailyRewardInfo.emplace();
    }
    ::DailyRewardInfo& calendar = *profile.DailyRewardInfo;
    // A start time of 0 marks a calendar that has not begun. The first check to get here starts
    // it, and later ones keep that start.
    if (calendar.startEventTime == 0.0) {
        calendar.startEventTime =
            GlobalFunction::GetTimeStampFromDateTime(TimeUtils::CurrentUtcTime());
    }
    const int day = DailyRewardDay::DayIndexNow(calendar.startEventTime);
    const int claimed = static_cast<int>(calendar.received.size());
    // Days count from 0, so with 2 rewards received the screen opens from day 2 on (2 > 1), and
    // after the third it stays closed that day (2 > 2 fails). Missed days do not block it: day 5
    // with 2 received also opens. Once as many are received as the sheet has entries, it no longer
    // opens by itself.
    if (day > claimed - 1 && claimed < static_cast<int>(sheets->DailyReward.size())) {
        OnDailyReward();
    }
}

void HomeScene::CheckRatingPopup() {
    if (!QuenloSDK::QN_Data::IsRating()) {
        return;
    }
    engine::Log::Info("CheckRatingPopup");
    UserInfo& profile = UserInfo::Instance();
    if (profile.level < Constants::LevelTriggerRating ||
        !profile.IsTutorialCompleted(TutorialStepEnum::UpgradeSpeed) ||
        !profile.IsTutorialCompleted(TutorialStepEnum::NextButton)) {
        return;
    }
    // A last level of 0 means no request so far, so the interval applies only from the second one.
    // If the last came at level 5 and the interval were 3, the next would be due at level 8.
    if (profile.lastRatingLevel != 0 &&
        profile.level < profile.lastRatingLevel + Constants::IntervalTriggerRating) {
        return;
    }
    // Stored when the popup is queued, not when it is shown or answered, so with a positive
    // interval further calls at this level stop at the test above.
    profile.lastRatingLevel = profile.level;
    GameService::Instance().AddPopUp(ScenePath::RatingPopup);
}

void HomeScene::CheckBeginnerBundle(bool showPopup) {
    const UserInfo& profile = UserInfo::Instance();
    const ZebSceneManager* navigation = Navigation();
    // The null test must stay ahead of the navigation calls. The bundle is held back while another
    // screen is current, or while the rating or settings popup is open.
    if (profile.RemoveAds || !profile.firstPlay || profile.garageOpenCount < 2 ||
        navigation == nullptr || !navigation->IsCurrentScreen(ScenePath::HomeScene) ||
        navigation->IsCurrentPopup(ScenePath::RatingPopup) ||
        navigation->IsCurrentPopup(ScenePath::SettingsPopup)) {
        return;
    }
    // Compared with the clock as the second before which no bundle is offered: with 1000 stored,
    // time 999 returns and time 1000 goes on. A value of 0 sets no limit.
    const double last = profile.adInterInfo.lastShowBundlePopup;
    if (last != 0 && static_cast<double>(TimeUtils::CurrentUtcTimeInSecond()) < last) {
        return;
    }
    GameService& flow = GameService::Instance();
    flow.AddPopUp(ScenePath::BeginnerBundlePopup);
    // Update has no ShowPopUps call of its own, so it passes true to have the queue presented at
    // once.
    if (showPopup) {
        flow.ShowPopUps();
    }
}

void HomeScene::OnTutorialComplete(const NotificationData& data) {
    // Only step 0 leads on to the mode selection. A notification without a step is ignored.
    if (data.Has("step") && data.GetInt("step") == 0) {
        OnModeSelection();
    }
}

void HomeScene::OnBuyShopProduct() {
    // The home screen's bundle tiles re-check their offers here once the shop builds them.
}

void HomeScene::RemapReferences(const engine::ObjectRemap& remap) {
    ZebController::RemapReferences(remap);
    // Each engine::Ref field of this class needs its line here. The playlist is a shared pointer
    // to an asset and stays as it is.
    btnDailyReward = remap.Remap(btnDailyReward);
    upbarParent = remap.Remap(upbarParent);
    recommendObject = remap.Remap(recommendObject);
}
