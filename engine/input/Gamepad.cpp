/*
 * Sorts a controller into a family by its name, turns d-pad buttons into a vector, and keeps axis
 * values and motor speeds in range. The motor speeds are stored apart from what is sent to the
 * rumble output, so pausing can silence the motors and resuming can send the stored pair again.
 */
#include "engine/input/Gamepad.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

bool Mentions(const std::string& lowered, std::string_view word) {
    return lowered.find(word) != std::string::npos;
}

}  // namespace

GamepadFamily GamepadFamilyFromName(std::string_view displayName) {
    std::string lowered(displayName);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // plain char can hold for non-ASCII bytes.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The tests run in order and the first match wins, so a name holding both "xbox" and "switch"
    // gives Xbox.
    if (Mentions(lowered, "xbox") || Mentions(lowered, "xinput")) {
        return GamepadFamily::Xbox;
    }
    if (Mentions(lowered, "ps3") || Mentions(lowered, "ps4") || Mentions(lowered, "ps5") ||
        Mentions(lowered, "playstation") || Mentions(lowered, "dualshock") ||
        Mentions(lowered, "dualsense")) {
        return GamepadFamily::PlayStation;
    }
    if (Mentions(lowered, "nintendo") || Mentions(lowered, "switch") ||
        Mentions(lowered, "joy-con")) {
        return GamepadFamily::Nintendo;
    }
    return GamepadFamily::Generic;
}

Vector2 Gamepad::dpad() const {
    const auto on = [this](GamepadButton b) { return button(b).isPressed ? 1.0f : 0.0f; };
    // Opposite directions cancel to 0. A diagonal gives (1, 1), which is not scaled to length 1.
    return {on(GamepadButton::DpadRight) - on(GamepadButton::DpadLeft),
            on(GamepadButton::DpadUp) - on(GamepadButton::DpadDown)};
}

void Gamepad::SetAxis(GamepadAxis which, float value) {
    const bool trigger = which == GamepadAxis::LeftTrigger || which == GamepadAxis::RightTrigger;
    axes_[static_cast<int>(which)] =
        trigger ? Mathf::Clamp01(value) : Mathf::Clamp(value, -1.0f, 1.0f);
}

void Gamepad::SetMotorSpeeds(float lowFrequency, float highFrequency) {
    low_ = Mathf::Clamp01(lowFrequency);
    high_ = Mathf::Clamp01(highFrequency);
    // While paused, the new speeds are only stored; ResumeHaptics sends them.
    if (!hapticsPaused_) {
        Output();
    }
}

void Gamepad::PauseHaptics() {
    hapticsPaused_ = true;
    if (output_) {
        output_(0.0f, 0.0f);
    }
}

void Gamepad::ResumeHaptics() {
    hapticsPaused_ = false;
    Output();
}

void Gamepad::Output() const {
    if (output_) {
        output_(low_, high_);
    }
}

}  // namespace engine
