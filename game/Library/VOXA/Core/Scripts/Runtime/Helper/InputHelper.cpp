/*
 * Tells whether a mouse, keyboard, gamepad or touch screen shows activity at the moment of the
 * call. Each probe takes the same path: RunningInput gives the input system or null, the device is
 * fetched from it, and a null at either step answers false. Nothing is remembered between calls,
 * so callers have to poll.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/InputHelper.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace VOXA::Helpers {
namespace {

// Movement and axis readings at or below this are noise, not the player.
constexpr float kActivityThreshold = 0.1f;

// Probing must not add an input system to an engine that runs without one.
const engine::InputSystem* RunningInput() {
    return engine::Engine::Exists() ? engine::Engine::Instance().GetSystem<engine::InputSystem>()
                                    : nullptr;
}

}  // namespace

bool InputHelper::MouseMoved() {
    const engine::InputSystem* input = RunningInput();
    const engine::Mouse* mouse = input ? input->mouse() : nullptr;
    if (!mouse) {
        return false;
    }
    const engine::Vector2& delta = mouse->delta();
    return delta.x > kActivityThreshold || delta.y > kActivityThreshold;
}

bool InputHelper::KeyboardPressed() {
    const engine::InputSystem* input = RunningInput();
    const engine::Keyboard* keyboard = input ? input->keyboard() : nullptr;
    return keyboard && keyboard->anyKeyPressed();
}

bool InputHelper::GamepadButtonOrAxisPressed() {
    const engine::InputSystem* input = RunningInput();
    const engine::Gamepad* gamepad = input ? input->gamepad() : nullptr;
    if (!gamepad) {
        return false;
    }
    // A button counts only in the frame it goes down, so one held longer is not reported again.
    // Count is the end of the loop, which relies on the button values running from 0 without gaps.
    for (int i = 0; i < static_cast<int>(engine::GamepadButton::Count); ++i) {
        if (gamepad->button(static_cast<engine::GamepadButton>(i)).wasPressedThisFrame) {
            return true;
        }
    }
    // Unlike a button, an axis counts in every frame it stays above the threshold.
    for (int i = 0; i < static_cast<int>(engine::GamepadAxis::Count); ++i) {
        if (gamepad->axis(static_cast<engine::GamepadAxis>(i)) > kActivityThreshold) {
            return true;
        }
    }
    return false;
}

bool InputHelper::ScreenTouched() {
    const engine::InputSystem* input = RunningInput();
    const engine::Touchscreen* screen = input ? input->touchscreen() : nullptr;
    const engine::Touch* touch = screen ? screen->primaryTouch() : nullptr;
    // A touch that has ended or been cancelled may still be present, so its phase is checked; a
    // finger in any other phase counts.
    return touch && touch->phase != engine::TouchPhase::Ended &&
           touch->phase != engine::TouchPhase::Canceled;
}

}  // namespace VOXA::Helpers
