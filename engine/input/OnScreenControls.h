#pragma once
// The on-screen controls of a touch screen as an input device: each control stands for a
// control path ("<Gamepad>/rightTrigger", "<Gamepad>/leftStick", ...) and the race interface's
// buttons and sticks feed it values; every binding of that path then reads it like the real
// control (the stronger of the two wins). The device's display name names no controller
// family, so using it keeps the player's previous family for button prompts.
#include <map>
#include <string>
#include <string_view>

#include "engine/input/InputDevice.h"
#include "engine/math/Vector.h"

namespace engine {

class OnScreenControls final : public InputDevice {
public:
    explicit OnScreenControls(int id, std::string displayName = "On-Screen Controls")
        : InputDevice(id, "OnScreen", std::move(displayName)) {}

    // A button or axis value for the control the path names; 0 releases it.
    void SetValue(std::string_view controlPath, float value);
    // A stick's value.
    void SetVector(std::string_view controlPath, const Vector2& value);
    // Every control released.
    void ReleaseAll() { values_.clear(); }
    // The value fed for a path, or none.
    const Vector2* Find(std::string_view controlPath) const;

private:
    void BeginFrame() override {}

    std::map<std::string, Vector2, std::less<>> values_;
};

}  // namespace engine
