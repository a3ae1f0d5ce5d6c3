/*
 * Runs one dialog from its button wiring to its destruction. Awake connects the buttons and finds
 * their labels, so it has to run before Show, which copies the texts and actions out of the record
 * and takes over the UI selection and the input mode. A click goes through the manager's Close to
 * this window's Close, and only then does the stored action run.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ModalWindow.h"

#include "engine/core/Instantiate.h"
#include "engine/ui/EventSystem.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ModalWindowManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Logger.h"

namespace VOXA {
namespace {

bool Blank(const std::string& text) {
    // An empty text counts as blank too, since the search finds no character outside the four
    // listed.
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

void ModalWindow::Awake() {
    if (engine::Button* confirm = confirmButton.get()) {
        // The listener holds a reference and looks the window up at click time, so a click that
        // arrives after the window is gone does nothing.
        const engine::Ref<ModalWindow> self(*this);
        confirm->onClick.AddListener([self] {
            if (ModalWindow* window = self.get()) {
                window->Confirm();
            }
        });
        _confirmText = confirm->GetComponentInChildren<engine::Text>(true);
    }
    if (engine::Button* decline = declineButton.get()) {
        const engine::Ref<ModalWindow> self(*this);
        decline->onClick.AddListener([self] {
            if (ModalWindow* window = self.get()) {
                window->Decline();
            }
        });
        _declineText = decline->GetComponentInChildren<engine::Text>(true);
    }
}

void ModalWindow::Show(ModalWindowProperties& properties) {
    if (!headerText || !contentText || !confirmButton || !declineButton) {
        Logger::LogWarning(*this,
                           "Please assign all text and button references before using the modal "
                           "window!");
        Close();
        return;
    }
    headerText->SetText(properties.header);
    contentText->SetText(properties.message);
    if (engine::Text* text = _confirmText.get()) {
        text->SetText(properties.confirmButtonText);
    }
    _onConfirm = properties.confirmAction;
    const bool declineShown = properties.declineAction && !Blank(properties.declineButtonText);
    declineButton->gameObject().SetActive(declineShown);
    if (engine::Text* text = _declineText.get()) {
        text->SetText(properties.declineButtonText);
    }
    _onDecline = properties.declineAction;
    // A hidden button must not take the selection, so a record asking for 1 is changed to 0 before
    // the selection below reads it.
    if (!declineShown) {
        properties.startSelection = 0;
    }
    if (engine::EventSystem* events = engine::EventSystem::current()) {
        // Read before the new selection is set, or Close would hand the focus back to this
        // window's own button.
        _lastSelected = events->currentSelectedGameObject();
        events->SetSelectedGameObject(properties.startSelection != 0
                                          ? &declineButton->gameObject()
                                          : &confirmButton->gameObject());
    }
    if (InputManager* input = InputManager::Instance()) {
        input->SetInputMode(InputMode::UI);
    }
}

void ModalWindow::Close() {
    // A window closes once: the manager and a button may both ask in the same frame.
    if (_closed) {
        return;
    }
    // A second pass would put the old selection and input mode back over whatever a newer window
    // had set in the meantime.
    _closed = true;
    if (engine::GameObject* last = _lastSelected.get()) {
        if (engine::EventSystem* events = engine::EventSystem::current()) {
            events->SetSelectedGameObject(last);
        }
    }
    if (InputManager* input = InputManager::Instance()) {
        input->SetInputMode(input->PreviousInputMode);
    }
    engine::Destroy(gameObject());
}

void ModalWindow::Confirm() {
    // Closing comes first so that an action may open another window: the manager has already let
    // go of this one, so the new window is not the one closed, and the mode restored here cannot
    // overwrite the mode it sets.
    if (ModalWindowManager* manager = ModalWindowManager::Instance()) {
        manager->Close();
    }
    if (_onConfirm) {
        _onConfirm();
    }
}

// Keeps the same order as Confirm, for the same reason.
void ModalWindow::Decline() {
    if (ModalWindowManager* manager = ModalWindowManager::Instance()) {
        manager->Close();
    }
    if (_onDecline) {
        _onDecline();
    }
}

void ModalWindow::RemapReferences(const engine::ObjectRemap& remap) {
    headerText = remap.Remap(headerText);
    contentText = remap.Remap(contentText);
    confirmButton = remap.Remap(confirmButton);
    declineButton = remap.Remap(declineButton);
    // The labels found in Awake and the remembered selection are object references as well, so
    // they are remapped along with the public ones.
    _confirmText = remap.Remap(_confirmText);
    _declineText = remap.Remap(_declineText);
    _lastSelected = remap.Remap(_lastSelected);
}

}  // namespace VOXA
