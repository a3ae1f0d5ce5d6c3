/*
 * Steers with two on-screen buttons that send full lock while the pointer is over them and centre
 * on leaving. The pedals and hold buttons are bound by the base class.
 */
#include "game/Library/Torvel/Scripts/UI/ButtonControls.h"

#include "engine/core/Instantiate.h"
#include "game/Library/Torvel/Scripts/Input/CarControllerInput.h"
#include "game/Library/Torvel/Scripts/UI/ButtonCustom.h"

namespace Mek {

void ButtonControls::Init(CarControllerInput* userInput) {
    BaseControls::Init(userInput);
    BindPedals(AccelerationBtn.get(), BrakeReverseBtn.get(), HandBrakeBtn.get(), BoostBtn.get());
    // Builds a handler for a fixed steering value. The value is copied into it, while the input is
    // looked up at each event and skipped when null.
    const auto steer = [this](float value) {
        return [this, value] {
            if (CarControllerInput* in = UserInput()) {
                in->SetSteer(value);
            }
        };
    };
    if (LeftSteerBtn) {
        // Left is -1 and right is 1, sent directly without smoothing; the latest event from either
        // button sets the steering.
        LeftSteerBtn->OnPointerEnterAction.Add(steer(-1.0f));
        LeftSteerBtn->OnPointerExitAction.Add(steer(0.0f));
    }
    if (RightSteerBtn) {
        RightSteerBtn->OnPointerEnterAction.Add(steer(1.0f));
        RightSteerBtn->OnPointerExitAction.Add(steer(0.0f));
    }
}

void ButtonControls::RemapReferences(const engine::ObjectRemap& remap) {
    AccelerationBtn = remap.Remap(AccelerationBtn);
    BrakeReverseBtn = remap.Remap(BrakeReverseBtn);
    LeftSteerBtn = remap.Remap(LeftSteerBtn);
    RightSteerBtn = remap.Remap(RightSteerBtn);
    HandBrakeBtn = remap.Remap(HandBrakeBtn);
    BoostBtn = remap.Remap(BoostBtn);
}

}  // namespace Mek
