#pragma once
// The racing kit's one owner of player input: owns the live action set (InputActions), is the
// only receiver of its three maps and republishes their callbacks as static events, so any
// part can listen without holding the action set. Five input modes decide which maps are live
// and how the UI treats pointers; the manager follows the device of the last performed action
// and its controller family (raising OnInputDeviceChanged on a change), and rumbles the gamepad.
// Events without listeners are not raised; float values become ints by truncation.
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/GameEvent.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputActions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputMode.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Singleton.h"

namespace engine {
class InputDevice;
class Gamepad;
}  // namespace engine

namespace VOXA {

class InputManager : public Singleton<InputManager>,
                     public IVehicleActions,
                     public ICameraActions,
                     public IUIActions {
public:
    using InputMode = VOXA::InputMode;
    using InputController = VOXA::InputController;
    using Context = engine::InputAction::CallbackContext;

    InputManager() = default;
    // A copy (a persistent object made from its template) is a fresh manager that loads its own
    // actions when it wakes.
    InputManager(const InputManager& other) : Singleton<InputManager>(other) {}
    InputManager& operator=(const InputManager&) = delete;

    static inline GameEvent<float> ThrottleEvent;
    static inline GameEvent<float> SteerEvent;
    static inline GameEvent<float> BrakeEvent;
    static inline GameEvent<float> HandBrakeEvent;
    static inline GameEvent<float> BoostEvent;
    static inline GameEvent<> ShiftUpEvent;
    static inline GameEvent<> ShiftDownEvent;
    static inline GameEvent<> HornStartEvent;
    static inline GameEvent<> HornCancelEvent;
    static inline GameEvent<> RepositionStartEvent;
    static inline GameEvent<> RepositionCancelEvent;
    static inline GameEvent<> RepositionPerformedEvent;
    static inline GameEvent<> HeadlightEvent;
    static inline GameEvent<> EngineToggleEvent;
    static inline GameEvent<int> ChangeCameraPerspectiveEvent;
    static inline GameEvent<int> ChangeCameraTargetEvent;
    static inline GameEvent<engine::Vector2> CameraLookEvent;
    static inline GameEvent<float> CameraLookBackEvent;
    static inline GameEvent<> PauseEvent;
    static inline GameEvent<> MenuBackEvent;
    static inline GameEvent<int> TabChangedEvent;
    static inline GameEvent<> OnClickEvent;

    InputMode ActiveInputMode = InputMode::Disabled;
    InputMode PreviousInputMode = InputMode::Disabled;
    InputController ActiveController = InputController::MouseAndKeyboard;

    // The device of the last performed action (none until one), found by its id so that an
    // unplugged device reads as none.
    engine::InputDevice* ActiveInputDevice() const;
    void SetActiveInputDevice(const engine::InputDevice* device);

    // The live action set; none when the definition could not be used (then there is no input).
    InputActions* Actions() const { return _actions.get(); }

    // Switches the maps (in the order Vehicle, Camera, UI) and the UI pointer behaviour, then
    // records the previous and the new mode (also when the mode does not change). A value out
    // of range switches nothing and is still recorded.
    void SetInputMode(InputMode mode);
    // Motor speeds for `duration` seconds of scaled time on the current gamepad, when the input
    // settings allow vibration and the player uses a controller; a duration of 0 or less stops
    // the motors at once. Overlapping requests keep the motors running until the latest end.
    void Rumble(float lowFrequency, float highFrequency, float duration);
    // The family a device's display name names; `current` when it names none.
    static InputController FamilyOf(const engine::InputDevice& device, InputController current);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // IVehicleActions
    void OnThrottle(const Context& context) override;
    void OnBrake(const Context& context) override;
    void OnSteer(const Context& context) override;
    void OnHandbrake(const Context& context) override;
    void OnShiftUp(const Context& context) override;
    void OnShiftDown(const Context& context) override;
    void OnHorn(const Context& context) override;
    void OnHeadlights(const Context& context) override;
    void OnBoost(const Context& context) override;
    void OnReposition(const Context& context) override;
    void OnPause(const Context& context) override;
    void OnEngine(const Context& context) override;
    // ICameraActions
    void OnChangePerspective(const Context& context) override;
    void OnCamClick(const Context& context) override;
    void OnChangeTarget(const Context& context) override;
    void OnLook(const Context& context) override;
    // The look-back button's receiver; no action is bound to it.
    void OnLookBack(const Context& context);
    // IUIActions
    void OnNavigate(const Context&) override {}
    void OnSelect(const Context&) override {}
    void OnBack(const Context& context) override;
    void OnPoint(const Context&) override {}
    void OnClick(const Context& context) override;
    void OnScrollWheel(const Context&) override {}
    void OnMiddleClick(const Context&) override {}
    void OnRightClick(const Context&) override {}
    void OnTrackedDevicePosition(const Context&) override {}
    void OnTrackedDeviceOrientation(const Context&) override {}
    void OnChangeTab(const Context& context) override;

private:
    void OnActionChange(engine::InputAction& action, engine::InputActionChange change);
    engine::Routine RumbleRoutine(int gamepadId, float end);
    static engine::Gamepad* GamepadOf(int deviceId);

    int _activeInputDevice = 0;
    std::unique_ptr<InputActions> _actions;
    int _actionListener = 0;
    // The scaled time the motors run to: the latest end of every request still running.
    float _rumbleEnd = 0.0f;
};

}  // namespace VOXA
