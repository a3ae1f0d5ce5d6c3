/*
 * Resolves a binding name to live device state. Find looks the name up in one shared table, which
 * is built from the defaults on first use, and GetAxis, GetButton and GetButtonDown then poll the
 * keys and gamepad buttons listed there. Nothing is cached between calls, so a change to the table
 * takes effect on the next query. The remaining queries bypass the table and ask the engine
 * directly.
 */
#include "game/Library/Torvel/Scripts/Input/InputHelper.h"

#include <algorithm>
#include <limits>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "game/Library/Torvel/Scripts/Utils/Settings.h"

namespace Mek {

using engine::GamepadButton;
using engine::Key;

// The touch last picked by GetNearestTouchPosition. It keeps its earlier value on desktop and
// whenever there are no touches, so it does not tell whether a finger is down now.
engine::Touch InputHelper::Touch{};

namespace {

// The keys of this table equal the default values of the name fields in CarControllerInput. A name
// changed on one side alone is no longer found, and then reads 0 or false.
std::map<std::string, NamedBinding, std::less<>> DefaultBindings() {
    std::map<std::string, NamedBinding, std::less<>> table;
    // The braces fill NamedBinding by position: axis, positive keys, negative keys, positive
    // buttons, negative buttons. Reordering the struct's fields would shift every row.
    table["Steer"] = {"Horizontal", {}, {}, {}, {}};
    table["Acceleration"] = {"", {Key::W, Key::UpArrow}, {}, {}, {}};
    table["BrakeReverse"] = {"", {Key::S, Key::DownArrow}, {}, {}, {}};
    // Numpad8 pushes towards +1 and Numpad2 towards -1, so holding both gives 0.
    table["Pitch"] = {"", {Key::Numpad8}, {Key::Numpad2}, {}, {}};
    table["NextGear"] = {"", {Key::LeftShift}, {}, {GamepadButton::RightShoulder}, {}};
    table["PrevGear"] = {"", {Key::RightShift}, {}, {GamepadButton::LeftShoulder}, {}};
    table["SwitchLights"] = {"", {Key::L}, {}, {}, {}};
    table["SwitchLeftTurnLights"] = {"", {Key::Q}, {}, {}, {}};
    table["SwitchRightTurnLights"] = {"", {Key::E}, {}, {}, {}};
    table["SwitchAlarm"] = {"", {Key::X}, {}, {}, {}};
    table["ConnectTrailer"] = {"", {Key::T}, {}, {}, {}};
    table["ResetCar"] = {"", {Key::R}, {}, {GamepadButton::Select}, {}};
    table["RestoreCar"] = {"", {Key::F2}, {}, {}, {}};
    table["ChangeView"] = {"", {Key::C}, {}, {GamepadButton::North}, {}};
    table["HandBrake"] = {"", {Key::Space}, {}, {GamepadButton::West}, {}};
    table["Boost"] = {"", {Key::LeftAlt}, {}, {GamepadButton::South}, {}};
    table["EnterExit"] = {"", {Key::F}, {}, {GamepadButton::East}, {}};
    // The pad's two directions form one axis: right alone reads 1, left alone -1. GetButton would
    // see only the right one, as it ignores the negative lists.
    table["DpadX"] = {"", {}, {}, {GamepadButton::DpadRight}, {GamepadButton::DpadLeft}};
    table["DpadY"] = {"", {}, {}, {GamepadButton::DpadUp}, {GamepadButton::DpadDown}};
    table["Mouse X"] = {"Mouse X", {}, {}, {}, {}};
    table["Mouse Y"] = {"Mouse Y", {}, {}, {}, {}};
    return table;
}

// The table's std::less<> comparator lets a string_view be looked up without building a
// std::string. The returned pointer aims into the table, so it must not be kept across
// ResetBindings or an erase.
const NamedBinding* Find(std::string_view name) {
    const auto& table = InputHelper::Bindings();
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

// With `down` set it reports only the frame of the press, otherwise the held state. Without a
// gamepad each button reads released, so bindings fall back to their keys.
bool PadButton(GamepadButton button, bool down) {
    const engine::Gamepad* pad = engine::InputSystem::current().gamepad();
    if (pad == nullptr) {
        return false;
    }
    return down ? pad->button(button).wasPressedThisFrame : pad->button(button).isPressed;
}

bool AnyHeld(const std::vector<Key>& keys, const std::vector<GamepadButton>& buttons) {
    return std::any_of(keys.begin(), keys.end(), [](Key k) { return engine::Input::GetKey(k); }) ||
           std::any_of(buttons.begin(), buttons.end(),
                       [](GamepadButton b) { return PadButton(b, false); });
}

}  // namespace

bool InputHelper::EscapeWasPresed() {
    return engine::Input::GetKeyDown(Key::Escape);
}

// Empties the caller's list and reports zero names. The named bindings do not depend on it: they
// read the current gamepad through PadButton.
int InputHelper::GetGamepadNames(std::vector<std::string>& names) {
    names.clear();
    return 0;
}

engine::Vector3 InputHelper::GetAccelerometerData() {
    return engine::Input::acceleration();
}

engine::Vector2 InputHelper::GetNearestTouchPosition(const engine::Vector2& pos) {
    if (!GameSettings::IsMobilePlatform()) {
        const engine::Vector3 mouse = engine::Input::mousePosition();
        return {mouse.x, mouse.y};
    }
    engine::Vector2 nearest{0.0f};
    // Starting at infinity lets the first touch win whatever its distance. Squared distances give
    // the same order as real ones without a square root, and the strict comparison keeps the
    // earlier touch on a tie.
    float best = std::numeric_limits<float>::infinity();
    for (const engine::Touch& touch : engine::Input::touches()) {
        const float distance = engine::Vec2::SqrMagnitude(touch.position - pos);
        if (distance < best) {
            best = distance;
            nearest = touch.position;
            Touch = touch;
        }
    }
    return nearest;
}

// Hands out the live table, not a copy: edits made through the reference change what later queries
// read. Being a function-local static, it is built on first call and so does not depend on static
// initialisation order.
std::map<std::string, NamedBinding, std::less<>>& InputHelper::Bindings() {
    static std::map<std::string, NamedBinding, std::less<>> table = DefaultBindings();
    return table;
}

void InputHelper::ResetBindings() {
    Bindings() = DefaultBindings();
}

// Adds the engine axis and the digital inputs, then limits the sum. An axis at 0.4 with a positive
// key held gives 1.4, clamped to 1; with a negative key held it gives -0.6. Several positive keys
// still add 1 only once.
float InputHelper::GetAxis(std::string_view name) {
    const NamedBinding* binding = Find(name);
    if (binding == nullptr) {
        return 0.0f;
    }
    float value = binding->Axis.empty() ? 0.0f : engine::Input::GetAxis(binding->Axis);
    if (AnyHeld(binding->PositiveKeys, binding->PositiveButtons)) {
        value += 1.0f;
    }
    if (AnyHeld(binding->NegativeKeys, binding->NegativeButtons)) {
        value -= 1.0f;
    }
    return std::clamp(value, -1.0f, 1.0f);
}

bool InputHelper::GetButton(std::string_view name) {
    const NamedBinding* binding = Find(name);
    return binding != nullptr && AnyHeld(binding->PositiveKeys, binding->PositiveButtons);
}

// Each positive key or button counts on its own, so pressing the up arrow while W is already held
// reports another press for "Acceleration". The axis and the negative lists play no part.
bool InputHelper::GetButtonDown(std::string_view name) {
    const NamedBinding* binding = Find(name);
    if (binding == nullptr) {
        return false;
    }
    return std::any_of(binding->PositiveKeys.begin(), binding->PositiveKeys.end(),
                       [](Key k) { return engine::Input::GetKeyDown(k); }) ||
           std::any_of(binding->PositiveButtons.begin(), binding->PositiveButtons.end(),
                       [](GamepadButton b) { return PadButton(b, true); });
}

}  // namespace Mek
