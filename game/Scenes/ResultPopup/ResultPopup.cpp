/*
 * Shows the outcome of a race and leads the player back to the menus. OnEnable subscribes to the
 * needle and runs ReloadUI, which works out place, win or loss and reward; the needle's values
 * then feed UpdateReward, which keeps the bonus current. The player leaves through OnBack, after
 * an interstitial ad, or through OnAdsReward, which pays the bonus after a rewarded ad. Both end
 * in OnBackGarage, which closes the popup and runs ReturnToMenus from the loading screen. The
 * flags _isAdRequested and _isLeaving keep these two ways from running twice or together.
 */
#include "game/Scenes/ResultPopup/ResultPopup.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/AudioManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/UIHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/PauseManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceUIScreenManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAUISettings.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/QuenloSDK/Scripts/MediationManager.h"
#include "game/Scenes/GameScene/GameScene.h"
#include "game/Scenes/ResultPopup/PopupWidgets.h"
#include "game/Scripts/Analytics/AnalyticManager.h"
#include "game/Scripts/Common/Constants.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Common/NotificationData.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Core/GameService.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/Manager/InternetPopup.h"
#include "game/Scripts/Manager/InternetWatchdog.h"
#include "game/Scripts/User/UserInfo.h"

namespace {

void ShowMrec(bool show) {
    if (QuenloSDK::MediationManager* mediation = QuenloSDK::MediationManager::TryGetInstance()) {
        mediation->ShowMrec(show);
    }
}

void PlayUiSound(const std::string& key) {
    if (VOXA::AudioManager* audio = VOXA::AudioManager::Instance()) {
        audio->Play(key, VOXA::AudioGroup::UI);
    }
}

// The player's racer: the one the finish hook paid, whichever racer the camera follows.
const VOXA::Competitor* PlayerRacer() {
    // The focused entity is only the fallback, since the camera may be on another racer.
    if (const VOXA::Competitor* player = VOXA::RaceUIScreenManager::PlayerCompetitor()) {
        return player;
    }
    const VOXA::VOXAEntity* focused = VOXA::Helpers::GeneralHelper::GetFocusedEntity();
    return focused ? focused->Competitor() : nullptr;
}

}  // namespace

std::string ResultPopup::ConvertPosition(int position) {
    return std::to_string(position) + engine::OrdinalSuffix(position);
}

void ResultPopup::OnSet(const std::any& data) {
    // The pointer form of any_cast gives null for a wrong type instead of throwing. Empty data
    // means false without a warning; data of another type means false with one.
    const bool* flag = std::any_cast<bool>(&data);
    if (flag == nullptr && data.has_value()) {
        engine::Log::Warning("ResultPopup: the data is not the first-win flag; taken as false");
    }
    _isFirstWin = flag != nullptr && *flag;
}

void ResultPopup::OnEnable() {
    ZebController::OnEnable();
    const VOXA::RaceSession* session = VOXA::VOXACore::runtimeData.SelectedSession.get();
    // A missing session counts as campaign, which decides both the win rule and the menu screen
    // that follows.
    isCampaign = session == nullptr || session->modeType == VOXA::ModeType::Campaign;
    // Listening before the refresh: the needle tells its value as soon as it starts, and that
    // first value must reach this race's bonus, not the last race's.
    if (PrizeTracking* needle = prizeTracking.get()) {
        engine::Ref<ResultPopup> self(this);
        _trackingListener = needle->callback.AddListener([self](float multi) {
            if (ResultPopup* popup = self.get()) {
                popup->UpdateReward(multi);
            }
        });
    }
    ReloadUI();
    ShowMrec(true);
}

void ResultPopup::OnDisable() {
    ZebController::OnDisable();
    // An id of 0 stands for not subscribed. Removing the listener here keeps a later OnEnable from
    // adding a second one, which would run UpdateReward twice for each value.
    if (PrizeTracking* needle = prizeTracking.get(); needle && _trackingListener != 0) {
        needle->callback.RemoveListener(_trackingListener);
    }
    _trackingListener = 0;
}

// Works out the whole result anew and writes it to the widgets. The fields are set in order of
// need: place, then win, then reward, then bonus, and the needle starts last. Without a player's
// racer the place stays 0, which gives a loss, a zero time and no reward.
void ResultPopup::ReloadUI() {
    // A new result: whatever the last race's ad did is over.
    _isAdRequested = false;
    _isLeaving = false;

    const VOXA::Competitor* racer = PlayerRacer();
    _player = engine::Ref<VOXA::VOXAEntity>(racer ? racer->Entity() : nullptr);
    _place = 0;
    if (racer == nullptr) {
        engine::Log::Warning("ResultPopup: no player's racer; shown as a loss without reward");
    } else {
        // FinalPosition counts once it is above 0; until then the racer's running position stands
        // in for it.
        _place = racer->FinalPosition > 0 ? racer->FinalPosition : racer->Position;
    }
    // In a campaign each place up to Constants::PositionWin wins; in other modes only the first
    // does. Place 0, meaning no racer, is a loss in both.
    _isWin = _place >= 1 && (isCampaign ? _place <= Constants::PositionWin : _place == 1);

    const auto show = [](const engine::Ref<engine::GameObject>& object, bool on) {
        if (engine::GameObject* target = object.get()) {
            target->SetActive(on);
        }
    };
    // Both sides are set on each refresh, so a popup enabled again after a win shows nothing of it
    // after a loss.
    show(winObj, _isWin);
    show(winFlag, _isWin);
    show(confettiVFX, _isWin);
    show(positionWin, _isWin);
    show(loseObj, !_isWin);
    show(loseFlag, !_isWin);
    show(positionLose, !_isWin);

    // The ordinal goes into both place texts, and the holders switched above decide which of them
    // is seen.
    const std::string ordinal = ConvertPosition(_place);
    if (engine::Text* text = posText.get()) {
        text->SetText(ordinal);
    }
    if (engine::Text* text = posTextLose.get()) {
        text->SetText(ordinal);
    }
    if (engine::Text* text = timeText.get()) {
        const VOXA::VOXACore* core = VOXA::VOXACore::Instance();
        const VOXA::TimeFormat format =
            core ? core->UISettings().raceTimerFormat : VOXA::TimeFormat::MinSecMs;
        text->SetText(VOXA::Helpers::UIHelper::FormatTimeText(racer ? racer->TotalRaceTime : 0.0f,
                                                              format, false));
    }

    _reward = 0;
    const VOXA::RaceSession* session = VOXA::VOXACore::runtimeData.SelectedSession.get();
    if (session != nullptr && _place >= 1) {
        // The same rule as in the standings rows: places 1 to 3 have their own reward and later
        // ones share the fourth, so place 6 gives index 3. The check for place 1 or more above
        // keeps the index from going below 0.
        const std::size_t index = static_cast<std::size_t>(std::min(_place, 4) - 1);
        if (index < session->raceRewards.size()) {
            _reward = session->raceRewards[index].currency;
        } else {
            engine::Log::Warning("ResultPopup: the session has no reward for place " +
                                 std::to_string(_place) + "; 0 shown");
        }
    }
    if (engine::Text* text = rewardText.get()) {
        text->SetText(std::to_string(_reward));
    }
    // Until the needle tells its value the bonus is the plain reward.
    _rewardAd = _reward;
    _rewardAdMulti = 1.0f;
    if (engine::Text* text = bonusText.get()) {
        text->SetText(std::to_string(_rewardAd));
    }

    // The race button's rectangle reaches across the claim and standings buttons in the same
    // strip, so it is hidden while they are in use.
    show(missoutButtonGO, true);
    show(raceButtonGO, false);
    if (PrizeTracking* needle = prizeTracking.get()) {
        // Active calls back into UpdateReward before it returns, so _reward and the plain bonus
        // must be set by now. With the needle at the left end and the default scale, a reward of
        // 500 shows 1000 at once.
        needle->Active(true);
    }
}

void ResultPopup::UpdateReward(float multi) {
    // Written as a negated comparison so that a NaN, for which each comparison is false, is caught
    // along with values below 1.
    if (!(multi >= 1.0f)) {
        // An ad never pays less than the plain reward already credited.
        engine::Log::Warning("ResultPopup: multiplier " + std::to_string(multi) +
                             " is below 1; the bonus stays at the reward");
        multi = 1.0f;
    }
    // Fractions are dropped: a reward of 125 at 2.5 gives 312.5 and is shown as 312.
    const float bonus = std::floor(static_cast<float>(_reward) * multi);
    constexpr float kMost = static_cast<float>(std::numeric_limits<int>::max() / 2);
    // The limit is tested while the value is still a float, because converting one too large for
    // an int is undefined. Half of the int range, about 1.07 billion, is the most a bonus can
    // reach.
    _rewardAd = bonus >= kMost ? static_cast<int>(kMost) : static_cast<int>(bonus);
    _rewardAdMulti = multi;
    if (engine::Text* text = bonusText.get()) {
        text->SetText(std::to_string(_rewardAd));
    }
}

// Adds no cash, because the plain reward was credited at the finish; claiming only leaves the
// popup.
void ResultPopup::OnMissoutBtn() {
    PlayUiSound("claim_reward");
    OnBack();
}

void ResultPopup::OnBack() {
    if (_isLeaving) {
        return;
    }
    // Set before the ad is asked for, so a second press during the ad neither starts another one
    // nor leaves twice. It also blocks the rewarded ad from here on.
    _isLeaving = true;
    ShowMrec(false);
    engine::Ref<ResultPopup> self(this);
    GameService::Instance().ShowAdInter(
        [self](bool) {
            if (ResultPopup* popup = self.get()) {
                popup->OnBackGarage();
            }
        },
        false);
}

void ResultPopup::OnAdsReward() {
    // One ad per result: a second press while the first is on its way would pay twice.
    if (_isAdRequested || _isLeaving) {
        return;
    }
    // Raised before the request and lowered only when the ad fails, so after a success it stays up
    // until the next ReloadUI.
    _isAdRequested = true;
    engine::Ref<ResultPopup> self(this);
    GameService::Instance().ShowAdRewarded([self](bool success) {
        ResultPopup* popup = self.get();
        if (popup == nullptr) {
            return;
        }
        if (!success) {
            // The service has said why; the player may try again or take the plain reward.
            popup->_isAdRequested = false;
            return;
        }
        popup->OnRewardEarned();
    });
}

// Pays the bonus once the rewarded ad has succeeded, then starts the delayed way back. No
// interstitial follows, since this path goes to OnBackGarage without passing through OnBack.
void ResultPopup::OnRewardEarned() {
    ShowMrec(false);
    engine::Log::Info("_rewardAdMulti 1: " + std::to_string(_rewardAdMulti));
    if (PrizeTracking* needle = prizeTracking.get()) {
        // Stopping the needle freezes _rewardAd, so the amount on the button stays the amount
        // paid.
        needle->Active(false);
    }
    // The finish hook has paid the reward; the ad adds the rest, never less than nothing.
    const int extra = std::max(0, _rewardAd - _reward);
    // With a reward of 500 and the needle on 3, _rewardAd is 1500 and 1000 is added here, which
    // makes 1500 together with the part already credited.
    UserInfo::Instance().AddCash(extra);
    // The popup stays open during the wait that follows; with this flag up, the claim and ad
    // buttons do nothing in that time.
    _isLeaving = true;
    if (InternetWatchdog* watchdog = InternetWatchdog::TryGetInstance()) {
        if (!watchdog->CheckNow()) {
            // A time scale of 0 also holds the first wait of BackAfterReward, so the way back
            // starts only once game time runs again.
            engine::Time::SetTimeScale(0.0f);
            InternetPopup::Show();
        }
    }
    StartCoroutine(BackAfterReward());
}

engine::Routine ResultPopup::BackAfterReward() {
    // Scaled: stands still while the no-internet popup holds the game.
    co_await engine::WaitSeconds{1.0};
    Analytics::AnalyticManager::Instance().SendMessage("ads_reward_finish");
    // Counted in real time, so this half second passes even if the game is paused in the meantime.
    co_await engine::WaitRealSeconds{0.5};
    OnBackGarage();
}

void ResultPopup::OnFullResult() {
    PlayUiSound("switch_scene2");
    if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
        navigation->PopUp(ScenePath::FullResultPopup);
    }
}

void ResultPopup::OnBackGarage() {
    ShowMrec(false);
    // Both flags are copied before Close, and the callback captures the copies instead of the
    // popup, so it can run after the popup has gone.
    const bool campaign = isCampaign;
    const bool firstWin = _isFirstWin;
    if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
        navigation->Close(true);
    }
    auto back = [campaign, firstWin] { ReturnToMenus(campaign, firstWin); };
    if (GameScene* race = GameScene::Instance()) {
        // The callback is moved only in this branch, which leaves it whole for the direct call in
        // the other one.
        race->ShowLoading(nullptr, std::move(back), false);
    } else {
        engine::Log::Warning("ResultPopup: no race screen to load on; back to the menus at once");
        back();
    }
}

// Static, because it runs after the popup has been closed: all it needs comes from its two
// arguments and the shared managers. The menus are set up first, then come the unlocks and the
// season reward, and the race is taken down at the end.
void ResultPopup::ReturnToMenus(bool isCampaign, bool isFirstWin) {
    ShowMrec(false);
    UserInfo& user = UserInfo::Instance();
    const DataManager* data = DataManager::Instance();
    // Without a data manager the -1 only reaches the log, since the check below asks for the
    // manager too.
    const int unlockChallenge = data ? data->UnlockChallenge() : -1;
    engine::Log::Info("level: " + std::to_string(user.level) +
                      " unlockShowChallenge: " + (user.unlockShowChallenge ? "true" : "false") +
                      " UnlockChallenge: " + std::to_string(unlockChallenge));
    // The level after the finish hook's advance.
    if (data != nullptr && user.level == unlockChallenge && !user.unlockShowChallenge) {
        // The challenge intro comes only at exactly the unlock level, and raising the flag first
        // keeps it from being queued again on a later return at that level.
        user.unlockShowChallenge = true;
        engine::Log::Info("Show Challenge Popup");
        GameService::Instance().AddPopUp(ScenePath::IntroChallengePopup);
    }

    ZebSceneManager* navigation = ZebSceneManager::Instance();
    if (navigation != nullptr) {
        navigation->GoHome();
        // Added after GoHome so that it lies over the home screen. A campaign race leads to the
        // upgrade screen, the other modes to the mode selection.
        navigation->AddScreen(isCampaign ? ScenePath::UpgradeScene : ScenePath::ModeSelectionScene);
    }

    // Unlike the challenge check this one takes later levels as well, so a player already past the
    // unlock level still gets it. The flag limits the notification to one time.
    if (data != nullptr && !user.isUnlockDailyReward && user.level >= data->UnlockDailyReward()) {
        user.isUnlockDailyReward = true;
        NotificationData payload;
        payload.Set("show", NotificationValue(true));
        NotificationCenter::Instance().Post(NT::CheckDailyReward, payload);
    }

    const std::optional<Data::Model::Level>& raced = GameService::Instance().levelSelected;
    // The level is tested for presence before it is read. A RewardSeason of 0 means there is
    // nothing to give, and a repeated win brings no second item.
    if (raced && raced->RewardSeason > 0 && isFirstWin) {
        Data::Model::RewardItem item;
        // The season reward's number is itself the item id.
        item.ItemId = raced->RewardSeason;
        item.Quantity = 1;
        // The item is credited before the popup presents it, so owning it does not depend on how
        // that popup is closed.
        user.AddRewardItem(item);
        // Closing the reward popup leads on to track selection. Its button reads "TO NEW SEASON"
        // up to and including level 20 and "CONTINUE" from level 21.
        GameService::Instance().ShowRewards(
            {item},
            [] {
                if (ZebSceneManager* open = ZebSceneManager::Instance()) {
                    open->AddScreen(ScenePath::TrackSelectionScene);
                }
            },
            "SEASON COMPLETED !", "You have unlocked a reward for completing the season",
            user.level <= 20 ? "TO NEW SEASON" : "CONTINUE");
    }

    // Only a race that has been initialized is taken down, so coming back without one skips this
    // step.
    if (VOXA::RaceManager* race = VOXA::RaceManager::Instance(); race && race->Initialized()) {
        race->DeInitializeRace();
    }
    // Done on each return, with or without a race, so the menus do not inherit a pause from the
    // track.
    if (VOXA::PauseManager* pause = VOXA::PauseManager::Instance()) {
        pause->Unpause();
    }
}

// Runs the base class first, then passes each widget reference, the needle and the player's entity
// through the remap. The loops work on addresses of the fields, so a new reference field must be
// added to the matching list.
void ResultPopup::RemapReferences(const engine::ObjectRemap& remap) {
    ZebController::RemapReferences(remap);
    for (engine::Ref<engine::GameObject>* object :
         {&winObj, &loseObj, &winFlag, &loseFlag, &confettiVFX, &positionWin, &positionLose,
          &missoutButtonGO, &raceButtonGO}) {
        *object = remap.Remap(*object);
    }
    for (engine::Ref<engine::Text>* text :
         {&posText, &posTextLose, &timeText, &rewardText, &bonusText}) {
        *text = remap.Remap(*text);
    }
    prizeTracking = remap.Remap(prizeTracking);
    _player = remap.Remap(_player);
}

// Builds the card and its widgets and stores in the popup those that ReloadUI and UpdateReward
// write to later. Widgets that never change, such as the captions, are not kept.
void ResultPopup::BuildScene() {
    using engine::Color;
    using PopupWidgets::CaptionButton;
    using PopupWidgets::Label;
    using PopupWidgets::Panel;
    engine::GameObject& canvas = PopupWidgets::SceneCanvas(kSceneName);
    engine::GameObject& card =
        Panel(canvas, "Card", {0.3f, 0.1f}, {0.7f, 0.9f}, Color{0.05f, 0.06f, 0.09f, 0.9f})
            .gameObject();

    engine::GameObject& controllerObject = engine::GameObject::Create("Controller");
    controllerObject.transform().SetParent(&canvas.transform().parent()->gameObject().transform(),
                                           false);
    // Off until all references are set: OnEnable subscribes to prizeTracking and fills the texts,
    // and it would skip those still empty.
    controllerObject.SetActive(false);
    auto& popup = controllerObject.AddComponent<ResultPopup>();
    // The button handlers hold this reference and test it on each press, so they do nothing once
    // the popup is gone.
    const engine::Ref<ResultPopup> self(popup);

    // Win and loss layouts: a banner and the place each.
    const auto banner = [&](const std::string& name, const std::string& caption,
                            const Color& color) -> engine::GameObject& {
        // Both banners cover the same top 16% of the card; ReloadUI shows one of them at a time.
        engine::Image& image = Panel(card, name, {0.0f, 0.84f}, {1.0f, 1.0f}, color);
        engine::Text& text = Label(image.gameObject(), "Text", {0.0f, 0.0f}, {1.0f, 1.0f}, 44);
        text.SetFontStyle(engine::FontStyle::Bold);
        text.SetText(caption);
        return image.gameObject();
    };
    popup.winObj = banner("Win", "YOU WIN!", Color{0.95f, 0.7f, 0.15f, 1.0f});
    popup.loseObj = banner("Lose", "YOU LOSE", Color{0.45f, 0.5f, 0.58f, 1.0f});
    popup.winFlag =
        Panel(card, "WinFlag", {0.02f, 0.86f}, {0.1f, 0.98f}, Color{1.0f, 1.0f, 1.0f, 1.0f})
            .gameObject();
    popup.loseFlag =
        Panel(card, "LoseFlag", {0.02f, 0.86f}, {0.1f, 0.98f}, Color{0.2f, 0.2f, 0.2f, 1.0f})
            .gameObject();
    popup.confettiVFX =
        PopupWidgets::Child(card, "Confetti", {0.0f, 0.0f}, {1.0f, 1.0f}).gameObject();
    const auto place = [&](const std::string& name, const Color& color,
                           engine::Ref<engine::Text>& text) -> engine::GameObject& {
        engine::GameObject& holder =
            PopupWidgets::Child(card, name, {0.0f, 0.66f}, {1.0f, 0.84f}).gameObject();
        engine::Text& label = Label(holder, "Place", {0.0f, 0.0f}, {1.0f, 1.0f}, 64);
        label.SetFontStyle(engine::FontStyle::Bold);
        label.SetColor(color);
        // Hands the label back through the reference parameter, while the holder is returned so
        // that it can be switched on and off as a whole.
        text = label;
        return holder;
    };
    popup.positionWin = place("PositionWin", Color{1.0f, 0.84f, 0.3f, 1.0f}, popup.posText);
    popup.positionLose = place("PositionLose", Color{0.8f, 0.82f, 0.86f, 1.0f}, popup.posTextLose);

    Label(card, "TimeCaption", {0.08f, 0.56f}, {0.5f, 0.65f}, 28, engine::TextAnchor::MiddleLeft)
        .SetText("TIME");
    popup.timeText =
        Label(card, "Time", {0.5f, 0.56f}, {0.92f, 0.65f}, 28, engine::TextAnchor::MiddleRight);
    Label(card, "RewardCaption", {0.08f, 0.47f}, {0.5f, 0.56f}, 28, engine::TextAnchor::MiddleLeft)
        .SetText("REWARD");
    popup.rewardText =
        Label(card, "Reward", {0.5f, 0.47f}, {0.92f, 0.56f}, 28, engine::TextAnchor::MiddleRight);

    // The multiplier scale and its needle.
    engine::GameObject& scale =
        Panel(card, "Scale", {0.1f, 0.3f}, {0.9f, 0.45f}, Color{0.12f, 0.14f, 0.2f, 1.0f})
            .gameObject();
    // A point without size at the middle of the scale's lower edge; it is the object that turns,
    // and it carries the needle with it.
    engine::GameObject& pivot =
        PopupWidgets::Child(scale, "NeedlePivot", {0.5f, 0.0f}, {0.5f, 0.0f}).gameObject();
    engine::Image& needle =
        Panel(pivot, "Needle", {0.5f, 0.0f}, {0.5f, 0.0f}, Color{1.0f, 0.3f, 0.2f, 1.0f});
    needle.rectTransform().SetSizeDelta({6.0f, 90.0f});
    // With its pivot at the lower edge the needle rises 90 units from the turning point, so it
    // swings about its foot and not its middle.
    needle.rectTransform().SetPivot({0.5f, 0.0f});
    auto& tracking = scale.AddComponent<PrizeTracking>();
    // PrizeTracking sits on the scale, so without this reference it would rotate the whole scale
    // instead of the needle.
    tracking.needle = pivot.transform();
    popup.prizeTracking = tracking;
    {
        std::string marks;
        // The marks are made from the tracker's own segments, so changing the default scale
        // changes the text with it. The first mark goes without the leading spaces.
        for (const float segment : tracking.segments) {
            marks += (marks.empty() ? "x" : "   x") + engine::FormatNumber(segment, 0);
        }
        Label(scale, "Marks", {0.0f, 0.6f}, {1.0f, 1.0f}, 22).SetText(marks);
    }

    engine::GameObject& ad = CaptionButton(card, "AdsReward", {0.1f, 0.16f}, {0.9f, 0.28f}, "",
                                           Color{0.2f, 0.65f, 0.3f, 1.0f},
                                           [self] {
                                               if (ResultPopup* me = self.get()) {
                                                   me->OnAdsReward();
                                               }
                                           })
                                 .gameObject();
    // This label lies over the ad button and is rewritten by UpdateReward each time the needle
    // enters another segment.
    popup.bonusText = Label(ad, "Bonus", {0.0f, 0.0f}, {1.0f, 1.0f}, 30);
    popup.bonusText->SetFontStyle(engine::FontStyle::Bold);
    popup.missoutButtonGO = CaptionButton(card, "Missout", {0.1f, 0.03f}, {0.48f, 0.14f}, "CLAIM",
                                          Color{0.3f, 0.34f, 0.42f, 1.0f},
                                          [self] {
                                              if (ResultPopup* me = self.get()) {
                                                  me->OnMissoutBtn();
                                              }
                                          })
                                .gameObject();
    CaptionButton(card, "FullResult", {0.52f, 0.03f}, {0.9f, 0.14f}, "STANDINGS",
                  Color{0.3f, 0.34f, 0.42f, 1.0f}, [self] {
                      if (ResultPopup* me = self.get()) {
                          me->OnFullResult();
                      }
                  });
    popup.raceButtonGO = CaptionButton(card, "RaceMore", {0.3f, 0.03f}, {0.7f, 0.14f}, "RACE",
                                       Color{0.2f, 0.4f, 0.8f, 1.0f}, [] {})
                             .gameObject();
    // Switching the controller on lets OnEnable run, now that the widgets and the needle are in
    // place.
    controllerObject.SetActive(true);
}

void ResultPopup::RegisterScene() {
    engine::SceneManager::RegisterScene(kSceneName, [](engine::Scene&) { BuildScene(); });
}
