/*
 * Each handler passes its event to the engine button, updates its flag and then raises its action,
 * so a listener that reads Pressed or PointerEnter already sees the new state.
 */
#include "game/Library/Torvel/Scripts/UI/ButtonCustom.h"

namespace Mek {

void ButtonCustom::OnPointerEnter(engine::PointerEventData& eventData) {
    engine::Button::OnPointerEnter(eventData);
    pointerEnter_ = true;
    OnPointerEnterAction.Invoke();
}

void ButtonCustom::OnPointerExit(engine::PointerEventData& eventData) {
    engine::Button::OnPointerExit(eventData);
    pointerEnter_ = false;
    OnPointerExitAction.Invoke();
}

void ButtonCustom::OnPointerDown(engine::PointerEventData& eventData) {
    engine::Button::OnPointerDown(eventData);
    pressed_ = true;
    OnPointerDownAction.Invoke();
}

void ButtonCustom::OnPointerUp(engine::PointerEventData& eventData) {
    engine::Button::OnPointerUp(eventData);
    pressed_ = false;
    OnPointerUpAction.Invoke();
}

void ButtonCustom::OnDisable() {
    engine::Button::OnDisable();
    // The flags stop a second report: a button let go before it is disabled raises no release
    // here.
    if (pressed_) {
        pressed_ = false;
        OnPointerUpAction.Invoke();
    }
    if (pointerEnter_) {
        pointerEnter_ = false;
        OnPointerExitAction.Invoke();
    }
}

}  // namespace Mek
