#pragma once
// Raw device events as the platform layer (or a test) delivers them. Events are queued with
// the time they happened on the engine's clock and applied in order at the next frame start.
#include <cstdint>
#include <string>
#include <variant>

#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"
#include "engine/math/Vector.h"

namespace engine {

struct KeyEvent {
    Key key = Key::None;
    bool down = true;
};
struct TextEvent {
    std::string text;  // UTF-8
};
struct MouseMoveEvent {
    Vector2 position{0.0f};
};
struct MouseButtonEvent {
    MouseButton button = MouseButton::Left;
    bool down = true;
    Vector2 position{0.0f};
};
struct MouseWheelEvent {
    Vector2 delta{0.0f};
};
struct GamepadButtonEvent {
    int deviceId = 0;
    GamepadButton button = GamepadButton::South;
    bool down = true;
};
struct GamepadAxisEvent {
    int deviceId = 0;
    GamepadAxis axis = GamepadAxis::LeftStickX;
    float value = 0.0f;
};
// finger is the platform's id for the finger; the touchscreen gives it a small finger id.
struct TouchEvent {
    std::int64_t finger = 0;
    TouchPhase phase = TouchPhase::Began;  // Began, Moved, Ended or Canceled
    Vector2 position{0.0f};
    float pressure = 1.0f;
};
struct AccelerationEvent {
    Vector3 acceleration{0.0f};  // in g
};

using InputEventData =
    std::variant<KeyEvent, TextEvent, MouseMoveEvent, MouseButtonEvent, MouseWheelEvent,
                 GamepadButtonEvent, GamepadAxisEvent, TouchEvent, AccelerationEvent>;

struct InputEvent {
    InputEventData data;
    double time = 0.0;
};

}  // namespace engine
