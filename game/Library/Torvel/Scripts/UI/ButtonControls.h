#pragma once
// The on-screen scheme with steering buttons: left and right steer at full lock while a finger
// is on them, beside the pedals, the handbrake and the boost.
#include "game/Library/Torvel/Scripts/UI/BaseControls.h"

namespace Mek {

class ButtonCustom;

class ButtonControls : public BaseControls {
public:
    engine::Ref<ButtonCustom> AccelerationBtn;
    engine::Ref<ButtonCustom> BrakeReverseBtn;
    engine::Ref<ButtonCustom> LeftSteerBtn;
    engine::Ref<ButtonCustom> RightSteerBtn;
    engine::Ref<ButtonCustom> HandBrakeBtn;
    engine::Ref<ButtonCustom> BoostBtn;

    void Init(CarControllerInput* userInput) override;
    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace Mek
