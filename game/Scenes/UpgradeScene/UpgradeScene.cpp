/*
 * Keeps the upgrade screen, the garage stage and the upgrade lesson in step. Opening the screen
 * selects the player's current bike and asks for the speed camera; choosing a tab posts the stat
 * and moves the camera to it. Once the opening animation ends, an unfinished lesson is opened in
 * the tutorial popup, whose completion notification comes back to OnTutorialComplete. That method
 * and OnAnimEnded share tutorialStep_, while the sub-step reached is read from the profile.
 */
#include "game/Scenes/UpgradeScene/UpgradeScene.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scenes/TutorialPopup/TutorialPopupData.h"
#include "game/Scenes/UpgradeScene/GarageStageLink.h"
#include "game/Scripts/Common/Constants.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Common/UISounds.h"
#include "game/Scripts/Core/GameService.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/User/UserInfo.h"

namespace {

using Center = NotificationCenter;
// Matches TutorialPopup::kShieldAlpha, the dimming meant for every opener, so a change belongs in
// both places.
constexpr float kTutorialShieldAlpha = 0.35f;
constexpr int kUpgradeStep = static_cast<int>(TutorialStepEnum::UpgradeSpeed);
constexpr int kNextStep = static_cast<int>(TutorialStepEnum::NextButton);

}  // namespace

void UpgradeScene::Start() {
    ZebController::Start();
    UserInfo& profile = UserInfo::Instance();
    profile.selectedBikeID = profile.currentBikeID;
}

void UpgradeScene::OnEnable() {
    ZebController::OnEnable();
    Center::Instance().Add(NT::OnTutorialComplete,
                           Center::Delegator::Of(*this, &UpgradeScene::OnTutorialComplete));
    GarageStageLink::SetupCameraMode(UpgradeBikeType::MaxSpeed);
    UserInfo& profile = UserInfo::Instance();
    // Set before the post, so that a listener reading the profile finds the current bike and not
    // one selected earlier.
    profile.selectedBikeID = profile.currentBikeID;
    Center::Instance().Post(NT::UpdateSelectedBike);
}

void UpgradeScene::OnDisable() {
    ZebController::OnDisable();
    Center::Instance().Remove(NT::OnTutorialComplete,
                              Center::Delegator::Of(*this, &UpgradeScene::OnTutorialComplete));
    // Stops a DelayShowTutorial still waiting, which could otherwise open the popup after this
    // screen was disabled.
    StopAllCoroutines();
}

void UpgradeScene::OnFocus(bool isFocus) {
    if (isFocus && !GarageStageLink::StageExists()) {
        GarageStageLink::MakeStage();
        GarageStageLink::SetupCameraMode(UpgradeBikeType::MaxSpeed);
    }
}

void UpgradeScene::RemapReferences(const engine::ObjectRemap& remap) {
    ZebController::RemapReferences(remap);
    upbarParent = remap.Remap(upbarParent);
    recomendObject = remap.Remap(recomendObject);
    for (auto& toggle : tabToggles) {
        toggle = remap.Remap(toggle);
    }
}

void UpgradeScene::OnUpgradeType(bool on, UpgradeBikeType type, const char* name) {
    // Switching a tab off changes nothing, so the stat and the camera come from the tab that is
    // switched on.
    if (!on) {
        return;
    }
    engine::Log::Info(name);
    Center::Instance().Post(NT::OnChangeUpgradeType, NotificationData{{"type", type}});
    GarageStageLink::SetupCameraMode(type);
}

void UpgradeScene::OnUpgradeSpeed(bool on) {
    OnUpgradeType(on, UpgradeBikeType::MaxSpeed, "OnUpgradeSpeed");
}
void UpgradeScene::OnUpgradeAcceleration(bool on) {
    OnUpgradeType(on, UpgradeBikeType::Acceleration, "OnUpgradeAcceleration");
}
void UpgradeScene::OnUpgradeHandling(bool on) {
    OnUpgradeType(on, UpgradeBikeType::Handling, "OnUpgradeHandling");
}
void UpgradeScene::OnUpgradeBrake(bool on) {
    OnUpgradeType(on, UpgradeBikeType::Brake, "OnUpgradeBrake");
}

void UpgradeScene::OnModeSelection() {
    ZebSceneManager* navigation = ZebSceneManager::Instance();
    const DataManager* data = DataManager::Instance();
    // When the check fails, the popup takes the place of both the sound and the mode screen.
    // Without a DataManager the check is skipped and the way on is open.
    if (data != nullptr && !data->IsPowerRateSufficientForNextLevel(-1)) {
        if (navigation != nullptr) {
            navigation->PopUp(ScenePath::NotEnoughPRPopup);
        }
        return;
    }
    UISounds::PlaySound(Constants::SwitchScene2Sound);
    if (navigation != nullptr) {
        navigation->AddScreen(ScenePath::ModeSelectionScene);
    }
}

void UpgradeScene::OnAnimEnded() {
    ZebController::OnAnimEnded();
    if (UpBarParent* bar = upbarParent.get()) {
        bar->Init("Upgrade");
    }
    GarageStageLink::SetupCameraMode(UpgradeBikeType::MaxSpeed);
    GarageStageLink::PostOnlyBike();
    GameService::Instance().ShowPopUps();
    UserInfo& profile = UserInfo::Instance();
    if (!profile.IsTutorialCompleted(TutorialStepEnum::UpgradeSpeed)) {
        // Set before CheckTutorialPanel, which does nothing while tutorialStep_ is 0.
        tutorialStep_ = kUpgradeStep;
        CheckTutorialPanel(profile.GetTutorialData(kUpgradeStep).subStep);
        OpenTutorial(kUpgradeStep, true);
    } else if (!profile.IsTutorialCompleted(TutorialStepEnum::NextButton)) {
        tutorialStep_ = kNextStep;
        profile.GetTutorialData(kNextStep);
        OpenTutorial(kNextStep, true);
    }
}

void UpgradeScene::OpenTutorial(int step, bool withData) {
    ZebSceneManager* navigation = ZebSceneManager::Instance();
    if (navigation == nullptr) {
        return;
    }
    std::any data;
    if (withData) {
        data = TutorialPopupData(static_cast<TutorialStepEnum>(step));
    }
    navigation->PopUp(ScenePath::TutorialPopup, std::move(data), nullptr, nullptr,
                      kTutorialShieldAlpha);
}

void UpgradeScene::CheckTutorialPanel(int subStep) {
    if (tutorialStep_ == 0 || UserInfo::Instance().GetTutorialData(tutorialStep_).isCompleted) {
        return;
    }
    // Sub-steps 0, 1, 3 and 5 bring up the speed, acceleration, handling and brake stats; 2, 4 and
    // 6 leave the stat as it is, for the upgrade of the one just chosen.
    switch (subStep) {
        case 0:
            OnUpgradeSpeed(true);
            break;
        case 1:
            OnUpgradeAcceleration(true);
            break;
        case 3:
            OnUpgradeHandling(true);
            break;
        case 5:
            OnUpgradeBrake(true);
            break;
        default:
            break;
    }
}

engine::Routine UpgradeScene::DelayShowTutorial() {
    co_await engine::WaitSeconds{0.5f};
    // The popup reads the running lesson from the profile's record of step 4: its data names
    // the step, so the reopened popup shows the record's new sub-step.
    OpenTutorial(kUpgradeStep, true);
    CheckTutorialPanel(UserInfo::Instance().GetTutorialData(kUpgradeStep).subStep);
}

void UpgradeScene::OnTutorialComplete(const NotificationData& data) {
    if (!data.Has("step")) {
        return;
    }
    const int step = data.GetInt("step");
    if (step != kUpgradeStep && step != kNextStep) {
        return;
    }
    UserInfo& profile = UserInfo::Instance();
    // The popup has already advanced the record when this arrives. Finishing sub-step 2 leaves it
    // at 3 and unfinished, so the popup reopens after half a second and the handling stat is
    // chosen.
    if (tutorialStep_ == kUpgradeStep && !profile.GetTutorialData(kUpgradeStep).isCompleted) {
        StartCoroutine(DelayShowTutorial());
        if (step == kNextStep) {
            OnModeSelection();
        }
    } else if (step == kUpgradeStep) {
        // Finishing sub-step 6 marks the lesson completed, so control comes here and the
        // next-button step opens at once, unless the profile already has it completed.
        if (profile.GetTutorialData(kUpgradeStep).isCompleted &&
            !profile.IsTutorialCompleted(TutorialStepEnum::NextButton)) {
            tutorialStep_ = kNextStep;
            OpenTutorial(kNextStep, true);
        }
    } else {
        // The next-button step is done, so the tap on the overlay carries on to mode selection,
        // with the same power check.
        OnModeSelection();
    }
}
