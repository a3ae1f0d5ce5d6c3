#pragma once
// Whether the player is using a device right now, for screens that show their controls on any
// input (the replay screen) and hide them again when left alone. Each probe reads the current
// device of its kind on the running engine and is false when there is none.
namespace VOXA::Helpers {

class InputHelper {
public:
    // The mouse moved this frame by more than 0.1 to the right or upwards on either axis.
    static bool MouseMoved();
    // Any key is held.
    static bool KeyboardPressed();
    // Any button went down this frame, or any stick or trigger axis reads more than 0.1 (a stick
    // pushed left or down reads below 0 and does not count).
    static bool GamepadButtonOrAxisPressed();
    // The primary touch is down (began, moving or resting; not lifted this frame).
    static bool ScreenTouched();
};

}  // namespace VOXA::Helpers
