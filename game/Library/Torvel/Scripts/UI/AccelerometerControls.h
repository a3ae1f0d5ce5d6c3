#pragma once
// The on-screen scheme that steers by tilting the phone: the tilt beyond DeadZone degrees
// reaches full lock MaxAngle degrees further on; while the car slides forward the slide angle is
// added so that holding the phone level counter-steers.
#include "game/Library/Torvel/Scripts/UI/BaseControls.h"

namespace Mek {

class ButtonCustom;

class AccelerometerControls : public BaseControls {
public:
    float DeadZone = 5.0f;
    float MaxAngle = 45.0f;
    float AccelerometerLerpSpeed = 500.0f;
    engine::Ref<ButtonCustom> AccelerationBtn;
    engine::Ref<ButtonCustom> BrakeReverseBtn;
    engine::Ref<ButtonCustom> HandBrakeBtn;
    engine::Ref<ButtonCustom> BoostBtn;
    float HorizontalAxis = 0.0f;

    // The steering (-1..1) a tilt of `accelerometerX` g asks for, before the slide help.
    float TiltAngle(float accelerometerX) const;

    void Init(CarControllerInput* userInput) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focus) override;
    void Update() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace Mek
