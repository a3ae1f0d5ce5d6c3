/*
 * Compiles control paths such as "<Gamepad>/leftStick/x" into a kind and a number, and reads the
 * control's current value from a set of devices. Parse does the name matching up front, so
 * ReadDevice only switches on kind_, which also decides what control_ means. InputDeviceSet::Fill
 * gathers the device pointers and has to run before a read. Read then weighs the hardware value
 * against the one an on-screen control feeds under the same path text, and the larger magnitude
 * wins.
 */
#include "engine/input/InputControlPath.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <utility>

#include "engine/input/InputSystem.h"
#include "engine/input/OnScreenControls.h"

namespace engine {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

struct NamedButton {
    std::string_view name;
    GamepadButton button;
};
// The four dpad directions are buttons, while "dpad" alone is a vector handled in Parse. The size
// must follow the number of rows: a spare row would have an empty name and match an empty control,
// as in "<Gamepad>/".
constexpr std::array<NamedButton, 14> kGamepadButtons{{
    {"buttonSouth", GamepadButton::South},
    {"buttonEast", GamepadButton::East},
    {"buttonWest", GamepadButton::West},
    {"buttonNorth", GamepadButton::North},
    {"leftShoulder", GamepadButton::LeftShoulder},
    {"rightShoulder", GamepadButton::RightShoulder},
    {"select", GamepadButton::Select},
    {"start", GamepadButton::Start},
    {"leftStickPress", GamepadButton::LeftStickPress},
    {"rightStickPress", GamepadButton::RightStickPress},
    {"dpad/up", GamepadButton::DpadUp},
    {"dpad/down", GamepadButton::DpadDown},
    {"dpad/left", GamepadButton::DpadLeft},
    {"dpad/right", GamepadButton::DpadRight},
}};

// A press released within the same frame still counts for that frame.
bool Held(const ButtonControl& button) {
    return button.isPressed || button.wasPressedThisFrame;
}

ControlReading Scalar(float value, InputDevice* device) {
    return {Vector2{value, 0.0f}, false, std::fabs(value), device};
}
// The magnitude is the vector's length: (0.6, 0.8) gives 1.
ControlReading Vector(const Vector2& value, InputDevice* device) {
    return {value, true, std::sqrt(value.x * value.x + value.y * value.y), device};
}

}  // namespace

InputControlPath InputControlPath::Parse(std::string_view path, std::string* problem) {
    InputControlPath parsed;
    // Kept even when the path is not understood, because Read looks up on-screen controls by this
    // text whatever the kind.
    parsed.text_ = std::string(path);
    if (path.size() < 3 || path.front() != '<') {
        return parsed;  // empty, "*/{Submit}" and other usages: nothing to read
    }
    const std::size_t close = path.find('>');
    // "<Mouse>" ends at the bracket and "<Mouse>delta" lacks the slash, so both are malformed. The
    // length test has to come before path[close + 1] is read.
    if (close == std::string_view::npos || close + 1 >= path.size() || path[close + 1] != '/') {
        if (problem) {
            *problem = "malformed control path '" + parsed.text_ + "'";
        }
        return parsed;
    }
    // In "<Gamepad>/leftStick/x" the bracket closes at index 8, so the layout is the 7 characters
    // from index 1 and the control starts at index 10: "leftStick/x".
    const std::string_view layout = path.substr(1, close - 1);
    const std::string_view control = path.substr(close + 2);
    auto unknown = [&] {
        if (problem) {
            *problem =
                "unknown control '" + std::string(control) + "' of <" + std::string(layout) + ">";
        }
        // With kind None the hardware side reads as nothing, so a binding with a bad path stays
        // harmless to the rest of the map.
        parsed.kind_ = Kind::None;
        return parsed;
    };

    // Layout names must match exactly, case included. A layout that none of the branches knows
    // returns without a problem text, so bindings for such devices cause no warning.
    if (layout == "Keyboard") {
        const Key key = KeyFromName(control);
        if (key == Key::None) {
            return unknown();
        }
        parsed.kind_ = Kind::Key;
        // control_ holds the enum value of whichever kind was set, and ReadDevice casts it back by
        // kind_. Setting one without the other would read the wrong control.
        parsed.control_ = static_cast<int>(key);
    } else if (layout == "Mouse") {
        if (control == "leftButton" || control == "rightButton" || control == "middleButton") {
            parsed.kind_ = Kind::MouseButton;
            parsed.control_ = control == "leftButton"    ? static_cast<int>(MouseButton::Left)
                              : control == "rightButton" ? static_cast<int>(MouseButton::Right)
                                                         : static_cast<int>(MouseButton::Middle);
        } else if (control == "delta") {
            parsed.kind_ = Kind::MouseDelta;
        } else if (control == "scroll") {
            parsed.kind_ = Kind::MouseScroll;
        } else if (control == "position") {
            parsed.kind_ = Kind::MousePosition;
        } else {
            return unknown();
        }
    } else if (layout == "Gamepad") {
        for (const NamedButton& named : kGamepadButtons) {
            if (EqualsIgnoringCase(control, named.name)) {
                parsed.kind_ = Kind::GamepadButton;
                parsed.control_ = static_cast<int>(named.button);
                return parsed;
            }
        }
        struct Axis {
            std::string_view name;
            GamepadAxis axis;
        };
        // These are whole axes that keep their sign, unlike the one-sided stick directions further
        // down.
        for (const Axis& axis : {Axis{"leftTrigger", GamepadAxis::LeftTrigger},
                                 Axis{"rightTrigger", GamepadAxis::RightTrigger},
                                 Axis{"leftStick/x", GamepadAxis::LeftStickX},
                                 Axis{"leftStick/y", GamepadAxis::LeftStickY},
                                 Axis{"rightStick/x", GamepadAxis::RightStickX},
                                 Axis{"rightStick/y", GamepadAxis::RightStickY}}) {
            if (EqualsIgnoringCase(control, axis.name)) {
                parsed.kind_ = Kind::GamepadAxis;
                parsed.control_ = static_cast<int>(axis.axis);
                return parsed;
            }
        }
        if (control == "leftStick" || control == "rightStick") {
            parsed.kind_ = Kind::GamepadStick;
            // For a stick control_ is no enum value but the side: 0 for left, 1 for right.
            parsed.control_ = control == "leftStick" ? 0 : 1;
            return parsed;
        }
        if (control == "dpad") {
            parsed.kind_ = Kind::GamepadDpad;
            return parsed;
        }
        struct Direction {
            std::string_view name;
            GamepadAxis axis;
            int sign;
        };
        // A direction is one half of an axis. The sign turns that half positive, so
        // "leftStick/down" is the Y axis with -1.
        for (const Direction& d : {Direction{"leftStick/up", GamepadAxis::LeftStickY, 1},
                                   Direction{"leftStick/down", GamepadAxis::LeftStickY, -1},
                                   Direction{"leftStick/left", GamepadAxis::LeftStickX, -1},
                                   Direction{"leftStick/right", GamepadAxis::LeftStickX, 1},
                                   Direction{"rightStick/up", GamepadAxis::RightStickY, 1},
                                   Direction{"rightStick/down", GamepadAxis::RightStickY, -1},
                                   Direction{"rightStick/left", GamepadAxis::RightStickX, -1},
                                   Direction{"rightStick/right", GamepadAxis::RightStickX, 1}}) {
            if (EqualsIgnoringCase(control, d.name)) {
                parsed.kind_ = Kind::GamepadDirection;
                parsed.control_ = static_cast<int>(d.axis);
                parsed.sign_ = d.sign;
                return parsed;
            }
        }
        return unknown();
    } else if (layout == "Touchscreen") {
        // Both spellings give the same kind, since ReadDevice looks only at the primary touch.
        if (EqualsIgnoringCase(control, "touch*/press") || EqualsIgnoringCase(control, "press")) {
            parsed.kind_ = Kind::TouchPress;
        } else if (EqualsIgnoringCase(control, "touch*/position") ||
                   EqualsIgnoringCase(control, "position")) {
            parsed.kind_ = Kind::TouchPosition;
        } else if (EqualsIgnoringCase(control, "delta") ||
                   EqualsIgnoringCase(control, "touch*/delta")) {
            parsed.kind_ = Kind::TouchDelta;
        } else {
            return unknown();
        }
    }
    // Other layouts (<Pen>, <XRController>, <Joystick>) are devices this engine does not have.
    return parsed;
}

// Has to agree with the choice between Vector and Scalar in ReadDevice: Read stamps this answer on
// its result and uses it to interpret the on-screen value. A new two-axis kind must be added here
// too.
bool InputControlPath::isVector() const {
    switch (kind_) {
        case Kind::MouseDelta:
        case Kind::MouseScroll:
        case Kind::MousePosition:
        case Kind::GamepadStick:
        case Kind::GamepadDpad:
        case Kind::TouchPosition:
        case Kind::TouchDelta:
            return true;
        default:
            return false;
    }
}

// Takes plain pointers that the input system goes on owning, so the set has to be filled again
// after devices come or go.
void InputDeviceSet::Fill(const InputSystem& input) {
    keyboard = input.keyboard();
    mouse = input.mouse();
    touchscreen = input.touchscreen();
    onScreen = input.onScreenControls();
    gamepad = input.gamepad();
    // The same set may be filled repeatedly; without this, pads from earlier calls would stay in
    // the list beside the new ones.
    gamepads.clear();
    for (const auto& device : input.devices()) {
        // The device list is mixed, and the cast gives null for anything that is not a gamepad.
        if (auto* pad = dynamic_cast<Gamepad*>(device.get())) {
            gamepads.push_back(pad);
        }
    }
}

ControlReading InputControlPath::Read(const InputDeviceSet& devices) const {
    ControlReading reading = ReadDevice(devices);
    OnScreenControls* onScreen = devices.onScreen;
    if (onScreen != nullptr && !text_.empty()) {
        if (const Vector2* fed = onScreen->Find(text_)) {
            // A control with a single value takes only x of what the on-screen control feeds.
            const ControlReading screen =
                isVector() ? Vector(*fed, onScreen) : Scalar(fed->x, onScreen);
            // Strictly larger, so on a tie the hardware reading and its device stay. A stick
            // pushed to 0.3 loses to an on-screen stick at 1.0, and the reading then names the
            // on-screen controls as its device.
            if (screen.magnitude > reading.magnitude) {
                reading = screen;
            }
        }
    }
    // Sets the flag from the kind in every case, including the empty reading of kind None.
    reading.isVector = isVector();
    return reading;
}

// A missing device reads as zero with a null device, so callers need not check which devices are
// present.
ControlReading InputControlPath::ReadDevice(const InputDeviceSet& input) const {
    switch (kind_) {
        case Kind::None:
            return {};
        case Kind::Key: {
            Keyboard* keyboard = input.keyboard;
            const bool down = keyboard && Held(keyboard->key(static_cast<Key>(control_)));
            // The device is named even when the key is up; the magnitude of 0 is what tells that
            // nothing is pressed.
            return Scalar(down ? 1.0f : 0.0f, keyboard);
        }
        case Kind::MouseButton: {
            Mouse* mouse = input.mouse;
            const bool down = mouse && Held(mouse->button(static_cast<MouseButton>(control_)));
            return Scalar(down ? 1.0f : 0.0f, mouse);
        }
        case Kind::MouseDelta:
        case Kind::MouseScroll:
        case Kind::MousePosition: {
            Mouse* mouse = input.mouse;
            if (mouse == nullptr) {
                return Vector(Vector2{0.0f}, nullptr);
            }
            // A position also has its length as magnitude: a pointer at (300, 400) counts as 500,
            // and an on-screen value must exceed that to replace it.
            return Vector(kind_ == Kind::MouseDelta    ? mouse->delta()
                          : kind_ == Kind::MouseScroll ? mouse->scroll()
                                                       : mouse->position(),
                          mouse);
        }
        case Kind::GamepadButton:
        case Kind::GamepadAxis:
        case Kind::GamepadStick:
        case Kind::GamepadDpad:
        case Kind::GamepadDirection: {
            // The strongest of the connected gamepads (the last used one on a tie).
            ControlReading best =
                isVector() ? Vector(Vector2{0.0f}, input.gamepad) : Scalar(0.0f, input.gamepad);
            for (Gamepad* pad : input.gamepads) {
                ControlReading reading;
                if (kind_ == Kind::GamepadButton) {
                    const bool down = Held(pad->button(static_cast<GamepadButton>(control_)));
                    reading = Scalar(down ? 1.0f : 0.0f, pad);
                } else if (kind_ == Kind::GamepadAxis) {
                    reading = Scalar(pad->axis(static_cast<GamepadAxis>(control_)), pad);
                } else if (kind_ == Kind::GamepadStick) {
                    reading = Vector(control_ == 0 ? pad->leftStick() : pad->rightStick(), pad);
                } else if (kind_ == Kind::GamepadDpad) {
                    reading = Vector(pad->dpad(), pad);
                } else {
                    // With the Y axis at -0.7, "leftStick/down" gets -0.7 * -1 = 0.7, while
                    // "leftStick/up" gets -0.7, which the clamp turns into 0. Without the clamp
                    // the opposite push would count, as magnitude ignores the sign.
                    const float value =
                        pad->axis(static_cast<GamepadAxis>(control_)) * static_cast<float>(sign_);
                    reading = Scalar(std::max(value, 0.0f), pad);
                }
                // Pads at 0.2 and 0.9 give the second one's reading. Values are never added up, so
                // two pads cannot push a control past its range.
                if (reading.magnitude > best.magnitude) {
                    best = reading;
                }
            }
            return best;
        }
        case Kind::TouchPress:
        case Kind::TouchPosition:
        case Kind::TouchDelta: {
            Touchscreen* screen = input.touchscreen;
            const Touch* touch = screen ? screen->primaryTouch() : nullptr;
            // A touch that has ended or was cancelled can still be the primary one, but it no
            // longer counts as pressed.
            const bool down = touch != nullptr && touch->phase != TouchPhase::Ended &&
                              touch->phase != TouchPhase::Canceled;
            if (kind_ == Kind::TouchPress) {
                return Scalar(down ? 1.0f : 0.0f, screen);
            }
            if (touch == nullptr) {
                return Vector(Vector2{0.0f}, screen);
            }
            // Does not depend on down: in the frame a touch ends, the press already reads 0 while
            // the position still tells where the finger was.
            return Vector(kind_ == Kind::TouchPosition ? touch->position : touch->deltaPosition,
                          screen);
        }
    }
    return {};
}

}  // namespace engine
