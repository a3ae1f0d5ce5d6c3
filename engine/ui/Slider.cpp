/*
 * Keeps a number within a range and shows it by moving a fill and a handle along one axis. Drags
 * become a fraction from 0 to 1 and moves a step; both then go through SetValue. Set stores the
 * clamped value, redraws and notifies, in that order. The direction is reduced to an axis index
 * and a reversed flag, which drawing and input share, so both must treat them alike.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

// The bounds are sorted first because std::clamp needs low <= high, and the minimum may be set
// above the maximum. Whole numbers round afterwards: 3.7 becomes 4.
float Slider::Clamp(float value) const {
    float clamped =
        std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    if (wholeNumbers_) {
        clamped = Mathf::Round(clamped);
    }
    return clamped;
}

void Slider::Set(float value, bool sendCallback) {
    const float clamped = Clamp(value);
    // An unchanged value neither redraws nor notifies, so callers that alter anything else must
    // call UpdateVisuals themselves.
    if (clamped == value_) {
        return;
    }
    value_ = clamped;
    UpdateVisuals();
    if (sendCallback) {
        // Invoked last, so listeners find the new value and visuals in place.
        onValueChanged.Invoke(value_);
    }
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
    // Needed even when the value survives, since its place in the range moves. In the same way,
    // raising the maximum from 10 to 20 takes a value of 5 from 0.5 to 0.25.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range has no meaningful fraction and would divide by nearly zero.
    if (Mathf::Approximately(minValue_, maxValue_)) {
        return 0.0f;
    }
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, normalized));
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

// Used as an index into vectors and sizes: 0 is x, 1 is y.
int Slider::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int i = axis();
    if (RectTransform* fill = fillRect_.get()) {
        auto* image = fill->gameObject().GetComponent<Image>();
        if (image && image->type() == Image::Type::Filled) {
            image->SetFillAmount(n);
        } else {
            Vector2 low = fill->anchorMin();
            Vector2 high = fill->anchorMax();
            // At 0.25 the fill spans anchors 0 to 0.25, or 0.75 to 1 when reversed. The other axis
            // keeps its anchors.
            low[i] = reversed() ? 1.0f - n : 0.0f;
            high[i] = reversed() ? 1.0f : n;
            fill->SetAnchors(low, high);
        }
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vector2 low = handle->anchorMin();
        Vector2 high = handle->anchorMax();
        // Both anchors meet at one point, so the handle moves without stretching along the axis.
        low[i] = high[i] = reversed() ? 1.0f - n : n;
        handle->SetAnchors(low, high);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The area the value spans: the handle's or the fill's container.
    RectTransform* track = nullptr;
    // The handle's parent comes first; the fill's is used only if that gives no track.
    for (RectTransform* part : {handleRect_.get(), fillRect_.get()}) {
        if (!track && part && part->transform().parent()) {
            track = RectTransform::Of(part->transform().parent()->gameObject());
        }
    }
    if (!track) {
        return;
    }
    const auto local = RectTransformUtility::ScreenPointToLocalPoint(*track, eventData.position);
    const Rect area = track->rect();
    const int i = axis();
    if (!local || area.size()[i] <= 0.0f) {
        return;
    }
    // Subtracting the minimum makes the result independent of where the local origin lies: with a
    // minimum of -100 and a size of 200, a local 50 gives 0.75, and 0.25 when reversed.
    float n = std::clamp(((*local)[i] - area.min()[i]) / area.size()[i], 0.0f, 1.0f);
    if (reversed()) {
        n = 1.0f - n;
    }
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !IsInteractable() || eventData.button != PointerButton::Left) {
        return;
    }
    // The base handles selection and the pressed look; then the value jumps to the pointer without
    // waiting for a drag.
    Selectable::OnPointerDown(eventData);
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Checked on every drag event, as the slider may be disabled while held.
    if (!isActiveAndEnabled() || !IsInteractable() || eventData.button != PointerButton::Left) {
        return;
    }
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // A slider follows the finger from the first pixel.
    eventData.useDragThreshold = false;
}

void Slider::OnMove(AxisEventData& eventData) {
    if (!isActiveAndEnabled() || !IsInteractable()) {
        Selectable::OnMove(eventData);
        return;
    }
    const bool horizontal = axis() == 0;
    // A tenth of the range, so 0 to 5 moves by 0.5.
    const float step = wholeNumbers_ ? 1.0f : (maxValue_ - minValue_) * 0.1f;
    float sign = 0.0f;
    switch (eventData.moveDir) {
        case MoveDirection::Left:
            sign = horizontal ? -1.0f : 0.0f;
            break;
        case MoveDirection::Right:
            sign = horizontal ? 1.0f : 0.0f;
            break;
        case MoveDirection::Down:
            sign = horizontal ? 0.0f : -1.0f;
            break;
        case MoveDirection::Up:
            sign = horizontal ? 0.0f : 1.0f;
            break;
        case MoveDirection::None:
            break;
    }
    // A move across the slider's axis goes on to navigation.
    if (sign == 0.0f) {
        Selectable::OnMove(eventData);
        return;
    }
    // Used even at the end of the range, so pushing further does not move the selection away.
    eventData.Use();
    SetValue(value_ + (reversed() ? -sign : sign) * step);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings a stored value into range without notifying listeners. The redraw after it is needed
    // because Set returns early when the value already fits.
    Set(value_, false);
    UpdateVisuals();
}

void Slider::RemapReferences(const ObjectRemap& remap) {
    Selectable::RemapReferences(remap);
    fillRect_ = remap.Remap(fillRect_);
    handleRect_ = remap.Remap(handleRect_);
}

}  // namespace engine
