/*
 * Owns the input devices and, at each frame start, turns queued events into device state, then
 * into smoothed axes, then into action updates. QueueEvent only stores an event; OnFrameStart
 * applies the queue in order, so state read between frame starts reflects the last applied batch.
 * Devices are held by pointer in one list and found by type or id, while attached action assets
 * are borrowed and must be detached or told when the system goes away. Listeners and assets may
 * call back into the system during a notification or update, which is why those loops work on
 * copies, snapshots or nulled slots.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/input/InputActionAsset.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// The platform id of the left mouse button's emulated finger, one no platform hands out.
constexpr std::int64_t kMouseFinger = std::numeric_limits<std::int64_t>::min();
// Stick values below this read as 0 for the named axes.
constexpr float kStickDeadZone = 0.19f;
// Units per second: a held key takes a third of a second to bring the axis from 0 to 1, and
// letting go takes as long to bring it back.
constexpr float kAxisSensitivity = 3.0f;
constexpr float kAxisGravity = 3.0f;

// The earliest added device of the type wins; a second keyboard or mouse in the list is not
// returned. Null when there is none.
template <class T>
T* FirstOf(const std::vector<std::unique_ptr<InputDevice>>& devices) {
    for (const auto& device : devices) {
        if (auto* match = dynamic_cast<T*>(device.get())) {
            return match;
        }
    }
    return nullptr;
}

// Opposite keys cancel to 0, and holding a key together with its alternative still counts as 1.
float KeyAxis(const Keyboard* keyboard, Key positive, Key positiveAlt, Key negative,
              Key negativeAlt) {
    if (!keyboard) {
        return 0.0f;
    }
    const auto down = [keyboard](Key k) { return keyboard->key(k).isPressed; };
    return (down(positive) || down(positiveAlt) ? 1.0f : 0.0f) -
           (down(negative) || down(negativeAlt) ? 1.0f : 0.0f);
}

// Cuts without rescaling: 0.18 reads 0, while 0.2 stays 0.2.
float DeadZoned(float value) {
    return std::abs(value) < kStickDeadZone ? 0.0f : value;
}

// Moves the smoothed axis towards the keys' target, snapping through zero on a reversal.
float Smooth(float current, float target, float deltaTime) {
    if (target != 0.0f) {
        // Without the snap, a reversal would first have to run the old direction down. From 0.5
        // with target -1 and a step of 0.3, the result is -0.3 rather than 0.2.
        if (current != 0.0f && Mathf::Sign(current) != Mathf::Sign(target)) {
            current = 0.0f;
        }
        return Mathf::MoveTowards(current, target, kAxisSensitivity * deltaTime);
    }
    return Mathf::MoveTowards(current, 0.0f, kAxisGravity * deltaTime);
}

}  // namespace

InputSystem::InputSystem() = default;

InputSystem::~InputSystem() {
    // Assets may outlive the system; clearing their back pointer keeps them from reaching a
    // destroyed one. Null slots are left by Detach during an update.
    for (InputActionAsset* asset : assets_) {
        if (asset != nullptr) {
            asset->system_ = nullptr;
        }
    }
}

OnScreenControls& InputSystem::AddOnScreenControls(std::string displayName) {
    return Add<OnScreenControls>(std::move(displayName));
}

OnScreenControls* InputSystem::onScreenControls() const {
    for (const auto& device : devices_) {
        // The static_cast relies on OnScreenControls being the only device type with this layout
        // name.
        if (device->layout() == "OnScreen") {
            return static_cast<OnScreenControls*>(device.get());
        }
    }
    return nullptr;
}

// Replaces the shared list with a grown copy instead of editing it, so a notification already
// running keeps iterating over its own unchanged list. A listener added from inside a callback is
// first called at the next notification.
int InputSystem::AddActionChangeListener(ActionChangeListener listener) {
    const int id = nextListener_++;
    auto grown = std::make_shared<ActionListeners>(*actionListeners_);
    grown->emplace_back(id, std::move(listener));
    actionListeners_ = std::move(grown);
    return id;
}

// Also swaps in a new list, so a listener removed during a notification can still be called by
// that notification. An unknown id changes nothing.
void InputSystem::RemoveActionChangeListener(int id) {
    auto shrunk = std::make_shared<ActionListeners>(*actionListeners_);
    std::erase_if(*shrunk, [id](const auto& entry) { return entry.first == id; });
    actionListeners_ = std::move(shrunk);
}

void InputSystem::NotifyActionChange(InputAction& action, InputActionChange change) {
    // Holding the shared pointer keeps this list alive even if a listener replaces the current
    // one, and costs no copy of the callbacks.
    const std::shared_ptr<const ActionListeners> snapshot = actionListeners_;
    for (const auto& [id, listener] : *snapshot) {
        listener(action, change);
    }
}

void InputSystem::Attach(InputActionAsset& asset) {
    // Attaching twice keeps one entry, so an asset is not updated twice in a frame.
    if (std::find(assets_.begin(), assets_.end(), &asset) == assets_.end()) {
        assets_.push_back(&asset);
    }
    asset.system_ = this;
}

// Empties the slot first and compacts the list only outside an update. Erasing during
// UpdateActions would shift later assets under its index and make it skip one.
void InputSystem::Detach(InputActionAsset& asset) {
    for (InputActionAsset*& entry : assets_) {
        if (entry == &asset) {
            entry = nullptr;
        }
    }
    if (!updatingActions_) {
        std::erase(assets_, nullptr);
    }
    asset.system_ = nullptr;
}

// Leaves out the empty slots that exist while an update is running.
std::size_t InputSystem::attachedAssetCount() const {
    return static_cast<std::size_t>(
        std::count_if(assets_.begin(), assets_.end(), [](auto* a) { return a != nullptr; }));
}

// Runs after the frame's events are applied, so actions see the new device state. The device set
// is looked up once here and shared by the assets.
void InputSystem::UpdateActions(double now) {
    if (assets_.empty()) {
        return;
    }
    updatingActions_ = true;
    frameDevices_.Fill(*this);
    // Assets attached during the update wait for the next frame.
    const std::size_t count = assets_.size();
    // Indexing, not iterators, because Attach may reallocate the list meanwhile. If the first of
    // two assets detaches and reattaches the second, the list becomes first, null, second; count
    // is still 2, so the second waits for the next frame.
    for (std::size_t i = 0; i < count; ++i) {
        if (InputActionAsset* asset = assets_[i]) {
            asset->Update(*this, frameDevices_, now);
        }
    }
    updatingActions_ = false;
    std::erase(assets_, nullptr);
}

InputSystem& InputSystem::current() {
    return Engine::Instance().GetOrAddSystem<InputSystem>();
}

// Devices sit behind unique_ptr, so the reference stays valid when the list grows. The device is
// stored before the notification, so a listener can already find it by id.
template <class T, class... Args>
T& InputSystem::Add(Args&&... args) {
    auto device = std::make_unique<T>(nextDevice_++, std::forward<Args>(args)...);
    T& added = *device;
    devices_.push_back(std::move(device));
    Notify(added, InputDeviceChange::Added);
    return added;
}

Keyboard& InputSystem::AddKeyboard(std::string displayName) {
    return Add<Keyboard>(std::move(displayName));
}
Mouse& InputSystem::AddMouse(std::string displayName) {
    return Add<Mouse>(std::move(displayName));
}
Touchscreen& InputSystem::AddTouchscreen(std::string displayName) {
    return Add<Touchscreen>(std::move(displayName));
}
Accelerometer& InputSystem::AddAccelerometer(std::string displayName) {
    return Add<Accelerometer>(std::move(displayName));
}

Gamepad& InputSystem::AddGamepad(std::string displayName, std::optional<GamepadFamily> family) {
    // The name is examined here, before the move on the next line empties it. A family given by
    // the caller takes precedence over the one derived from the name.
    const GamepadFamily kind = family.value_or(GamepadFamilyFromName(displayName));
    Gamepad& pad = Add<Gamepad>(std::move(displayName), kind);
    // A newly added pad becomes the current one before it sends any event, but only after the
    // Added listeners have run.
    lastGamepad_ = pad.deviceId();
    return pad;
}

// An unknown id is ignored. Otherwise the order is: notify, let the assets forget the device,
// destroy it, then choose another current gamepad.
void InputSystem::RemoveDevice(int deviceId) {
    const auto found = std::find_if(devices_.begin(), devices_.end(), [deviceId](const auto& d) {
        return d->deviceId() == deviceId;
    });
    if (found == devices_.end()) {
        return;
    }
    // Sent while the device still exists, so listeners can read its name and state.
    Notify(**found, InputDeviceChange::Removed);
    // The listener may have removed devices itself: look the device up again.
    const auto again = std::find_if(devices_.begin(), devices_.end(), [deviceId](const auto& d) {
        return d->deviceId() == deviceId;
    });
    if (again != devices_.end()) {
        // Must come before the erase, which destroys the device the assets may still refer to.
        for (InputActionAsset* asset : assets_) {
            if (asset != nullptr) {
                asset->ForgetDevice(**again);
            }
        }
        devices_.erase(again);
    }
    // Falls back to the most recently added remaining pad, or to 0 when none is left. Removing a
    // pad that was not current leaves the choice alone.
    if (lastGamepad_ == deviceId) {
        const auto pads = gamepads();
        lastGamepad_ = pads.empty() ? 0 : pads.back()->deviceId();
    }
}

InputDevice* InputSystem::FindDevice(int deviceId) const {
    for (const auto& device : devices_) {
        if (device->deviceId() == deviceId) {
            return device.get();
        }
    }
    return nullptr;
}

Keyboard* InputSystem::keyboard() const {
    return FirstOf<Keyboard>(devices_);
}
Mouse* InputSystem::mouse() const {
    return FirstOf<Mouse>(devices_);
}
Touchscreen* InputSystem::touchscreen() const {
    return FirstOf<Touchscreen>(devices_);
}
Accelerometer* InputSystem::accelerometer() const {
    return FirstOf<Accelerometer>(devices_);
}

// Null when the remembered id matches no device, since dynamic_cast passes null through.
Gamepad* InputSystem::gamepad() const {
    return dynamic_cast<Gamepad*>(FindDevice(lastGamepad_));
}

std::vector<Gamepad*> InputSystem::gamepads() const {
    std::vector<Gamepad*> pads;
    for (const auto& device : devices_) {
        if (auto* pad = dynamic_cast<Gamepad*>(device.get())) {
            pads.push_back(pad);
        }
    }
    return pads;
}

// Ids come from the counter shared with action listeners, so an id of one kind does not match an
// entry of the other.
int InputSystem::AddDeviceChangeListener(DeviceChangeListener listener) {
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void InputSystem::RemoveDeviceChangeListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [id](const auto& entry) { return entry.first == id; }),
                     listeners_.end());
}

void InputSystem::Notify(InputDevice& device, InputDeviceChange change) {
    // A copy: a listener may add or remove listeners.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) {
        listener(device, change);
    }
}

// Emulated touches need a touchscreen to land on, so one is added if none exists. Switching
// emulation off leaves that touchscreen in place.
void InputSystem::SetMouseEmulatesTouch(bool emulate) {
    mouseEmulatesTouch_ = emulate;
    if (emulate && !touchscreen()) {
        AddTouchscreen();
    }
}

// An explicit time wins, then the engine's clock; without either the stamp is 0. The stamp does
// not sort the queue: events are applied in the order they were queued.
void InputSystem::QueueEvent(InputEventData event, std::optional<double> time) {
    double stamp = 0.0;
    if (time) {
        stamp = *time;
    } else if (Engine::Exists()) {
        stamp = Engine::Instance().clock().Seconds();
    }
    queue_.push_back({std::move(event), stamp});
}

// The steps depend on their order: last frame's edges and deltas are cleared before new events set
// them, axes read the keys after the events, and actions come last.
void InputSystem::OnFrameStart() {
    for (const auto& device : devices_) {
        device->BeginFrame();
    }
    // Applying may queue nothing new (devices never call back), but take the list first anyway.
    applying_.swap(queue_);
    queue_.clear();
    for (const InputEvent& event : applying_) {
        Apply(event);
    }
    // Clearing keeps the capacity, and the swap lets the two buffers take turns, so a steady event
    // rate stops allocating.
    applying_.clear();
    // Unscaled time keeps axes and holds running at real speed when the game's time scale changes.
    UpdateAxes(Time::unscaledDeltaTime());
    UpdateActions(Time::unscaledTime());
}

void InputSystem::Apply(const InputEvent& event) {
    // Records the event time and hands the pointer back, so it can serve as the null test in the
    // branches below. An event whose device is absent is dropped.
    auto stamp = [&event](InputDevice* device) {
        if (device) {
            device->lastUpdateTime_ = event.time;
        }
        return device;
    };
    if (const auto* key = std::get_if<KeyEvent>(&event.data)) {
        if (Keyboard* k = keyboard(); stamp(k)) {
            k->SetKey(key->key, key->down);
        }
    } else if (const auto* text = std::get_if<TextEvent>(&event.data)) {
        if (Keyboard* k = keyboard(); stamp(k)) {
            k->AddText(text->text);
        }
    } else if (const auto* move = std::get_if<MouseMoveEvent>(&event.data)) {
        if (Mouse* m = mouse(); stamp(m)) {
            m->MoveTo(move->position);
            // Reads the button state left by earlier events in the queue, so only moves between
            // press and release become touch moves.
            if (mouseEmulatesTouch_ && m->leftButton().isPressed) {
                if (Touchscreen* t = touchscreen(); stamp(t)) {
                    t->Apply(kMouseFinger, TouchPhase::Moved, move->position, 1.0f, event.time);
                }
            }
        }
    } else if (const auto* button = std::get_if<MouseButtonEvent>(&event.data)) {
        if (Mouse* m = mouse(); stamp(m)) {
            // Moves first, so the cursor is already at the click position when the button changes.
            m->MoveTo(button->position);
            m->buttons_[static_cast<int>(button->button)].Set(button->down);
            if (mouseEmulatesTouch_ && button->button == MouseButton::Left) {
                if (Touchscreen* t = touchscreen(); stamp(t)) {
                    t->Apply(kMouseFinger, button->down ? TouchPhase::Began : TouchPhase::Ended,
                             button->position, 1.0f, event.time);
                }
            }
        }
    } else if (const auto* wheel = std::get_if<MouseWheelEvent>(&event.data)) {
        if (Mouse* m = mouse(); stamp(m)) {
            // Adds up, so several wheel events in one frame are all counted.
            m->scroll_ += wheel->delta;
        }
    } else if (const auto* padButton = std::get_if<GamepadButtonEvent>(&event.data)) {
        if (auto* pad = dynamic_cast<Gamepad*>(stamp(FindDevice(padButton->deviceId)))) {
            pad->SetButton(padButton->button, padButton->down);
            lastGamepad_ = pad->deviceId();
        }
    } else if (const auto* padAxis = std::get_if<GamepadAxisEvent>(&event.data)) {
        if (auto* pad = dynamic_cast<Gamepad*>(stamp(FindDevice(padAxis->deviceId)))) {
            pad->SetAxis(padAxis->axis, padAxis->value);
            // Only a clear deflection makes a pad current; otherwise a resting stick reporting
            // 0.05 would take over from the pad in use. Button events above switch on press and
            // release alike.
            if (std::abs(padAxis->value) > kStickDeadZone) {
                lastGamepad_ = pad->deviceId();
            }
        }
    } else if (const auto* touch = std::get_if<TouchEvent>(&event.data)) {
        if (Touchscreen* t = touchscreen(); stamp(t)) {
            t->Apply(touch->finger, touch->phase, touch->position, touch->pressure, event.time);
        }
    } else if (const auto* motion = std::get_if<AccelerationEvent>(&event.data)) {
        if (Accelerometer* a = accelerometer(); stamp(a)) {
            a->acceleration_ = motion->acceleration;
        }
    }
}

// Right and up are positive.
float InputSystem::KeysAxis(bool horizontal) const {
    const Keyboard* k = keyboard();
    return horizontal ? KeyAxis(k, Key::RightArrow, Key::D, Key::LeftArrow, Key::A)
                      : KeyAxis(k, Key::UpArrow, Key::W, Key::DownArrow, Key::S);
}

// The d-pad wins over the left stick whenever it is off centre on this axis; only the stick goes
// through the dead zone.
float InputSystem::PadAxis(bool horizontal) const {
    const Gamepad* pad = gamepad();
    if (!pad) {
        return 0.0f;
    }
    const float dpad = horizontal ? pad->dpad().x : pad->dpad().y;
    return dpad != 0.0f ? dpad : DeadZoned(horizontal ? pad->leftStick().x : pad->leftStick().y);
}

// Unsmoothed values. Names not handled here, and mouse axes without a mouse, read 0.
float InputSystem::GetAxisRaw(std::string_view name) const {
    if (name == "Horizontal" || name == "Vertical") {
        const bool horizontal = name == "Horizontal";
        const float keys = KeysAxis(horizontal);
        // Opposite keys held together also sum to 0 and so let the gamepad through.
        return keys != 0.0f ? keys : PadAxis(horizontal);
    }
    if (const Mouse* m = mouse()) {
        // Pixels a frame, scaled so that a brisk flick reads about 1.
        if (name == "Mouse X") {
            // A move of 10 pixels in the frame reads 1; larger moves are not capped.
            return m->delta().x * 0.1f;
        }
        if (name == "Mouse Y") {
            return m->delta().y * 0.1f;
        }
        if (name == "Mouse ScrollWheel") {
            return m->scroll().y * 0.1f;
        }
    }
    return 0.0f;
}

// Horizontal and Vertical come from the smoothed state; other names go to GetAxisRaw.
float InputSystem::GetAxis(std::string_view name) const {
    if (name == "Horizontal" || name == "Vertical") {
        const bool horizontal = name == "Horizontal";
        const float smoothed = horizontal ? horizontal_ : vertical_;
        // Keys are smoothed; a stick is analogue already and speaks when the keys are quiet.
        if (smoothed != 0.0f || KeysAxis(horizontal) != 0.0f) {
            return smoothed;
        }
        return PadAxis(horizontal);
    }
    return GetAxisRaw(name);
}

// Advances the state GetAxis returns, once per frame start; a second call in the frame would
// double the smoothing speed. Only keys feed it, as PadAxis is read directly.
void InputSystem::UpdateAxes(float deltaTime) {
    horizontal_ = Smooth(horizontal_, KeysAxis(true), deltaTime);
    vertical_ = Smooth(vertical_, KeysAxis(false), deltaTime);
}

}  // namespace engine
