#pragma once
// A binding's control path ("<Keyboard>/w", "<Gamepad>/leftStick/x", "<Mouse>/delta",
// "<Touchscreen>/touch*/press", ...) compiled once into what to read from the input system.
// A reading is a value (a float, or a 2D vector for sticks, deltas and positions), its
// magnitude and the device it came from. Gamepad paths read every connected gamepad and take
// the strongest; on-screen controls feed the path they stand for. Paths of devices this engine
// does not have (pen, XR controllers, joysticks, "*/{Submit}") and empty paths read nothing.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

class InputSystem;
class InputDevice;
class Keyboard;
class Mouse;
class Touchscreen;
class Gamepad;
class OnScreenControls;

// The devices one frame's action evaluation reads, looked up once per frame.
struct InputDeviceSet {
    Keyboard* keyboard = nullptr;
    Mouse* mouse = nullptr;
    Touchscreen* touchscreen = nullptr;
    OnScreenControls* onScreen = nullptr;
    std::vector<Gamepad*> gamepads;
    // The gamepad used last: the device a gamepad path reports while no pad is actuated.
    Gamepad* gamepad = nullptr;

    // Refills the set from the input system's devices (keeping the list's storage).
    void Fill(const InputSystem& input);
};

struct ControlReading {
    Vector2 value{0.0f};  // a float control reads into x
    bool isVector = false;
    float magnitude = 0.0f;
    InputDevice* device = nullptr;
};

class InputControlPath {
public:
    InputControlPath() = default;
    // Unknown controls of known devices are reported through `problem` and read nothing.
    static InputControlPath Parse(std::string_view path, std::string* problem = nullptr);

    const std::string& text() const { return text_; }
    // Whether the path names a control this engine can read.
    bool resolvable() const { return kind_ != Kind::None; }
    bool isVector() const;

    ControlReading Read(const InputDeviceSet& devices) const;

private:
    enum class Kind {
        None,
        Key,
        MouseButton,
        MouseDelta,
        MouseScroll,
        MousePosition,
        GamepadButton,
        GamepadAxis,
        GamepadStick,      // both axes of a stick
        GamepadDpad,       // the d-pad as a vector
        GamepadDirection,  // one half of a stick axis (up/down/left/right), 0..1
        TouchPress,
        TouchPosition,
        TouchDelta,
    };

    ControlReading ReadDevice(const InputDeviceSet& devices) const;

    std::string text_;
    Kind kind_ = Kind::None;
    int control_ = 0;  // key, button or axis index
    // GamepadDirection: the axis and its sign; GamepadStick: 0 left, 1 right.
    int sign_ = 1;
};

}  // namespace engine
