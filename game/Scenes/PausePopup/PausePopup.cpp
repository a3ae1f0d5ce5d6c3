/*
 * Runs the pause menu of a race. OnEnable switches the input to UI and shows the MREC; OnDisable
 * gives the input back to gameplay whichever way the popup closed. Continue and restart hide the
 * MREC, close the popup and unpause at once. OnHome first waits for an interstitial, then takes
 * the race down and leaves the unpausing to GoHomeAndUnpause; meanwhile _isLeaving keeps the
 * buttons from acting.
 */
#include "game/Scenes/PausePopup/PausePopup.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/AudioManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/PauseManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/QuenloSDK/Scripts/MediationManager.h"
#include "game/Scenes/GameScene/GameScene.h"
#include "game/Scenes/ResultPopup/PopupWidgets.h"
#include "game/Scripts/Core/GameService.h"

namespace {

// Like the helpers below, it does nothing when its manager does not exist, so the handlers can
// call them in sequence without checks.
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

void SetInputMode(VOXA::InputMode mode) {
    if (VOXA::InputManager* input = VOXA::InputManager::Instance()) {
        input->SetInputMode(mode);
    }
}

void Unpause() {
    if (VOXA::PauseManager* pause = VOXA::PauseManager::Instance()) {
        pause->Unpause();
    }
}

void CloseSelf() {
    if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
        // Asks for this popup by name and not for whichever is on top, since the call may come
        // long after the tap, from the ad's callback.
        navigation->ClosePopUp(PausePopup::kSceneName, false);
    }
}

}  // namespace

void PausePopup::OnEnable() {
    ZebController::OnEnable();
    // Reset here so that an instance shown again has working buttons after an earlier OnHome.
    _isLeaving = false;
    SetInputMode(VOXA::InputMode::UI);
    PlayUiSound("show_popup");
    ShowMrec(true);
}

// The MREC is not hidden here but in the button handlers, so a new way of closing the popup has to
// hide it itself.
void PausePopup::OnDisable() {
    ZebController::OnDisable();
    SetInputMode(VOXA::InputMode::Gameplay);
    PlayUiSound("hide_popup");
}

void PausePopup::OnContinue() {
    // While the interstitial is pending, going on would unpause a race that is about to be taken
    // down.
    if (_isLeaving) {
        return;
    }
    ShowMrec(false);
    CloseSelf();
    Unpause();
}

void PausePopup::OnRestart() {
    if (_isLeaving) {
        return;
    }
    ShowMrec(false);
    CloseSelf();
    // The pause is lifted before the restart, so the new run does not begin paused. If no race is
    // initialised, the handler ends here with the same effect as OnContinue.
    Unpause();
    if (VOXA::RaceManager* race = VOXA::RaceManager::Instance(); race && race->Initialized()) {
        race->RestartRace();
    }
}

void PausePopup::OnHome() {
    // The interstitial may take a while: the buttons are done once one of them leaves.
    if (_isLeaving) {
        return;
    }
    _isLeaving = true;
    ShowMrec(false);
    // The callback ignores its flag, so the way home goes on whatever the ad's outcome. It
    // captures nothing and can run without the popup object.
    GameService::Instance().ShowAdInter(
        [](bool) {
            CloseSelf();
            if (VOXA::RaceManager* race = VOXA::RaceManager::Instance();
                race && race->Initialized()) {
                // The race is taken down while still paused; the pause is lifted only in
                // GoHomeAndUnpause.
                race->DeInitializeRace();
            }
            if (GameScene* host = GameScene::Instance()) {
                host->ShowLoading(nullptr, GoHomeAndUnpause, false);
            } else {
                engine::Log::Warning("PausePopup: no race screen to load on; home at once");
                GoHomeAndUnpause();
            }
        },
        false);
}

// Needs no popup object, as the popup has already been told to close by the time this runs.
// Unpausing comes last, so the game does not start moving before the way home has been requested.
void PausePopup::GoHomeAndUnpause() {
    if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
        navigation->GoHome();
    }
    Unpause();
}

void PausePopup::BuildScene() {
    using engine::Color;
    engine::GameObject& canvas = PopupWidgets::SceneCanvas(kSceneName);
    engine::GameObject& card = PopupWidgets::Panel(canvas, "Card", {0.36f, 0.2f}, {0.64f, 0.8f},
                                                   Color{0.05f, 0.06f, 0.09f, 0.92f})
                                   .gameObject();
    engine::Text& title = PopupWidgets::Label(card, "Title", {0.0f, 0.8f}, {1.0f, 0.97f}, 44);
    title.SetFontStyle(engine::FontStyle::Bold);
    title.SetText("PAUSED");

    engine::GameObject& controllerObject = engine::GameObject::Create("Controller");
    controllerObject.transform().SetParent(canvas.transform().parent(), false);
    auto& popup = controllerObject.AddComponent<PausePopup>();
    const engine::Ref<PausePopup> self(popup);
    // Turns a member function into a click handler: press(&PausePopup::OnHome) gives a callable
    // that looks the popup up through the Ref at each click and does nothing if it is gone.
    const auto press = [self](void (PausePopup::*handler)()) {
        return [self, handler] {
            if (PausePopup* me = self.get()) {
                (me->*handler)();
            }
        };
    };
    PopupWidgets::CaptionButton(card, "Continue", {0.12f, 0.56f}, {0.88f, 0.74f}, "CONTINUE",
                                Color{0.2f, 0.65f, 0.3f, 1.0f}, press(&PausePopup::OnContinue));
    PopupWidgets::CaptionButton(card, "Restart", {0.12f, 0.32f}, {0.88f, 0.5f}, "RESTART",
                                Color{0.2f, 0.4f, 0.8f, 1.0f}, press(&PausePopup::OnRestart));
    PopupWidgets::CaptionButton(card, "Home", {0.12f, 0.08f}, {0.88f, 0.26f}, "HOME",
                                Color{0.3f, 0.34f, 0.42f, 1.0f}, press(&PausePopup::OnHome));
}

void PausePopup::RegisterScene() {
    engine::SceneManager::RegisterScene(kSceneName, [](engine::Scene&) { BuildScene(); });
}
