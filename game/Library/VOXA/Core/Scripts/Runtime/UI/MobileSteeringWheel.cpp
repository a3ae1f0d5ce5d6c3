/*
 * Turns pointer gestures into a steering value. Start hooks press, drag and release to an
 * EventTrigger; press fixes the centre and a first angle, drags add the change in angle to
 * _wheelAngle, and release lets go. Update then runs Step, which recentres a free wheel, turns the
 * graphic and sends the value. Drags depend on the centre and _wheelPrevAngle left by the press.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MobileSteeringWheel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/ComponentExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/OnScreenControl.h"

namespace VOXA {
namespace {

const engine::PointerEventData* AsPointer(engine::BaseEventData& data) {
    return dynamic_cast<const engine::PointerEventData*>(&data);
}

}  // namespace

void MobileSteeringWheel::Start() {
    if (!rectTransform) {
        return;
    }
    auto& trigger =
        Extensions::ComponentExtensions::GetOrAddComponent<engine::EventTrigger>(gameObject());
    // The callbacks hold a Ref, not this, and check it when called, so an event that outlives the
    // wheel does nothing.
    const engine::Ref<MobileSteeringWheel> self(*this);
    engine::EventTrigger::Entry down;
    down.eventID = engine::EventTriggerType::PointerDown;
    down.callback.AddListener([self](engine::BaseEventData& data) {
        MobileSteeringWheel* wheel = self.get();
        const engine::PointerEventData* pointer = AsPointer(data);
        if (wheel == nullptr || pointer == nullptr || !wheel->rectTransform) {
            return;
        }
        const auto centre =
            engine::RectTransformUtility::ScreenCenterOf(wheel->rectTransform->gameObject());
        // If no centre can be found, the press point stands in for it, and the first angle is 0.
        wheel->PressEvent(centre.value_or(pointer->position), pointer->position);
    });
    engine::EventTrigger::Entry drag;
    drag.eventID = engine::EventTriggerType::Drag;
    drag.callback.AddListener([self](engine::BaseEventData& data) {
        if (MobileSteeringWheel* wheel = self.get(); wheel && AsPointer(data)) {
            wheel->DragEvent(AsPointer(data)->position);
        }
    });
    engine::EventTrigger::Entry up;
    up.eventID = engine::EventTriggerType::PointerUp;
    up.callback.AddListener([self](engine::BaseEventData& data) {
        if (MobileSteeringWheel* wheel = self.get(); wheel && AsPointer(data)) {
            wheel->ReleaseEvent(AsPointer(data)->position);
        }
    });
    trigger.triggers.push_back(std::move(down));
    trigger.triggers.push_back(std::move(drag));
    trigger.triggers.push_back(std::move(up));
    rectTransform->SetPivot({0.5f, 0.5f});
}

float MobileSteeringWheel::AngleOf(const engine::Vector2& centre, const engine::Vector2& point) {
    const engine::Vector2 d = point - centre;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length <= 0.0f) {
        return 0.0f;
    }
    // Rounding could push the ratio just past 1, where acos returns NaN.
    const float cosine = std::clamp(d.y / length, -1.0f, 1.0f);
    return std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
}

void MobileSteeringWheel::PressEvent(const engine::Vector2& centre, const engine::Vector2& point) {
    // _wheelAngle is kept, so a wheel caught on its way back turns on from where it is.
    _wheelBeingHeld = true;
    _centerPoint = centre;
    _wheelPrevAngle = AngleOf(_centerPoint, point);
}

void MobileSteeringWheel::DragEvent(const engine::Vector2& point) {
    const float a = AngleOf(_centerPoint, point);
    const engine::Vector2 d = point - _centerPoint;
    if (d.x * d.x + d.y * d.y > kDeadZonePixels * kDeadZonePixels) {
        const float change = a - _wheelPrevAngle;
        // The angle from up has no side, so the sign comes from the half the pointer is in.
        // Clockwise from (-50, 0) to (-30, 30) about (0, 0) goes from 90 to 45, a change of -45,
        // which the left half turns into +45.
        _wheelAngle += point.x > _centerPoint.x ? change : -change;
    }
    _wheelAngle = std::clamp(_wheelAngle, -maxAngle, maxAngle);
    // Stored inside the dead zone too, so a drag leaving it does not jump by the angle passed
    // there.
    _wheelPrevAngle = a;
}

void MobileSteeringWheel::ReleaseEvent(const engine::Vector2& point) {
    DragEvent(point);
    _wheelBeingHeld = false;
}

void MobileSteeringWheel::Update() {
    Step(engine::Time::deltaTime());
}

void MobileSteeringWheel::Step(float deltaTime) {
    engine::RectTransform* graphic = rectTransform.get();
    if (graphic == nullptr) {
        return;
    }
    if (!_wheelBeingHeld && std::abs(_wheelAngle) > 1e-4f) {
        const float step = recenterSpeed * deltaTime;
        // Stops at 0 instead of overshooting: at 200 degrees a second and frames of 0.02 s the
        // step is 4, so 10 goes to 6, 2 and 0.
        _wheelAngle =
            std::abs(_wheelAngle) <= step ? 0.0f : _wheelAngle - std::copysign(step, _wheelAngle);
    }
    graphic->transform().SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, -_wheelAngle));
    OnScreenControl::Send(m_ControlPath, {GetClampedValue(), 0.0f});
}

float MobileSteeringWheel::GetClampedValue() const {
    // Guards the division when maxAngle is 0. With a maxAngle of 90, an angle of -45 gives -0.5.
    return maxAngle > 0.0f ? std::clamp(_wheelAngle / maxAngle, -1.0f, 1.0f) : 0.0f;
}

void MobileSteeringWheel::RemapReferences(const engine::ObjectRemap& remap) {
    rectTransform = remap.Remap(rectTransform);
}

}  // namespace VOXA
