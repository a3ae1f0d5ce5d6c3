#pragma once
// Base of the input devices (keyboard, mouse, gamepad, touchscreen, accelerometer): an id
// unique in the run, its layout name as input paths use it ("Keyboard", "Gamepad", ...), a
// display name for people, and the time of its last event. The input system owns the devices
// and changes their state only at the start of a frame, from the events queued before it.
#include <string>

namespace engine {

enum class InputDeviceChange { Added, Removed };

// A pressable control's state for the current frame.
struct ButtonControl {
    bool isPressed = false;
    bool wasPressedThisFrame = false;
    bool wasReleasedThisFrame = false;

    // A press and release inside one frame shows both edges and ends released.
    void Set(bool pressed) {
        if (pressed && !isPressed) {
            wasPressedThisFrame = true;
        } else if (!pressed && isPressed) {
            wasReleasedThisFrame = true;
        }
        isPressed = pressed;
    }
    void BeginFrame() {
        wasPressedThisFrame = false;
        wasReleasedThisFrame = false;
    }
};

class InputDevice {
public:
    virtual ~InputDevice() = default;
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    int deviceId() const { return id_; }
    const std::string& layout() const { return layout_; }
    const std::string& displayName() const { return displayName_; }
    // Seconds on the engine's clock of the last event that reached this device.
    double lastUpdateTime() const { return lastUpdateTime_; }
    // A disabled device ignores its events (InputSystem::EnableDevice / DisableDevice).
    bool enabled() const { return enabled_; }

protected:
    InputDevice(int id, std::string layout, std::string displayName)
        : id_(id), layout_(std::move(layout)), displayName_(std::move(displayName)) {}

private:
    friend class InputSystem;
    // Clears what lasts only one frame (edges, deltas, ended touches).
    virtual void BeginFrame() = 0;

    int id_;
    std::string layout_;
    std::string displayName_;
    double lastUpdateTime_ = 0.0;
    bool enabled_ = true;
};

}  // namespace engine
