#pragma once
// A draggable steering wheel on the screen: the finger turns it (up to MaxSteerWheelAngle
// either way), released it returns to centre, or to the angle that counter-steers a forward
// slide. Turning it counter-clockwise steers left.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventHandlers.h"

namespace Mek {

class CarController;
class CarControllerInput;

class SteerWheelUI : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
public:
    float MaxSteerWheelAngle = 180.0f;
    float SteerWheelToDefaultSpeed = 360.0f;
    float CurrentSteerAngle = 0.0f;
    bool WheelIsPressed = false;
    engine::Vector2 PrevTouchPos{0.0f};

    float HorizontalControl() const { return horizontalControl_; }
    CarControllerInput* UserInput() const { return userInput_.get(); }
    void Init(CarControllerInput* userInput);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void Update() override;

private:
    CarController* Car() const;
    engine::Vector2 ScreenPosition() const;

    float horizontalControl_ = 0.0f;
    engine::Ref<CarControllerInput> userInput_;
};

}  // namespace Mek
