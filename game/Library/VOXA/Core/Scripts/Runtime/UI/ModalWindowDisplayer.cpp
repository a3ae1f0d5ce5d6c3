/*
 * Passes a record set up in the scene to the window manager from a coroutine; the player's answer
 * comes back later through the two callbacks installed here.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ModalWindowDisplayer.h"

#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ModalWindowManager.h"

namespace VOXA {

void ModalWindowDisplayer::Start() {
    StartCoroutine(ShowNextFrame());
}

engine::Routine ModalWindowDisplayer::ShowNextFrame() {
    co_await engine::NextFrame{};
    const engine::Ref<ModalWindowDisplayer> self(*this);
    // Both callbacks share this body and look the component up when called, so an answer given
    // after it is gone changes nothing.
    const auto then = [self](bool confirmed) {
        ModalWindowDisplayer* displayer = self.get();
        if (displayer == nullptr) {
            return;
        }
        (confirmed ? displayer->confirmAction : displayer->declineAction).Invoke();
        // By now the window's Close has restored the previous mode and the event has run, so
        // inputModeOnClose has the last word.
        if (InputManager* input = InputManager::Instance()) {
            input->SetInputMode(displayer->inputModeOnClose);
        }
    };
    properties.confirmAction = [then] { then(true); };
    properties.declineAction = [then] { then(false); };
    if (ModalWindowManager* manager = ModalWindowManager::Instance()) {
        manager->Show(properties, modalWindowIndex);
    }
}

}  // namespace VOXA
