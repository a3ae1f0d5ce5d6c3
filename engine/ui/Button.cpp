/*
 * Turns left clicks and submits into onClick, both behind the same active-and-interactable check.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) {
        return;
    }
    Press();
}

void Button::OnSubmit(BaseEventData& /*eventData*/) {
    Press();
    // Checked again because an onClick listener may have disabled the button or made it
    // non-interactable during Press().
    if (!isActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    DoStateTransition(SelectionState::Pressed, false);
    StartCoroutine(FinishPressedLook());
}

Routine Button::FinishPressedLook() {
    co_await WaitRealSeconds{colors().fadeDuration};
    EvaluateAndTransition();
}

}  // namespace engine
