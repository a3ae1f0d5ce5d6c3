#pragma once
// The polling API over the running engine's input system: keys, named axes, the mouse,
// touches and the accelerometer, as this frame sees them. Reads nothing (false, zero) when
// the device is missing.
#include <string_view>
#include <vector>

#include "engine/input/Key.h"
#include "engine/input/Touchscreen.h"
#include "engine/math/Vector.h"

namespace engine {

class Input {
public:
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool anyKey();
    static bool anyKeyDown();
    // Text typed this frame.
    static std::string_view inputString();

    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Pixels from the bottom left of the window (z is 0).
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();

    // See InputSystem::GetAxis.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);

    static int touchCount();
    // A copy of touch i this frame; out of range gives a default touch.
    static Touch GetTouch(int index);
    static std::vector<Touch> touches();
    static bool touchSupported();

    // In g; zero without a sensor.
    static Vector3 acceleration();
};

}  // namespace engine
