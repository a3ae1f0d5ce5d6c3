/*
 * Turns a click into one of four actions chosen by type. Start binds the click to OnClick, which
 * builds a yes/no window and hands it Confirmed as the yes action; the replay type calls Confirmed
 * directly. Confirmed does the work and asks nothing, so other code that calls it skips the
 * question.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/SharedButton.h"

#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/PauseManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RecorderManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/ReplayRecorder.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/SceneLoadManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ModalWindowManager.h"

namespace VOXA {

void SharedButton::Start() {
    engine::Button* b = button.get();
    // The flag keeps a second Start from binding the click twice. It is set only once a button is
    // found, so a Start without one leaves binding possible later.
    if (b == nullptr || _bound) {
        return;
    }
    _bound = true;
    // The listener holds a reference that is looked up at click time instead of a raw this, so a
    // click after this component is gone does nothing.
    const engine::Ref<SharedButton> self(*this);
    b->onClick.AddListener([self] {
        if (SharedButton* shared = self.get()) {
            shared->OnClick();
        }
    });
}

void SharedButton::OnClick() {
    if (type == ButtonType::WatchReplay) {
        Confirmed();
        return;
    }
    ModalWindowProperties properties;
    switch (type) {
        case ButtonType::Restart:
            properties.header = "Restart";
            properties.message = "Are you sure you want to restart?";
            break;
        case ButtonType::BackToMenu:
            properties.header = "Exit";
            properties.message = "Are you sure you want to exit?";
            break;
        // Only QuitApplication gets here, since WatchReplay has returned above.
        default:
            properties.header = "Quit";
            properties.message = "Are you sure you want to quit?";
            break;
    }
    properties.confirmButtonText = "Yes";
    properties.declineButtonText = "No";
    // Index 1 is the "No" button, so submitting straight away declines.
    properties.startSelection = 1;
    const engine::Ref<SharedButton> self(*this);
    properties.confirmAction = [self] {
        if (const SharedButton* shared = self.get()) {
            shared->Confirmed();
        }
    };
    properties.declineAction = [] {};
    // Without a window manager the click has no effect: the action is not run unasked.
    if (ModalWindowManager* modal = ModalWindowManager::Instance()) {
        modal->Show(properties, 0);
    }
}

void SharedButton::Confirmed() const {
    RaceManager* race = RaceManager::Instance();
    const bool raceSetUp = race != nullptr && race->Initialized();
    switch (type) {
        case ButtonType::Restart:
            // The pause is lifted before either kind of restart, so the new run does not start out
            // paused.
            if (PauseManager* pause = PauseManager::Instance()) {
                pause->Unpause();
            }
            if (raceSetUp) {
                race->RestartRace();
            } else {
                // With no race set up there is nothing to reset, so the whole scene is loaded
                // again.
                SceneLoadManager::ReloadScene();
            }
            break;
        case ButtonType::BackToMenu:
            SceneLoadManager::LoadMainScene();
            break;
        case ButtonType::QuitApplication:
            SceneLoadManager::QuitApplication();
            break;
        case ButtonType::WatchReplay:
            // The order of the test matters: race may be null, and its state is read only when
            // raceSetUp has shown that it is not.
            if (!raceSetUp || race->CurrentState() == RaceState::PostRace) {
                if (RecorderManager* recorders = RecorderManager::Instance()) {
                    recorders->ReplayRecorder().StartPlayback();
                }
            }
            break;
    }
}

void SharedButton::RemapReferences(const engine::ObjectRemap& remap) {
    button = remap.Remap(button);
}

}  // namespace VOXA
