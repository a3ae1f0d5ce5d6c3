#pragma once
// The on-screen scheme with a steering wheel: the wheel's output is the input's steering
// target every frame, beside the pedals, the handbrake and the boost.
#include "game/Library/Torvel/Scripts/UI/BaseControls.h"

namespace Mek {

class ButtonCustom;
class SteerWheelUI;

class SteerWheelControls : public BaseControls {
public:
    engine::Ref<Mek::SteerWheelUI> SteerWheelUI;
    engine::Ref<ButtonCustom> AccelerationBtn;
    engine::Ref<ButtonCustom> BrakeReverseBtn;
    engine::Ref<ButtonCustom> HandBrakeBtn;
    engine::Ref<ButtonCustom> BoostBtn;

    void Init(CarControllerInput* userInput) override;
    void Update() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace Mek
