#pragma once
// The base of the on-screen driving schemes: a scheme is handed the rig's input once and
// feeds it through its setters while the scheme's object is active.
#include "engine/core/Behaviour.h"

namespace Mek {

class CarController;
class CarControllerInput;

class BaseControls : public engine::Behaviour {
public:
    CarControllerInput* UserInput() const { return userInput_.get(); }
    virtual void Init(CarControllerInput* userInput);

protected:
    // The input's bound car, or null.
    CarController* Car() const;
    // Both pedals and the two hold buttons every scheme has.
    void BindPedals(class ButtonCustom* acceleration, ButtonCustom* brakeReverse,
                    ButtonCustom* handBrake, ButtonCustom* boost);

private:
    engine::Ref<CarControllerInput> userInput_;
};

}  // namespace Mek
