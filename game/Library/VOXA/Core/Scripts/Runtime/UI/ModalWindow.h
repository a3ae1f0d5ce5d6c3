#pragma once
// A confirm/decline dialog of the race interface, made from one of the UI settings' window
// templates by the modal window manager. Either button closes the window first and then runs
// its action. Closing gives the selection back to what had it and restores the input manager's
// previous mode; the window's object is destroyed.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ModalWindowProperties.h"

namespace VOXA {

class ModalWindow : public engine::Behaviour {
public:
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Button> declineButton;

    // Fills the window from the record (writing startSelection 0 back when the decline button
    // is hidden), selects the first button and sets input mode UI. Without all four references
    // it warns and closes itself.
    void Show(ModalWindowProperties& properties);
    void Close();

    void Awake() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void Confirm();
    void Decline();

    engine::Ref<engine::Text> _confirmText;
    engine::Ref<engine::Text> _declineText;
    std::function<void()> _onConfirm;
    std::function<void()> _onDecline;
    engine::Ref<engine::GameObject> _lastSelected;
    bool _closed = false;
};

}  // namespace VOXA
