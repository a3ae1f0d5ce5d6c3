/*
 * Turns pointer presses into values sent through OnScreenControl, with held_ remembering an open
 * press.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/OnScreenButton.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/UI/OnScreenControl.h"

namespace VOXA {

void OnScreenButton::OnPointerDown(engine::PointerEventData&) {
    held_ = true;
    OnScreenControl::Send(controlPath, {value, 0.0f});
}

void OnScreenButton::OnPointerUp(engine::PointerEventData&) {
    held_ = false;
    OnScreenControl::Send(controlPath, {0.0f, 0.0f});
}

void OnScreenButton::OnDisable() {
    // Only a held button sends the zero, so disabling an idle one leaves its control path alone.
    if (held_) {
        held_ = false;
        OnScreenControl::Send(controlPath, {0.0f, 0.0f});
    }
}

}  // namespace VOXA
