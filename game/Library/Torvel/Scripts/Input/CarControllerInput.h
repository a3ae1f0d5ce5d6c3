#pragma once
// The player rig's input part: turns keys (or named bindings), the mouse and touches into the
// bound car's driving demands, into view input for the rig's camera and into one-shot actions
// (gears, lights, reset, next camera, leaving the vehicle). The on-screen controls drive it
// through the setters. The car reads it as its control source every physics step, unless the
// car is driven by the package's path-following AI.
#include <string>

#include "engine/input/Key.h"
#include "engine/math/Vector.h"
#include "game/Library/Torvel/Scripts/GamePlay/ICarControl.h"
#include "game/Library/Torvel/Scripts/Player/InitializePlayer.h"
#include "game/Library/Torvel/Scripts/Utils/ActionExtentions.h"

namespace Mek {

class CarLighting;

class CarControllerInput : public InitializePlayer, public ICarControl {
public:
    float HorizontalChangeSpeed = 10.0f;
    bool RotateCameraWithMousePressed = false;
    bool UseBindingsFromInputManager = false;
    std::string HorizontalAxis = "Horizontal";
    std::string VerticalAxis = "Vertical";
    engine::Key PichUpKey = engine::Key::Numpad8;
    engine::Key PichDownKey = engine::Key::Numpad2;
    engine::Key NextGearKey = engine::Key::LeftShift;
    engine::Key PrevGearKey = engine::Key::RightShift;
    engine::Key SwitchLightsKey = engine::Key::L;
    engine::Key SwitchLeftTurnLightsKey = engine::Key::Q;
    engine::Key SwitchRightTurnLightsKey = engine::Key::E;
    engine::Key SwitchAlarmKey = engine::Key::X;
    engine::Key ConnectTrailerKey = engine::Key::T;
    engine::Key ResetCarKey = engine::Key::R;
    engine::Key RestoreCarKey = engine::Key::F2;
    engine::Key ChangeViewKey = engine::Key::C;
    engine::Key HandBrakeKey = engine::Key::Space;
    engine::Key BoostKey = engine::Key::LeftAlt;
    engine::Key EnterExitKey = engine::Key::F;
    std::string SteerAxis = "Steer";
    std::string AccelerationAxis = "Acceleration";
    std::string BrakeReverseAxis = "BrakeReverse";
    std::string PitchAxis = "Pitch";
    std::string NextGearButton = "NextGear";
    std::string PrevGearButton = "PrevGear";
    std::string SwitchLightsButton = "SwitchLights";
    std::string SwitchLeftTurnLightsButton = "SwitchLeftTurnLights";
    std::string SwitchRightTurnLightsButton = "SwitchRightTurnLights";
    std::string SwitchAlarmButton = "SwitchAlarm";
    std::string ConnectTrailerButton = "ConnectTrailer";
    std::string ResetCarButton = "ResetCar";
    std::string RestoreCarButton = "RestoreCar";
    std::string ChangeViewButton = "ChangeView";
    std::string HandBrakeButton = "HandBrake";
    std::string BoostButton = "Boost";
    std::string EnterExitButton = "EnterExit";
    std::string DpadX = "DpadX";
    std::string DpadY = "DpadY";
    std::string MouseX = "Mouse X";
    std::string MouseY = "Mouse Y";

    Action<> OnChangeViewAction;
    Action<> OnDestroyAction;

    // ICarControl: what the bound car reads each physics step.
    float Acceleration() const override { return acceleration_; }
    float BrakeReverse() const override { return brakeReverse_; }
    float HandBrakeInputReverse() const override { return 0.0f; }
    float Horizontal() const override { return horizontal_; }
    float Pitch() const override { return pitch_; }
    bool HandBrake() const override { return handBrake_; }
    bool Boost() const override { return boost_; }

    engine::Vector2 ViewDelta() const { return viewDelta_; }
    bool ManualCameraRotation() const { return manualCameraRotation_; }
    bool IsFirstPlayer() const { return isFirstPlayer_; }
    float TargetHorizontal() const { return targetHorizontal_; }

    bool Initialize(VehicleController* vehicle) override;
    void Uninitialize() override;
    void Update() override;
    void OnDestroy() override;

    // For the on-screen controls.
    void SetAcceleration(float value) { acceleration_ = value; }
    void SetBrakeReverse(float value) { brakeReverse_ = value; }
    void SetSteer(float value) { targetHorizontal_ = value; }
    void SetPitch(float value) { pitch_ = value; }
    void SetHandBrake(bool value) { handBrake_ = value; }
    void SetBoost(bool value) { boost_ = value; }
    void SetViewDelta(const engine::Vector2& value) { viewDelta_ = value; }

    void NextGear();
    void PrevGear();
    void SwitchLights();
    void SwitchLeftTurnSignal();
    void SwitchRightTurnSignal();
    void SwitchAlarm();
    // The package's bikes carry no hitch; kept so that a control can be wired to it.
    void ConnectTrailer() {}
    void ResetCar();
    void RestoreCar();
    void ChangeView();
    void TryExitFromCar();

private:
    void UpdateDesktopView();
    void UpdateTouchView();
    void UpdateDpad();
    void UpdateKeys();

    float horizontal_ = 0.0f;
    float acceleration_ = 0.0f;
    float brakeReverse_ = 0.0f;
    float pitch_ = 0.0f;
    bool handBrake_ = false;
    bool boost_ = false;
    engine::Vector2 viewDelta_{0.0f};
    bool manualCameraRotation_ = false;
    float targetHorizontal_ = 0.0f;
    engine::Ref<CarLighting> carLighting_;
    int touchCount_ = 0;
    int rotateTouchId_ = -1;
    bool isFirstPlayer_ = false;
    int boundFrame_ = -1;
    int prevDpadX_ = 0;
    int prevDpadY_ = 0;
    bool dpadUpDown_ = false;
    bool dpadDownDown_ = false;
    bool dpadLeftDown_ = false;
    bool dpadRightDown_ = false;
};

}  // namespace Mek
