#pragma once
// Input as an engine system: owns the devices, takes the platform's (or a test's) events in a
// queue and applies them at the start of each frame, so every behaviour of a frame sees the
// same state. Devices come and go with a change notification. With mouseEmulatesTouch, the
// left mouse button drives a finger on the touchscreen (touch controls work on a desktop).
// Action assets (InputActionAsset) attach themselves while they live and are evaluated here
// once a frame, right after the frame's device events; their phase changes reach the
// action-change listeners. On-screen controls are a device that feeds control paths.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/OnScreenControls.h"
#include "engine/input/Touchscreen.h"

namespace engine {

class InputActionAsset;

class InputSystem final : public System {
public:
    using DeviceChangeListener = std::function<void(InputDevice&, InputDeviceChange)>;
    using ActionChangeListener = std::function<void(InputAction&, InputActionChange)>;

    InputSystem();
    ~InputSystem() override;

    // The running engine's input system (added on first use).
    static InputSystem& current();

    Keyboard& AddKeyboard(std::string displayName = "Keyboard");
    Mouse& AddMouse(std::string displayName = "Mouse");
    Touchscreen& AddTouchscreen(std::string displayName = "Touchscreen");
    Accelerometer& AddAccelerometer(std::string displayName = "Accelerometer");
    // The family is read from the name unless given.
    Gamepad& AddGamepad(std::string displayName,
                        std::optional<GamepadFamily> family = std::nullopt);
    OnScreenControls& AddOnScreenControls(std::string displayName = "On-Screen Controls");
    // Notifies Removed, then the device is gone; unknown ids are ignored.
    void RemoveDevice(int deviceId);

    const std::vector<std::unique_ptr<InputDevice>>& devices() const { return devices_; }
    InputDevice* FindDevice(int deviceId) const;
    // The first of each kind, or null.
    Keyboard* keyboard() const;
    Mouse* mouse() const;
    Touchscreen* touchscreen() const;
    Accelerometer* accelerometer() const;
    OnScreenControls* onScreenControls() const;
    // The gamepad used (or added) last, or null.
    Gamepad* gamepad() const;
    std::vector<Gamepad*> gamepads() const;

    int AddDeviceChangeListener(DeviceChangeListener listener);
    void RemoveDeviceChangeListener(int id);

    // Every phase change of every attached action, after the action's own callbacks.
    int AddActionChangeListener(ActionChangeListener listener);
    void RemoveActionChangeListener(int id);
    void NotifyActionChange(InputAction& action, InputActionChange change);
    // Assets attach when made and detach when destroyed; attaching twice is harmless.
    void Attach(InputActionAsset& asset);
    void Detach(InputActionAsset& asset);
    std::size_t attachedAssetCount() const;

    // Queued for the next frame start, stamped with the engine clock's time now unless given.
    void QueueEvent(InputEventData event, std::optional<double> time = std::nullopt);
    std::size_t queuedEventCount() const { return queue_.size(); }

    bool mouseEmulatesTouch() const { return mouseEmulatesTouch_; }
    // Turning it on adds a touchscreen when there is none.
    void SetMouseEmulatesTouch(bool emulate);

    // Named axes, -1..1: "Horizontal", "Vertical" (arrows, WASD, left stick, d-pad), "Mouse X",
    // "Mouse Y", "Mouse ScrollWheel". Raw values jump; smoothed ones move towards the keys at
    // 3 units a second and snap back through zero on a reversal. Unknown names read 0.
    float GetAxis(std::string_view name) const;
    float GetAxisRaw(std::string_view name) const;

    void OnFrameStart() override;

private:
    template <class T, class... Args>
    T& Add(Args&&... args);
    void Apply(const InputEvent& event);
    void Notify(InputDevice& device, InputDeviceChange change);
    void UpdateAxes(float deltaTime);
    void UpdateActions(double now);
    float KeysAxis(bool horizontal) const;
    float PadAxis(bool horizontal) const;

    std::vector<std::unique_ptr<InputDevice>> devices_;
    std::vector<InputEvent> queue_;
    // The events being applied this frame; kept so that its storage is reused.
    std::vector<InputEvent> applying_;
    std::vector<std::pair<int, DeviceChangeListener>> listeners_;
    using ActionListeners = std::vector<std::pair<int, ActionChangeListener>>;
    // Replaced, never changed in place, so that a notification needs no copy.
    std::shared_ptr<const ActionListeners> actionListeners_ =
        std::make_shared<const ActionListeners>();
    InputDeviceSet frameDevices_;
    // Attached assets; an entry detached while the actions update is emptied, then dropped.
    std::vector<InputActionAsset*> assets_;
    bool updatingActions_ = false;
    int nextListener_ = 1;
    int nextDevice_ = 1;
    int lastGamepad_ = 0;
    bool mouseEmulatesTouch_ = false;
    float horizontal_ = 0.0f;
    float vertical_ = 0.0f;
};

}  // namespace engine
