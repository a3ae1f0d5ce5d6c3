/*
 * Drag deltas add up in StickPos, which Move limits to a circle and turns into both the input and
 * the icon's position.
 */
#include "game/Library/Torvel/Scripts/UI/MobileStickUI.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Mek {

namespace {

// The dead zone is subtracted, not just cut off, so the input grows from 0 at its edge without a
// jump. With the defaults, 30 gives 0, 115 gives 85 / 230 = 0.37 and 200 gives 0.74.
float BeyondDeadZone(float value, float deadZone, float maxRadius) {
    if (std::abs(value) <= deadZone) {
        return 0.0f;
    }
    const float beyond = value > 0.0f ? value - deadZone : value + deadZone;
    return beyond / (maxRadius + deadZone);
}

}  // namespace

void MobileStickUI::Start() {
    if (StickIcon) {
        StickImageRectTR.Reset(StickIcon->GetComponent<engine::RectTransform>());
    }
}

void MobileStickUI::OnDisable() {
    isPressed_ = false;
    inputValue_ = {0.0f, 0.0f};
}

void MobileStickUI::OnBeginDrag(engine::PointerEventData& /*eventData*/) {
    isPressed_ = true;
}

void MobileStickUI::OnDrag(engine::PointerEventData& eventData) {
    Move(eventData.delta);
}

void MobileStickUI::Move(const engine::Vector2& delta) {
    StickPos = StickPos + delta;
    // Limits the length, not each axis, so the direction is kept: (300, 400) becomes (120, 160) at
    // a radius of 200.
    if (engine::Vec2::Magnitude(StickPos) > MaxRadius) {
        StickPos = engine::Vec2::Normalized(StickPos) * MaxRadius;
    }
    inputValue_ = {BeyondDeadZone(StickPos.x, DeadZone, MaxRadius),
                   BeyondDeadZone(StickPos.y, DeadZone, MaxRadius)};
    if (StickImageRectTR) {
        StickImageRectTR->SetAnchoredPosition(StickPos);
    }
}

void MobileStickUI::OnEndDrag(engine::PointerEventData& /*eventData*/) {
    isPressed_ = false;
    inputValue_ = {0.0f, 0.0f};
    // The next drag adds to StickPos, so it has to start from the centre again.
    StickPos = {0.0f, 0.0f};
    if (StickImageRectTR) {
        StickImageRectTR->SetAnchoredPosition(StickPos);
    }
}

void MobileStickUI::RemapReferences(const engine::ObjectRemap& remap) {
    StickIcon = remap.Remap(StickIcon);
    StickImageRectTR = remap.Remap(StickImageRectTR);
}

}  // namespace Mek
