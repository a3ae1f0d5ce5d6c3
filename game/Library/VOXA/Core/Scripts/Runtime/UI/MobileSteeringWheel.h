#pragma once
// The on-screen steering wheel: a finger turns it by circling its centre (clockwise turns right
// on either side of the centre); within 20 px of the centre a drag turns nothing. The angle is
// held to -maxAngle..maxAngle and, once let go, returns to 0 at recenterSpeed. Every frame the
// wheel writes (angle / maxAngle, 0) into its input control, also when unchanged, so the steer
// action always reads the wheel's current angle.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class BaseEventData;
}

namespace VOXA {

class MobileSteeringWheel : public engine::Behaviour {
public:
    static constexpr float kDeadZonePixels = 20.0f;

    std::string m_ControlPath = "<Gamepad>/leftStick/x";
    engine::Ref<engine::RectTransform> rectTransform;
    float maxAngle = 90.0f;
    float recenterSpeed = 200.0f;

    const std::string& controlPathInternal() const { return m_ControlPath; }

    void Start() override;
    void Update() override;

    // The angle in degrees (0 to 180) between the screen's up and the way from centre to point;
    // 0 at the centre.
    static float AngleOf(const engine::Vector2& centre, const engine::Vector2& point);

    // The pointer steps, in screen pixels; the wheel's centre is given with the press.
    void PressEvent(const engine::Vector2& centre, const engine::Vector2& point);
    void DragEvent(const engine::Vector2& point);
    void ReleaseEvent(const engine::Vector2& point);
    // The return to the centre and the graphic's turn, for a frame of `deltaTime` seconds.
    void Step(float deltaTime);

    float GetClampedValue() const;
    float WheelAngle() const { return _wheelAngle; }
    bool IsHeld() const { return _wheelBeingHeld; }

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    engine::Vector2 _centerPoint{0.0f, 0.0f};
    float _wheelAngle = 0.0f;
    float _wheelPrevAngle = 0.0f;
    bool _wheelBeingHeld = false;
};

}  // namespace VOXA
