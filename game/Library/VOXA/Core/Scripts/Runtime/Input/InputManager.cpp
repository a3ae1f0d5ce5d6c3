/*
 * Input reaches this manager by two routes. Callbacks from the three action maps arrive in the
 * On... methods, which filter by phase and raise the static events. Separately, a listener on the
 * input system reports performed actions, from which the active device and controller family are
 * derived. Awake loads the actions and registers the receiver before it sets the first mode;
 * OnEnable and OnDisable add and remove the listener. Rumble depends on the family found by the
 * second route and ends its vibration through a coroutine.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIPointerBehaviour.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace VOXA {
namespace {

// Float values become ints by truncation toward zero.
int Truncated(const ActionContext& context) {
    // A value of 0.9 gives 0 and -1.5 gives -1, so anything short of a full unit reaches listeners
    // as 0.
    return static_cast<int>(context.value.x);
}

}  // namespace

void InputManager::Awake() {
    Singleton<InputManager>::Awake();
    // A duplicate stops before loading, otherwise a second receiver would raise the same static
    // events again for each input.
    if (IsDuplicate()) {
        return;
    }
    if (!_actions) {
        _actions = InputActions::Load();
        if (_actions) {
            _actions->Vehicle().SetCallbacks(this);
            _actions->Camera().SetCallbacks(this);
            _actions->UI().SetCallbacks(this);
        }
    }
    // Runs even when loading failed, so the mode fields and the UI pointer behaviour are still
    // set.
    SetInputMode(InputMode::Gameplay);
}

// An id of 0 means no listener is registered, which keeps repeated enabling from adding a second
// one. The callback captures this, so it has to be removed before the manager goes away.
void InputManager::OnEnable() {
    if (_actionListener == 0 && !IsDuplicate()) {
        _actionListener = engine::InputSystem::current().AddActionChangeListener(
            [this](engine::InputAction& action, engine::InputActionChange change) {
                OnActionChange(action, change);
            });
    }
}

void InputManager::OnDisable() {
    if (_actionListener != 0) {
        engine::InputSystem::current().RemoveActionChangeListener(_actionListener);
        _actionListener = 0;
    }
}

// Calls OnDisable itself so the listener is gone before the actions are disposed; if it was
// removed earlier, the zero id makes that call a no-op.
void InputManager::OnDestroy() {
    OnDisable();
    if (_actions) {
        _actions->Dispose();
        _actions.reset();
    }
}

void InputManager::SetInputMode(InputMode mode) {
    struct Live {
        bool vehicle, camera, ui;
    };
    const int index = static_cast<int>(mode);
    // The mode's number is the row in kModes, so a new mode needs both a row in enum order and a
    // wider bound here. For example, Gameplay is row 1: Vehicle and Camera on, UI off.
    if (index >= 0 && index <= 4) {
        static constexpr Live kModes[] = {
            {false, false, false},  // Disabled
            {true, true, false},    // Gameplay
            {false, false, true},   // UI
            {false, true, true},    // Replay
            {true, false, true},    // Tutorial
        };
        const Live live = kModes[index];
        if (_actions) {
            live.vehicle ? _actions->Vehicle().Enable() : _actions->Vehicle().Disable();
            live.camera ? _actions->Camera().Enable() : _actions->Camera().Disable();
            live.ui ? _actions->UI().Enable() : _actions->UI().Disable();
        }
        if (UIManager* ui = UIManager::Instance()) {
            ui->SetPointerBehaviour(
                live.ui ? UIPointerBehaviour::SingleUnifiedPointer
                        : UIPointerBehaviour::SingleMouseOrPenButMultiTouchAndTrack);
        }
    }
    // Going from Gameplay to UI leaves Gameplay as the previous mode, but setting UI again makes
    // both UI, so a caller that wants to return should not set the same mode twice.
    PreviousInputMode = ActiveInputMode;
    ActiveInputMode = mode;
}

engine::InputDevice* InputManager::ActiveInputDevice() const {
    return _activeInputDevice != 0 ? engine::InputSystem::current().FindDevice(_activeInputDevice)
                                   : nullptr;
}

// Stores the id alone: ActiveController stays as it is and no event is raised.
void InputManager::SetActiveInputDevice(const engine::InputDevice* device) {
    _activeInputDevice = device ? device->deviceId() : 0;
}

// The tests are case-sensitive and run in sequence rather than as alternatives, so the last match
// wins: a name with both "Keyboard" and "Xbox" counts as Xbox.
InputManager::InputController InputManager::FamilyOf(const engine::InputDevice& device,
                                                     InputController current) {
    const std::string_view name = device.displayName();
    auto has = [name](std::string_view part) { return name.find(part) != std::string_view::npos; };
    InputController family = current;
    if (has("Mouse") || has("Keyboard")) {
        family = InputController::MouseAndKeyboard;
    }
    if (has("Xbox")) {
        family = InputController::Xbox;
    }
    // The platform names PlayStation pads "PS4 Controller" and "PS5 Controller".
    if (has("DualShock") || has("PS4")) {
        family = InputController::PS4;
    }
    if (has("DualSense") || has("PS5")) {
        family = InputController::PS5;
    }
    return family;
}

void InputManager::OnActionChange(engine::InputAction& action, engine::InputActionChange change) {
    if (change != engine::InputActionChange::ActionPerformed) {
        return;
    }
    engine::InputDevice* device = action.activeDevice();
    // Repeated input from the same device ends here, so the event marks a switch and not every
    // press.
    if (device == nullptr || device->deviceId() == _activeInputDevice) {
        return;
    }
    // Both fields are updated before the event, so listeners that query the manager already see
    // the new device and family.
    _activeInputDevice = device->deviceId();
    ActiveController = FamilyOf(*device, ActiveController);
    VOXAEvents::OnInputDeviceChanged.Invoke(*device);
}

engine::Gamepad* InputManager::GamepadOf(int deviceId) {
    engine::InputDevice* device = engine::InputSystem::current().FindDevice(deviceId);
    // The layout test is what makes the static_cast valid; a device of another layout reads as no
    // gamepad.
    return device && device->layout() == "Gamepad" ? static_cast<engine::Gamepad*>(device)
                                                   : nullptr;
}

void InputManager::Rumble(float lowFrequency, float highFrequency, float duration) {
    const VOXACore* core = VOXACore::Instance();
    // Without a VOXACore instance there are no settings to ask, and vibration counts as allowed.
    const bool vibrate = core == nullptr || core->InputSettings().vibrate;
    engine::Gamepad* gamepad = engine::InputSystem::current().gamepad();
    if (!vibrate || ActiveController == InputController::MouseAndKeyboard || gamepad == nullptr) {
        return;
    }
    if (duration <= 0.0f) {
        // Pulls the shared end back to now, which the max below could never do. If a rumble due to
        // end at 20 is stopped at 12, a one-second request at 13 then ends at 14 instead of
        // inheriting 20.
        _rumbleEnd = engine::Time::time();
        gamepad->SetMotorSpeeds(0.0f, 0.0f);
        return;
    }
    const float end = engine::Time::time() + duration;
    // Requests overlap: the motors run until the latest end, whichever request ends first.
    _rumbleEnd = std::max(_rumbleEnd, end);
    // The newest speeds replace the running ones at once, even if the earlier request lasts
    // longer.
    gamepad->SetMotorSpeeds(lowFrequency, highFrequency);
    // Passes the id and not the pointer, because the gamepad may be unplugged before the routine
    // finishes.
    StartCoroutine(RumbleRoutine(gamepad->deviceId(), end));
}

engine::Routine InputManager::RumbleRoutine(int gamepadId, float end) {
    while (engine::Time::time() < end) {
        co_await engine::NextFrame{};
    }
    // Each request has its own routine, and only one that has reached the latest end stops the
    // motors. With requests ending at 12 and 11.5, the second wakes at 11.5, sees 12 and leaves
    // them running; the first stops them at 12.
    if (engine::Time::time() >= _rumbleEnd) {
        if (engine::Gamepad* gamepad = GamepadOf(gamepadId)) {
            gamepad->SetMotorSpeeds(0.0f, 0.0f);
        }
    }
}

// Not filtered by phase: started, performed and canceled are all forwarded, so listeners also hear
// of the release.
void InputManager::OnThrottle(const Context& context) {
    ThrottleEvent.Invoke(context.ReadValue<float>());
}
void InputManager::OnBrake(const Context& context) {
    BrakeEvent.Invoke(context.ReadValue<float>());
}
void InputManager::OnSteer(const Context& context) {
    SteerEvent.Invoke(context.value.x);
}
void InputManager::OnHandbrake(const Context& context) {
    HandBrakeEvent.Invoke(context.ReadValue<float>());
}
void InputManager::OnBoost(const Context& context) {
    BoostEvent.Invoke(context.ReadValue<float>());
}
void InputManager::OnShiftUp(const Context& context) {
    // The receiver is subscribed to all three phases, so without this test one press could shift
    // more than once.
    if (context.performed()) {
        ShiftUpEvent.Invoke();
    }
}
void InputManager::OnShiftDown(const Context& context) {
    if (context.performed()) {
        ShiftDownEvent.Invoke();
    }
}
void InputManager::OnHorn(const Context& context) {
    if (context.performed()) {
        HornStartEvent.Invoke();
    } else if (context.canceled()) {
        HornCancelEvent.Invoke();
    }
}
void InputManager::OnHeadlights(const Context& context) {
    if (context.performed()) {
        HeadlightEvent.Invoke();
    }
}
void InputManager::OnReposition(const Context& context) {
    if (context.started()) {
        RepositionStartEvent.Invoke();
    } else if (context.performed()) {
        RepositionPerformedEvent.Invoke();
    } else if (context.canceled()) {
        RepositionCancelEvent.Invoke();
    }
}
void InputManager::OnPause(const Context& context) {
    if (context.performed()) {
        PauseEvent.Invoke();
    }
}
void InputManager::OnEngine(const Context& context) {
    if (context.performed()) {
        EngineToggleEvent.Invoke();
    }
}
void InputManager::OnChangePerspective(const Context& context) {
    if (context.performed()) {
        ChangeCameraPerspectiveEvent.Invoke(Truncated(context));
    }
}
void InputManager::OnCamClick(const Context& context) {
    if (context.performed()) {
        // Raises the same event as OnClick. In Replay mode the Camera and UI maps are both live,
        // and a listener cannot tell which one the click came from.
        OnClickEvent.Invoke();
    }
}
void InputManager::OnChangeTarget(const Context& context) {
    if (context.performed()) {
        ChangeCameraTargetEvent.Invoke(Truncated(context));
    }
}
void InputManager::OnLook(const Context& context) {
    CameraLookEvent.Invoke(context.ReadValue<engine::Vector2>());
}
void InputManager::OnLookBack(const Context& context) {
    CameraLookBackEvent.Invoke(context.ReadValue<float>());
}
void InputManager::OnBack(const Context& context) {
    if (context.performed()) {
        MenuBackEvent.Invoke();
    }
}
void InputManager::OnClick(const Context& context) {
    if (context.performed()) {
        OnClickEvent.Invoke();
    }
}
void InputManager::OnChangeTab(const Context& context) {
    if (context.performed()) {
        TabChangedEvent.Invoke(Truncated(context));
    }
}

}  // namespace VOXA
