/*
 * Holds the input that a driving scheme feeds and wires the buttons common to the schemes. Button
 * events call handlers that look up the input at that moment and write to its setters, so a
 * missing input simply makes them do nothing. Init stores the input; binding is a separate step
 * that derived schemes take.
 */
#include "game/Library/Torvel/Scripts/UI/BaseControls.h"

#include "game/Library/Torvel/Scripts/Input/CarControllerInput.h"
#include "game/Library/Torvel/Scripts/UI/ButtonCustom.h"

namespace Mek {

void BaseControls::Init(CarControllerInput* userInput) {
    userInput_.Reset(userInput);
}

CarController* BaseControls::Car() const {
    return userInput_ ? userInput_->Car() : nullptr;
}

void BaseControls::BindPedals(ButtonCustom* acceleration, ButtonCustom* brakeReverse,
                              ButtonCustom* handBrake, ButtonCustom* boost) {
    // Captures the scheme rather than the input, so a later Init takes effect on buttons already
    // bound. The scheme must outlive the handlers.
    const auto input = [this] { return userInput_.get(); };
    // Each button is optional. Handlers are added and not replaced, so binding twice makes every
    // event call its setter twice.
    if (acceleration != nullptr) {
        acceleration->OnPointerDownAction.Add([input] {
            if (auto* in = input())
                in->SetAcceleration(1.0f);
        });
        acceleration->OnPointerUpAction.Add([input] {
            if (auto* in = input())
                in->SetAcceleration(0.0f);
        });
    }
    if (brakeReverse != nullptr) {
        brakeReverse->OnPointerDownAction.Add([input] {
            if (auto* in = input())
                in->SetBrakeReverse(1.0f);
        });
        brakeReverse->OnPointerUpAction.Add([input] {
            if (auto* in = input())
                in->SetBrakeReverse(0.0f);
        });
    }
    if (handBrake != nullptr) {
        // Handbrake and boost follow the pointer entering and leaving, unlike the pedals, which
        // follow press and release.
        handBrake->OnPointerEnterAction.Add([input] {
            if (auto* in = input())
                in->SetHandBrake(true);
        });
        handBrake->OnPointerExitAction.Add([input] {
            if (auto* in = input())
                in->SetHandBrake(false);
        });
    }
    if (boost != nullptr) {
        boost->OnPointerEnterAction.Add([input] {
            if (auto* in = input())
                in->SetBoost(true);
        });
        boost->OnPointerExitAction.Add([input] {
            if (auto* in = input())
                in->SetBoost(false);
        });
    }
}

}  // namespace Mek
