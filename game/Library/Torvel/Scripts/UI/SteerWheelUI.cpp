/*
 * Turns finger movement around the wheel's centre into an angle, and that angle into a steering
 * value. The pointer events only mark the wheel as held and record where it was grabbed; Update
 * does the rest each frame, either following the touch or easing the wheel back. It then rotates
 * the object and stores the output that HorizontalControl returns.
 */
#include "game/Library/Torvel/Scripts/UI/SteerWheelUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/EventData.h"
#include "game/Library/Torvel/Scripts/GamePlay/CarController.h"
#include "game/Library/Torvel/Scripts/Input/CarControllerInput.h"
#include "game/Library/Torvel/Scripts/Input/InputHelper.h"

namespace Mek {

void SteerWheelUI::Init(CarControllerInput* userInput) {
    userInput_.Reset(userInput);
}

CarController* SteerWheelUI::Car() const {
    return userInput_ ? userInput_->Car() : nullptr;
}

engine::Vector2 SteerWheelUI::ScreenPosition() const {
    const engine::Vector3 position = transform().position();
    return {position.x, position.y};
}

void SteerWheelUI::OnPointerDown(engine::PointerEventData& eventData) {
    WheelIsPressed = true;
    // Offsets run from the touch to the centre, here and in Update. Recording one at the press
    // makes the first frame measure from the grab point, so the wheel does not jump to the finger.
    PrevTouchPos = ScreenPosition() - eventData.position;
}

void SteerWheelUI::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    WheelIsPressed = false;
}

void SteerWheelUI::Update() {
    const CarController* car = Car();
    // The angle limit also keeps the assist strictly between -1 and 1.
    const bool help =
        car != nullptr && car->CurrentSpeed() > 1.0f && std::abs(car->VelocityAngle()) < 90.0f;
    const float va = car != nullptr ? car->VelocityAngle() / 90.0f : 0.0f;
    const float assist = help ? va : 0.0f;
    if (!WheelIsPressed) {
        // At the default 360 degrees per second, a wheel at 180 is back at 0 in half a second.
        CurrentSteerAngle =
            engine::Mathf::MoveTowards(CurrentSteerAngle, assist * MaxSteerWheelAngle,
                                       SteerWheelToDefaultSpeed * engine::Time::deltaTime());
    } else {
        const engine::Vector2 touch = InputHelper::GetNearestTouchPosition(ScreenPosition());
        const engine::Vector2 offset = ScreenPosition() - touch;
        // A zero offset has no direction, so a finger exactly on the centre turns nothing in this
        // frame or the next.
        const bool measurable = engine::Vec2::SqrMagnitude(PrevTouchPos) > 0.0f &&
                                engine::Vec2::SqrMagnitude(offset) > 0.0f;
        const float turned = measurable ? engine::Vec2::SignedAngle(PrevTouchPos, offset) : 0.0f;
        // Turn beyond the limit is dropped: 170 plus 20 gives 180, and turning back acts at once.
        // MaxSteerWheelAngle must not be negative, or the bounds would be reversed.
        CurrentSteerAngle =
            std::clamp(CurrentSteerAngle + turned, -MaxSteerWheelAngle, MaxSteerWheelAngle);
        PrevTouchPos = offset;
    }
    transform().SetLocalRotation(engine::Quat::AngleAxis(CurrentSteerAngle, engine::Vec3::Forward));
    // Without assist, an angle of 90 out of 180 gives -0.5.
    horizontalControl_ =
        MaxSteerWheelAngle != 0.0f
            ? std::clamp(-CurrentSteerAngle / MaxSteerWheelAngle + assist, -1.0f, 1.0f)
            : 0.0f;
}

}  // namespace Mek
