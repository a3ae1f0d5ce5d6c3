/*
 * Runs one opening of the tutorial overlay from its data to its completion. OnEnable resets the
 * opening's state, OnSet picks the step, and ShowTutorial displays it, sets the time scale and
 * sends the start metric. A tap or the ads-break notification then leads to CompleteTutorial,
 * which closes the popup, advances the profile's record and posts the result. OnEnable has to come
 * before OnSet, because it clears the _hasStep flag that OnSet raises. The time scale and input
 * mode are shared with the rest of the game, so OnDisable gives them back when a freeze is still
 * held.
 */
#include "game/Scenes/TutorialPopup/TutorialPopup.h"

#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Tween.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scenes/TutorialPopup/TutorialCollider.h"
#include "game/Scenes/TutorialPopup/TutorialMetrics.h"
#include "game/Scripts/Analytics/AnalyticManager.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/User/UserInfo.h"

namespace {

using Center = NotificationCenter;

void SetInputMode(VOXA::InputMode mode) {
    if (VOXA::InputManager* input = VOXA::InputManager::Instance()) {
        input->SetInputMode(mode);
    }
}

void SendMetric(const std::string& name) {
    if (!name.empty()) {
        Analytics::AnalyticManager::Instance().SendMessage(name);
    }
}

VOXA::MobileControlType ControlType() {
    const VOXA::VOXACore* core = VOXA::VOXACore::Instance();
    return core != nullptr ? core->InputSettings().mobileControlType
                           : VOXA::MobileControlType::Touch;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* found = object.get()) {
        found->SetActive(active);
    }
}

// The overlay appears a moment after the popup, on real time so that it also shows over a
// frozen race (the tweens' own clock is scaled time).
void FadeIn(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* found = object.get();
    engine::CanvasGroup* group = found ? found->GetComponent<engine::CanvasGroup>() : nullptr;
    if (group == nullptr) {
        return;
    }
    // A fade still waiting or running from an earlier opening is dropped first, or it would go on
    // changing the same alpha.
    engine::Tween::KillTweensOf(*group);
    // From transparent at every opening, the popup's scene being kept between them.
    group->SetAlpha(0.0f);
    engine::Tween::Fade(*group, 1.0f, TutorialPopup::kFadeSeconds)
        .SetDelay(TutorialPopup::kFadeDelaySeconds)
        .SetUpdate(true);
}

}  // namespace

bool TutorialPopup::FreezesGame(int step) {
    const auto value = static_cast<TutorialStepEnum>(step);
    return value == TutorialStepEnum::AccelerateButton || value == TutorialStepEnum::BrakeButton ||
           value == TutorialStepEnum::ChallengeIntro;
}

// Returns a pointer into the profile, not a copy, so what CompleteTutorial writes through it
// changes the player's record.
TutorialData* TutorialPopup::CurrentTutorialData() const {
    if (!currentTutorialData) {
        return nullptr;
    }
    return &UserInfo::Instance().GetTutorialData(*currentTutorialData);
}

void TutorialPopup::Awake() {
    ZebController::Awake();
    if (UIButton* tap = tapArea.get()) {
        tap->onClick.AddListener([this] { OnClose(); });
    }
}

void TutorialPopup::OnEnable() {
    ZebController::OnEnable();
    engine::Log::Info("TutorialPopup - OnEnable");
    _interval = 0.0f;
    // currentTutorialData is left as it was, which lets OnSet show an unfinished step again when
    // no data comes.
    _hasStep = false;
    SetInputMode(VOXA::InputMode::Tutorial);
    Center& bus = Center::Instance();
    bus.Add(NT::OnShowAdsBreakPopup,
            Center::UpdateDelegator::Of(*this, &TutorialPopup::OnAdsBreakEnded));
    bus.Add(NT::OnInternetCheckTS,
            Center::UpdateDelegator::Of(*this, &TutorialPopup::OnInternetBack));
}

void TutorialPopup::OnDisable() {
    ZebController::OnDisable();
    Center& bus = Center::Instance();
    bus.Remove(NT::OnShowAdsBreakPopup,
               Center::UpdateDelegator::Of(*this, &TutorialPopup::OnAdsBreakEnded));
    bus.Remove(NT::OnInternetCheckTS,
               Center::UpdateDelegator::Of(*this, &TutorialPopup::OnInternetBack));
    // Closed by someone else (all popups closed on the way home, say) while it held the race
    // frozen: the game must not stay stopped behind a popup that is gone.
    if (_froze) {
        _froze = false;
        engine::Time::SetTimeScale(1.0f);
        SetInputMode(VOXA::InputMode::Gameplay);
    }
}

void TutorialPopup::Update() {
    // Counts unscaled time, since a frozen race has a time scale of 0 and scaled time would not
    // reach the guard. Counting ends once the guard is passed.
    if (_interval < kTapGuardSeconds) {
        _interval += engine::Time::unscaledDeltaTime();
    }
}

void TutorialPopup::OnSet(const std::any& data) {
    ZebController::OnSet(data);
    // The pointer form of any_cast gives null for empty data or another type instead of throwing,
    // so such openings go on to the fallback below.
    if (const auto* given = std::any_cast<TutorialPopupData>(&data)) {
        _data = *given;
        currentTutorialData = static_cast<int>(given->step);
        engine::Log::Info("TutorialPopup - OnSet");
        _hasStep = true;
        ShowTutorial(*CurrentTutorialData());
        return;
    }
    const TutorialData* previous = CurrentTutorialData();
    if (previous != nullptr && !previous->isCompleted) {
        engine::Log::Warning("TutorialPopup - opened without a step: showing step " +
                             std::to_string(previous->step) + " again");
        _hasStep = true;
        ShowTutorial(*previous);
        return;
    }
    // _hasStep stays false on this path, so a tap closes the popup without a metric, a profile
    // change or a notification.
    engine::Log::Warning("TutorialPopup - opened without a step: nothing to show");
    for (const TutorialPrefab& entry : tutorials) {
        SetActive(entry.stepGO, false);
    }
}

void TutorialPopup::ShowTutorial(const TutorialData& record) {
    const int step = record.step;
    if (static_cast<TutorialStepEnum>(step) == TutorialStepEnum::BrakeButton) {
        const VOXA::MobileControlType type = ControlType();
        SetActive(brakeArrow, type == VOXA::MobileControlType::Touch);
        SetActive(brakeTilt, type == VOXA::MobileControlType::Tilt);
    }
    // Every entry is switched on or off, which also hides the overlay left from the last opening.
    // With step 4 and sub-step 2, tutorials[4] and its subStepGOs[2] are active and the rest are
    // off.
    for (std::size_t i = 0; i < tutorials.size(); ++i) {
        const TutorialPrefab& entry = tutorials[i];
        const bool shown = static_cast<int>(i) == step;
        SetActive(entry.stepGO, shown);
        if (!entry.hasSubStep) {
            if (shown) {
                FadeIn(entry.stepGO);
            }
            continue;
        }
        for (std::size_t j = 0; j < entry.subStepGOs.size(); ++j) {
            const bool subShown = shown && static_cast<int>(j) == record.subStep;
            SetActive(entry.subStepGOs[j], subShown);
            if (shown) {
                FadeIn(entry.subStepGOs[j]);
            }
        }
    }
    if (FreezesGame(step)) {
        engine::Time::SetTimeScale(0.0f);
        _froze = true;
    } else {
        engine::Time::SetTimeScale(1.0f);
    }
    SendMetric(TutorialMetrics::StartName(step, record.subStep));
}

void TutorialPopup::OnClose() {
    // A tap 0.8 s after the popup opened is dropped, one at 1.2 s goes on to complete the step.
    if (_interval < kTapGuardSeconds) {
        return;
    }
    engine::Time::SetTimeScale(1.0f);
    CompleteTutorial();
}

void TutorialPopup::CompleteTutorial() {
    TutorialData* record = _hasStep ? CurrentTutorialData() : nullptr;
    // One completion per opening: a second tap during the close motion changes nothing.
    _hasStep = false;
    // Sent before the sub-step advances, so the finish carries the same stem as the start that
    // ShowTutorial sent.
    if (record != nullptr) {
        SendMetric(TutorialMetrics::FinishName(record->step, record->subStep));
    }
    SetInputMode(VOXA::InputMode::Gameplay);
    if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
        navigation->Close();
    }
    if (record == nullptr) {
        return;
    }
    const int step = record->step;
    if (FreezesGame(step)) {
        engine::Time::SetTimeScale(1.0f);
    }
    _froze = false;
    // Kept aside because the record is about to move on, while the notification must name the
    // sub-step just done.
    const int doneSubStep = record->subStep;
    const bool inList = step >= 0 && step < static_cast<int>(tutorials.size());
    const TutorialPrefab* entry = inList ? &tutorials[static_cast<std::size_t>(step)] : nullptr;
    // With seven sub-steps the last index is 6: a record at 5 moves to 6 and stays unfinished, a
    // record at 6 goes back to 0 and is marked completed. A step without sub-steps, or outside the
    // list, is completed at once.
    if (entry != nullptr && entry->hasSubStep &&
        record->subStep < static_cast<int>(entry->subStepGOs.size()) - 1) {
        record->subStep += 1;
    } else {
        if (entry != nullptr && entry->hasSubStep) {
            record->subStep = 0;
        }
        record->isCompleted = true;
    }
    NotificationData payload;
    payload.Set("step", step);
    payload.Set("subStep", doneSubStep);
    // Posted last, since listeners such as UpgradeScene::OnTutorialComplete read isCompleted and
    // the sub-step from the profile to choose what comes next.
    Center::Instance().Post(NT::OnTutorialComplete, payload);
}

void TutorialPopup::OnAdsBreakEnded() {
    engine::Time::SetTimeScale(1.0f);
    CompleteTutorial();
}

void TutorialPopup::OnInternetBack() {
    const TutorialData* record = CurrentTutorialData();
    // For a step that freezes the game the time scale is left alone, so the race doesn't start
    // moving behind the lesson.
    if (record != nullptr && FreezesGame(record->step)) {
        return;
    }
    engine::Time::SetTimeScale(1.0f);
}

// Covers each object reference the popup holds, down to the sub-step objects; a new reference
// member needs a line here too.
void TutorialPopup::RemapReferences(const engine::ObjectRemap& remap) {
    ZebController::RemapReferences(remap);
    for (TutorialPrefab& entry : tutorials) {
        entry.stepGO = remap.Remap(entry.stepGO);
        for (auto& subStep : entry.subStepGOs) {
            subStep = remap.Remap(subStep);
        }
    }
    brakeArrow = remap.Remap(brakeArrow);
    brakeTilt = remap.Remap(brakeTilt);
    tapArea = remap.Remap(tapArea);
}

void TutorialPopup::RegisterScene() {
    // The brake lesson's trigger comes with the popup it opens.
    TutorialCollider::RegisterTemplate();
    engine::SceneManager::RegisterScene(kSceneName, [](engine::Scene&) { BuildScene(); });
}
