/*
 * Turns player input into a car's driving demands, one-shot actions and a camera-rotation delta.
 * Each Update first moves the smoothed steering towards its target, then reads the camera input
 * for the platform, then the keys, so steering follows the target stored before this frame's keys
 * are read. Binding to a vehicle makes this object the car's control unless an AI driver holds it,
 * and unbinding gives that up. Driving demands are stored in fields, while actions are called
 * directly on the car, its lighting, the scene controller or the player.
 */
#include "game/Library/Torvel/Scripts/Input/CarControllerInput.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/ui/EventSystem.h"
#include "game/Library/Torvel/Scripts/AI/BaseAIControl.h"
#include "game/Library/Torvel/Scripts/Demo/GameController.h"
#include "game/Library/Torvel/Scripts/GamePlay/CarController.h"
#include "game/Library/Torvel/Scripts/Input/InputHelper.h"
#include "game/Library/Torvel/Scripts/Lights/CarLighting.h"
#include "game/Library/Torvel/Scripts/Player/PlayerController.h"
#include "game/Library/Torvel/Scripts/Utils/Settings.h"

namespace Mek {

using engine::Input;

namespace {

// Tells whether any UI element lies under the point. Without a current event system nothing counts
// as UI, so every touch is free to turn the camera.
bool OverUI(const engine::Vector2& screenPoint) {
    const engine::EventSystem* events = engine::EventSystem::current();
    return events != nullptr && !events->RaycastAll(screenPoint).empty();
}

// Truncated toward zero; an infinite or undefined value counts as the smallest integer.
int DpadValue(float axis) {
    // Casting such a value to int is undefined in C++, so it is caught first. The replacement is
    // negative, so UpdateDpad treats it as a push to the left or down.
    if (!std::isfinite(axis)) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(axis);
}

}  // namespace

bool CarControllerInput::Initialize(VehicleController* vehicle) {
    InitializePlayer::Initialize(vehicle);
    isFirstPlayer_ = true;
    // UpdateKeys compares this with the current frame before it lets the player leave.
    boundFrame_ = engine::Time::frameCount();
    if (CarController* car = Car()) {
        carLighting_.Reset(car->GetComponent<CarLighting>());
        // A car the package's path-following AI drives keeps its driver; the actions still work.
        if (car->GetComponent<PositioningAIControl>() == nullptr) {
            car->CarControl.Reset(this);
        }
    }
    return IsInitialized();
}

void CarControllerInput::Uninitialize() {
    if (CarController* car = Car()) {
        // The control is cleared only while it still points here, so a driver that has since taken
        // the car keeps it.
        if (car->CarControl.get() == this) {
            car->CarControl.Reset();
        }
    }
    carLighting_.Reset();
    InitializePlayer::Uninitialize();
}

void CarControllerInput::OnDestroy() {
    ActionExtentions::SafeInvoke(OnDestroyAction);
}

void CarControllerInput::Update() {
    horizontal_ = engine::Mathf::MoveTowards(horizontal_, targetHorizontal_,
                                             HorizontalChangeSpeed * engine::Time::deltaTime());
    if (GameSettings::IsMobilePlatform()) {
        UpdateTouchView();
    } else {
        UpdateDesktopView();
    }
    UpdateKeys();
}

void CarControllerInput::UpdateDesktopView() {
    // The threshold is on the squared length, so the stored delta has to be longer than about 0.22
    // to count as manual rotation.
    manualCameraRotation_ = RotateCameraWithMousePressed
                                ? Input::GetMouseButton(0)
                                : engine::Vec2::SqrMagnitude(viewDelta_) > 0.05f;
    viewDelta_ = {Input::GetAxis(MouseX), Input::GetAxis(MouseY)};
}

void CarControllerInput::UpdateTouchView() {
    const std::vector<engine::Touch> touches = Input::touches();
    const int count = static_cast<int>(touches.size());
    // Which finger turns the camera is decided again only when the number of touches changes. An
    // added finger can start a rotation if none is running, and a removed one ends it or hands it
    // over.
    if (count != touchCount_) {
        if (count > touchCount_ && !manualCameraRotation_) {
            rotateTouchId_ = -1;
            const auto began = std::find_if(touches.begin(), touches.end(), [](const auto& t) {
                return t.phase == engine::TouchPhase::Began;
            });
            if (began != touches.end()) {
                rotateTouchId_ = began->fingerId;
                // A finger that landed on a control is remembered but turns nothing.
                manualCameraRotation_ = !OverUI(began->position);
            }
        } else if (count < touchCount_ && manualCameraRotation_) {
            manualCameraRotation_ = false;
            rotateTouchId_ = -1;
            // Hands the rotation to the first remaining finger that is neither lifting nor over
            // the UI. With two fingers down, when the turning one leaves, the other carries on if
            // it is off the controls; otherwise rotation stops. Ended and cancelled touches are
            // skipped because they may still be in the list.
            for (const engine::Touch& touch : touches) {
                const bool lifted = touch.phase == engine::TouchPhase::Ended ||
                                    touch.phase == engine::TouchPhase::Canceled;
                if (!lifted && !OverUI(touch.position)) {
                    rotateTouchId_ = touch.fingerId;
                    manualCameraRotation_ = true;
                    break;
                }
            }
        }
        touchCount_ = count;
    }
    // Cleared each frame, so the camera gets no movement from an earlier frame when no finger is
    // turning it.
    viewDelta_ = {0.0f, 0.0f};
    if (rotateTouchId_ >= 0) {
        // Found by its finger, not by its place in the list: once an earlier finger lifts the
        // two no longer agree, and the hand-over above names the finger.
        const auto rotating = std::find_if(touches.begin(), touches.end(), [&](const auto& t) {
            return t.fingerId == rotateTouchId_;
        });
        if (rotating != touches.end()) {
            viewDelta_ = rotating->deltaPosition;
        } else {
            // The finger is gone, so its id is dropped and later frames skip the search until a
            // new one is chosen.
            rotateTouchId_ = -1;
        }
    }
}

// Turns the two d-pad axes into flags that are true for one call per push. Readings of 0, 1, 1 on
// an axis give false, true, false. The axis must read 0 before another push counts, so swinging
// straight from 1 to -1 raises nothing. Values between -1 and 1 truncate to 0.
void CarControllerInput::UpdateDpad() {
    const int x = DpadValue(InputHelper::GetAxis(DpadX));
    const int y = DpadValue(InputHelper::GetAxis(DpadY));
    dpadUpDown_ = y >= 1 && prevDpadY_ == 0;
    dpadDownDown_ = y < 0 && prevDpadY_ == 0;
    dpadRightDown_ = x >= 1 && prevDpadX_ == 0;
    dpadLeftDown_ = x < 0 && prevDpadX_ == 0;
    // Stored after the flags are worked out, since they compare against the previous reading.
    prevDpadX_ = x;
    prevDpadY_ = y;
}

void CarControllerInput::UpdateKeys() {
    // These scene keys are read ahead of the touch check below, so they work even while a phone's
    // screen is touched. They do nothing when there is no controller instance.
    if (Mek::GameController* controller = Mek::GameController::Instance()) {
        Mek::GameController& game = *controller;
        if (Input::GetKeyDown(engine::Key::F3)) {
            game.RestartScene();
        }
        if (Input::GetKeyDown(engine::Key::N)) {
            game.SetNextCar();
        }
        if (Input::GetKeyDown(engine::Key::Equals)) {
            game.ChangeTimeScale(0.1f);
        }
        if (Input::GetKeyDown(engine::Key::Minus)) {
            game.ChangeTimeScale(-0.1f);
        }
    }
    // On a phone the on-screen controls own the demands while the screen is touched.
    if (GameSettings::IsMobilePlatform() && (Input::touchCount() > 0 || Input::GetMouseButton(0))) {
        // Leaving here keeps the steering target, throttle, brake and other demands as they were
        // last set, and skips the button actions too.
        return;
    }
    // Both branches fill this by position, so their lists must keep this member order. All members
    // are bool, so two swapped entries would still compile and trigger the wrong action.
    struct Actions {
        bool nextGear, prevGear, lights, left, right, alarm, trailer, reset, restore, view, exit;
    } pressed{};
    if (UseBindingsFromInputManager) {
        // Must run before the list below is built, because that list reads the d-pad flags. It
        // also has to run once per pass, as a second call would see the push as already held.
        UpdateDpad();
        targetHorizontal_ = InputHelper::GetAxis(SteerAxis);
        acceleration_ = InputHelper::GetAxis(AccelerationAxis);
        brakeReverse_ = InputHelper::GetAxis(BrakeReverseAxis);
        boost_ = InputHelper::GetButton(BoostButton);
        handBrake_ = InputHelper::GetButton(HandBrakeButton);
        pitch_ = InputHelper::GetAxis(PitchAxis);
        const auto down = [](const std::string& name) { return InputHelper::GetButtonDown(name); };
        pressed = {down(NextGearButton),
                   down(PrevGearButton),
                   down(SwitchLightsButton),
                   down(SwitchLeftTurnLightsButton) || dpadLeftDown_,
                   down(SwitchRightTurnLightsButton) || dpadRightDown_,
                   down(SwitchAlarmButton) || dpadDownDown_,
                   down(ConnectTrailerButton) || dpadUpDown_,
                   down(ResetCarButton),
                   down(RestoreCarButton),
                   down(ChangeViewButton),
                   down(EnterExitButton)};
    } else {
        // One axis serves both pedals: 0.4 gives acceleration 0.4 and no braking, while -0.6 gives
        // no acceleration and 0.6 of brake or reverse.
        const float vertical = Input::GetAxis(VerticalAxis);
        targetHorizontal_ = Input::GetAxis(HorizontalAxis);
        acceleration_ = std::clamp(vertical, 0.0f, 1.0f);
        brakeReverse_ = -std::clamp(vertical, -1.0f, 0.0f);
        boost_ = Input::GetKey(BoostKey);
        handBrake_ = Input::GetKey(HandBrakeKey);
        // With both pitch keys held, the up key wins.
        pitch_ = Input::GetKey(PichUpKey) ? 1.0f : Input::GetKey(PichDownKey) ? -1.0f : 0.0f;
        const auto down = [](engine::Key key) { return Input::GetKeyDown(key); };
        pressed = {down(NextGearKey),
                   down(PrevGearKey),
                   down(SwitchLightsKey),
                   down(SwitchLeftTurnLightsKey),
                   down(SwitchRightTurnLightsKey),
                   down(SwitchAlarmKey),
                   down(ConnectTrailerKey),
                   down(ResetCarKey),
                   down(RestoreCarKey),
                   down(ChangeViewKey),
                   down(EnterExitKey)};
    }
    // The checks are independent, so several actions can run in one frame. Exit is tested last, so
    // the others have already been carried out by the time the player leaves.
    if (pressed.nextGear)
        NextGear();
    if (pressed.prevGear)
        PrevGear();
    if (pressed.lights)
        SwitchLights();
    if (pressed.left)
        SwitchLeftTurnSignal();
    if (pressed.right)
        SwitchRightTurnSignal();
    if (pressed.alarm)
        SwitchAlarm();
    if (pressed.trailer)
        ConnectTrailer();
    if (pressed.reset)
        ResetCar();
    if (pressed.restore)
        RestoreCar();
    if (pressed.view)
        ChangeView();
    // The key press that got the player in (the same key by default) must not get them out.
    if (pressed.exit && engine::Time::frameCount() != boundFrame_)
        TryExitFromCar();
}

// Gear changes need a car: when Car() gives null, the request is dropped.
void CarControllerInput::NextGear() {
    if (CarController* car = Car()) {
        car->NextGear();
    }
}

void CarControllerInput::PrevGear() {
    if (CarController* car = Car()) {
        car->PrevGear();
    }
}

void CarControllerInput::SwitchLights() {
    // The lighting component was looked up at binding and is optional, so a car without one
    // ignores this and the turn-signal and alarm actions.
    if (carLighting_) {
        carLighting_->SwitchMainLights();
    }
}

void CarControllerInput::SwitchLeftTurnSignal() {
    if (carLighting_) {
        carLighting_->TurnsEnable(TurnsStates::Left);
    }
}

void CarControllerInput::SwitchRightTurnSignal() {
    if (carLighting_) {
        carLighting_->TurnsEnable(TurnsStates::Right);
    }
}

void CarControllerInput::SwitchAlarm() {
    if (carLighting_) {
        carLighting_->TurnsEnable(TurnsStates::Alarm);
    }
}

void CarControllerInput::ResetCar() {
    // Reset and restore go through Vehicle() instead of Car(), and are ignored when it gives null.
    if (VehicleController* vehicle = Vehicle()) {
        vehicle->ResetVehicle();
    }
}

void CarControllerInput::RestoreCar() {
    if (VehicleController* vehicle = Vehicle()) {
        vehicle->RestoreVehicle();
    }
}

void CarControllerInput::ChangeView() {
    ActionExtentions::SafeInvoke(OnChangeViewAction);
}

void CarControllerInput::TryExitFromCar() {
    // The player is looked up through the parents at the moment of the request, so nothing happens
    // unless a PlayerController is found there.
    if (auto* rig = GetComponentInParent<PlayerController>()) {
        rig->ExitFromCar();
    }
}

}  // namespace Mek
