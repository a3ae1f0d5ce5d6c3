#pragma once
// The package's device queries for its player input and on-screen controls: escape, the
// accelerometer, the touch nearest a screen point, and the named input bindings ("Steer",
// "Boost", ...) that a rig reading bindings instead of fixed keys asks for. Split-screen play is
// not supported. Static; the binding table is configuration a scene may replace.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"
#include "engine/input/Touchscreen.h"
#include "engine/math/Vector.h"

namespace Mek {

// One named binding: an engine axis, and keys (or gamepad buttons) pushing it to +1 and -1.
// A button reads held while any of its positive keys or buttons is down.
struct NamedBinding {
    std::string Axis;
    std::vector<engine::Key> PositiveKeys;
    std::vector<engine::Key> NegativeKeys;
    std::vector<engine::GamepadButton> PositiveButtons;
    std::vector<engine::GamepadButton> NegativeButtons;
};

class InputHelper {
public:
    static constexpr bool InputSupportSplitScreen = false;
    static engine::Touch Touch;

    static bool EscapeWasPresed();
    static int GetGamepadNames(std::vector<std::string>& names);
    static void EnableAccelerometer() {}
    static void DisableAccelerometer() {}
    // The device's acceleration in g, zero without a sensor.
    static engine::Vector3 GetAccelerometerData();
    // Desktop: the mouse; phone: the touch nearest `pos`, (0, 0) without touches.
    static engine::Vector2 GetNearestTouchPosition(const engine::Vector2& pos);

    // The bindings the named path reads; the package's defaults until replaced.
    static std::map<std::string, NamedBinding, std::less<>>& Bindings();
    static void ResetBindings();
    // -1..1; an unknown name reads 0.
    static float GetAxis(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
};

}  // namespace Mek
