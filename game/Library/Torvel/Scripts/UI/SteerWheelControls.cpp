/*
 * Init hands the same input to the base scheme and to the wheel, and from then on Update copies
 * the wheel's output into that input's steering every frame. The wheel works out its angle in its
 * own Update, so this class only passes the result on.
 */
#include "game/Library/Torvel/Scripts/UI/SteerWheelControls.h"

#include "engine/core/Instantiate.h"
#include "game/Library/Torvel/Scripts/Input/CarControllerInput.h"
#include "game/Library/Torvel/Scripts/UI/ButtonCustom.h"
#include "game/Library/Torvel/Scripts/UI/SteerWheelUI.h"

namespace Mek {

void SteerWheelControls::Init(CarControllerInput* userInput) {
    BaseControls::Init(userInput);
    BindPedals(AccelerationBtn.get(), BrakeReverseBtn.get(), HandBrakeBtn.get(), BoostBtn.get());
    if (SteerWheelUI) {
        SteerWheelUI->Init(userInput);
    }
}

void SteerWheelControls::Update() {
    // Without an input or a wheel the steering target is left as it was, not set to zero.
    if (CarControllerInput* input = UserInput(); input != nullptr && SteerWheelUI) {
        input->SetSteer(SteerWheelUI->HorizontalControl());
    }
}

void SteerWheelControls::RemapReferences(const engine::ObjectRemap& remap) {
    SteerWheelUI = remap.Remap(SteerWheelUI);
    AccelerationBtn = remap.Remap(AccelerationBtn);
    BrakeReverseBtn = remap.Remap(BrakeReverseBtn);
    HandBrakeBtn = remap.Remap(HandBrakeBtn);
    BoostBtn = remap.Remap(BoostBtn);
}

}  // namespace Mek
