#pragma once
// A game controller: face buttons by position (South is A on Xbox, Cross on PlayStation), the
// d-pad, shoulders, sticks (each axis -1..1, +Y up) and triggers (0..1). The display name
// carries the family ("Xbox One Controller", "PS4 Controller", ...), for button prompts.
// SetMotorSpeeds drives the rumble motors (0..1) through the platform; the last speeds asked
// for stay readable, which is what tests check.
#include <functional>
#include <string_view>

#include "engine/input/InputDevice.h"
#include "engine/math/Vector.h"

namespace engine {

enum class GamepadButton {
    South,
    East,
    West,
    North,
    LeftShoulder,
    RightShoulder,
    Select,
    Start,
    LeftStickPress,
    RightStickPress,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

enum class GamepadAxis {
    LeftStickX,
    LeftStickY,
    RightStickX,
    RightStickY,
    LeftTrigger,
    RightTrigger,
    Count
};

enum class GamepadFamily { Generic, Xbox, PlayStation, Nintendo };

// The family a display name names ("Xbox", "PS4", "DualShock", "DualSense", "Switch", ...).
GamepadFamily GamepadFamilyFromName(std::string_view displayName);

class Gamepad final : public InputDevice {
public:
    using RumbleOutput = std::function<void(float lowFrequency, float highFrequency)>;

    Gamepad(int id, std::string displayName, GamepadFamily family)
        : InputDevice(id, "Gamepad", std::move(displayName)), family_(family) {}

    GamepadFamily family() const { return family_; }
    const ButtonControl& button(GamepadButton which) const {
        return buttons_[static_cast<int>(which)];
    }
    float axis(GamepadAxis which) const { return axes_[static_cast<int>(which)]; }
    Vector2 leftStick() const {
        return {axis(GamepadAxis::LeftStickX), axis(GamepadAxis::LeftStickY)};
    }
    Vector2 rightStick() const {
        return {axis(GamepadAxis::RightStickX), axis(GamepadAxis::RightStickY)};
    }
    float leftTrigger() const { return axis(GamepadAxis::LeftTrigger); }
    float rightTrigger() const { return axis(GamepadAxis::RightTrigger); }
    // The d-pad as a vector (+Y up).
    Vector2 dpad() const;

    // Both clamped to 0..1.
    void SetMotorSpeeds(float lowFrequency, float highFrequency);
    void ResetHaptics() { SetMotorSpeeds(0.0f, 0.0f); }
    // Silences the motors but keeps the speeds, for ResumeHaptics (the game pauses).
    void PauseHaptics();
    void ResumeHaptics();
    float lowFrequencyMotorSpeed() const { return low_; }
    float highFrequencyMotorSpeed() const { return high_; }
    bool hapticsPaused() const { return hapticsPaused_; }

    // The platform's rumble (the SDL layer installs it).
    void SetRumbleOutput(RumbleOutput output) { output_ = std::move(output); }

private:
    friend class InputSystem;
    void SetButton(GamepadButton which, bool down) { buttons_[static_cast<int>(which)].Set(down); }
    void SetAxis(GamepadAxis which, float value);
    void BeginFrame() override {
        for (ButtonControl& b : buttons_) {
            b.BeginFrame();
        }
    }
    void Output() const;

    GamepadFamily family_;
    ButtonControl buttons_[static_cast<int>(GamepadButton::Count)];
    float axes_[static_cast<int>(GamepadAxis::Count)] = {};
    float low_ = 0.0f;
    float high_ = 0.0f;
    bool hapticsPaused_ = false;
    RumbleOutput output_;
};

}  // namespace engine
