/*
 * Moves a content rectangle in answer to drags, wheel input and its own momentum. Pointer handlers
 * set the position directly, while LateUpdate springs back overshoot, lets the content glide,
 * measures the drag's speed and reports changes. OffsetFor is the shared rule for limits: it gives
 * the correction that brings content back, and callers apply it in full, softened or over time.
 * Bounds are compared in the viewport's local space, whereas movement is written to the content's
 * anchored position.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// Offsets below this are rounding, not content out of place.
constexpr float kTolerance = 0.001f;

// The resistance of a dragged overshoot: it grows ever slower towards the view's size.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    // The first units of overshoot move the content by about 0.55 each, and the result never
    // reaches viewSize. In a view of 100, an overshoot of 100 shows as about 35.5.
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

}  // namespace

// Drag state, velocity and the previous-frame record keep their defaults, so the copy's first
// LateUpdate only records its state and raises no event.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Behaviour(other),
      horizontal(other.horizontal),
      vertical(other.vertical),
      movementType(other.movementType),
      elasticity(other.elasticity),
      inertia(other.inertia),
      decelerationRate(other.decelerationRate),
      scrollSensitivity(other.scrollSensitivity),
      onValueChanged(other.onValueChanged),
      content_(other.content_),
      viewport_(other.viewport_) {}

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* view = viewport_.get()) {
        return view;
    }
    return RectTransform::Of(gameObject());
}

Rect ScrollRect::ViewBounds() const {
    const RectTransform* view = viewRect();
    return view ? view->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform* content = content_.get();
    const RectTransform* view = viewRect();
    if (!content || !view) {
        return {};
    }
    const auto corners = content->worldCorners();
    view->ForceUpdateRectTransforms();
    const Matrix4x4 toView = view->transform().worldToLocalMatrix();
    // Starting from infinities lets the first corner set both limits. Rotated content gets the
    // upright box that encloses its four corners.
    Vector2 low{INFINITY, INFINITY};
    Vector2 high{-INFINITY, -INFINITY};
    for (const Vector3& corner : corners) {
        const Vector3 local = Vector3(toView * Vector4(corner, 1.0f));
        low = Vec2::Min(low, {local.x, local.y});
        high = Vec2::Max(high, {local.x, local.y});
    }
    return Rect::MinMax(low.x, low.y, high.x, high.y);
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    const Rect contentBounds = ContentBounds();
    const Rect viewBounds = ViewBounds();
    const float hidden = contentBounds.size()[axis] - viewBounds.size()[axis];
    // Settles the case without a scroll range before the division below. Otherwise content of 1000
    // in a view of 400 hides 600, and a lower edge 150 below the view's reads 0.25.
    if (hidden <= 0.0f || Mathf::Approximately(hidden, 0.0f)) {
        return viewBounds.min()[axis] > contentBounds.min()[axis] ? 1.0f : 0.0f;
    }
    return (viewBounds.min()[axis] - contentBounds.min()[axis]) / hidden;
}

// Places the content directly, without MoveContentTo, so it also works on an axis that the
// horizontal or vertical flag turns off. The value is not clamped and velocity_ is left alone; a
// caller that wants the content to stay put calls StopMovement as well.
void ScrollRect::SetNormalizedOnAxis(int axis, float value) {
    RectTransform* content = content_.get();
    const RectTransform* view = viewRect();
    if (!content || !view) {
        return;
    }
    const Rect contentBounds = ContentBounds();
    const Rect viewBounds = ViewBounds();
    const float hidden = contentBounds.size()[axis] - viewBounds.size()[axis];
    // Content that fits the view has nowhere to scroll to.
    if (hidden <= 0.0f) {
        return;
    }
    // With 600 hidden and the view's edge at 0, a value of 0.25 wants the content's edge at -150.
    const float wantedMin = viewBounds.min()[axis] - value * hidden;
    const float shift = wantedMin - contentBounds.min()[axis];
    if (std::abs(shift) <= 0.01f) {
        return;
    }
    // The shift is in the viewport's space; the content moves in its parent's.
    Vector3 along{0.0f, 0.0f, 0.0f};
    along[axis] = shift;
    // Goes through world space, so a scale or rotation between the viewport and the content's
    // parent is accounted for.
    Vector3 moved = view->transform().TransformVector(along);
    if (const Transform* parent = content->transform().parent()) {
        moved = parent->InverseTransformVector(moved);
    }
    content->SetAnchoredPosition(content->anchoredPosition() + Vector2{moved.x, moved.y});
}

Vector2 ScrollRect::normalizedPosition() const {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}
void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    SetNormalizedOnAxis(0, position.x);
    SetNormalizedOnAxis(1, position.y);
}
float ScrollRect::horizontalNormalizedPosition() const {
    return NormalizedOnAxis(0);
}
void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedOnAxis(0, value);
}
float ScrollRect::verticalNormalizedPosition() const {
    return NormalizedOnAxis(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedOnAxis(1, value);
}

// The result is what must be added to the moved position, not the overshoot itself. With a view
// from 0 to 400 and content moved to -700 to 300, the right edge falls 100 short, so offset.x is
// 100. An axis that does not scroll gives 0.
Vector2 ScrollRect::OffsetFor(const Vector2& delta) const {
    Vector2 offset{0.0f, 0.0f};
    if (movementType == MovementType::Unrestricted) {
        return offset;
    }
    const Rect contentBounds = ContentBounds();
    const Rect view = ViewBounds();
    const Vector2 low = contentBounds.min() + delta;
    const Vector2 high = contentBounds.max() + delta;
    if (horizontal) {
        // Content narrower than the view keeps to the left edge.
        const float fromLeft = view.xMin() - low.x;
        const float fromRight = view.xMax() - high.x;
        if (fromLeft < -kTolerance) {
            offset.x = fromLeft;
        } else if (fromRight > kTolerance) {
            offset.x = fromRight;
        }
    }
    if (vertical) {
        // Content shorter than the view keeps to the top edge.
        const float fromTop = view.yMax() - high.y;
        const float fromBottom = view.yMin() - low.y;
        if (fromTop > kTolerance) {
            offset.y = fromTop;
        } else if (fromBottom < -kTolerance) {
            offset.y = fromBottom;
        }
    }
    return offset;
}

void ScrollRect::MoveContentTo(Vector2 position) {
    RectTransform* content = content_.get();
    if (!content) {
        return;
    }
    const Vector2 now = content->anchoredPosition();
    // An axis that does not scroll keeps its present value, so callers can work out both axes
    // without checking the flags.
    if (!horizontal) {
        position.x = now.x;
    }
    if (!vertical) {
        position.y = now.y;
    }
    if (position != now) {
        content->SetAnchoredPosition(position);
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        // Halts a glide before any drag starts; the position is left as it is.
        velocity_ = {0.0f, 0.0f};
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    const RectTransform* view = viewRect();
    if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || !content_ || !view) {
        return;
    }
    // The pointer is measured in the view's space because the content's own space moves with the
    // drag.
    const auto local = RectTransformUtility::ScreenPointToLocalPoint(*view, eventData.position);
    if (!local) {
        return;
    }
    pointerStart_ = *local;
    contentStart_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    const RectTransform* view = viewRect();
    if (!dragging_ || eventData.button != PointerButton::Left || !isActiveAndEnabled() ||
        !content_ || !view) {
        return;
    }
    const auto local = RectTransformUtility::ScreenPointToLocalPoint(*view, eventData.position);
    if (!local) {
        return;
    }
    // Worked out from the drag's start rather than step by step, so clamping and resistance from
    // earlier events do not build up, and the content meets the pointer again when it returns.
    Vector2 position = contentStart_ + (*local - pointerStart_);
    // OffsetFor reads the content where it is now, so it needs the difference from the current
    // position.
    const Vector2 offset = OffsetFor(position - content_->anchoredPosition());
    if (movementType == MovementType::Clamped) {
        position += offset;
    } else if (movementType == MovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().size();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) {
                // Adding the offset alone would put the content at the edge; taking off the rubber
                // part leaves a reduced overshoot. In a view 400 wide, dragging 100 past the left
                // edge gives an offset of -100 and shows about 48.
                position[axis] += offset[axis] - RubberDelta(offset[axis], viewSize[axis]);
            }
        }
    }
    MoveContentTo(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        // velocity_ is kept, as the glide after the release starts from it.
        dragging_ = false;
    }
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content_) {
        return;
    }
    Vector2 delta = eventData.scrollDelta;
    // Wheel up shows what lies above: the content moves down.
    delta.y = -delta.y;
    // A list that scrolls one way also follows the wheel's other axis when that is the stronger
    // one: in a vertical list a delta of (3, 0) moves y by 3.
    if (vertical && !horizontal && std::abs(delta.x) > std::abs(delta.y)) {
        delta.y = delta.x;
    }
    if (horizontal && !vertical && std::abs(delta.y) > std::abs(delta.x)) {
        delta.x = delta.y;
    }
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity;
    // Elastic content may overshoot here; LateUpdate then pulls it back.
    if (movementType == MovementType::Clamped) {
        position += OffsetFor(position - content_->anchoredPosition());
    }
    MoveContentTo(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.get();
    if (!content) {
        return;
    }
    // Unscaled time keeps scrolling independent of the game's time scale.
    const float dt = static_cast<float>(Engine::Instance().time().unscaledDeltaTime);
    const Vector2 offset = OffsetFor({0.0f, 0.0f});
    const bool moving = velocity_.x != 0.0f || velocity_.y != 0.0f;
    if (!dragging_ && dt > 0.0f && (moving || offset.x != 0.0f || offset.y != 0.0f)) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // An overshoot takes priority over gliding, and applies even when inertia is off. The
            // spring starts from the current velocity, so a fast glide runs on past the edge
            // before it turns back.
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis],
                                                   speed, elasticity, Mathf::Infinity, dt);
                velocity_[axis] = std::abs(speed) < 1.0f ? 0.0f : speed;
            } else if (inertia) {
                // The power makes the slowdown independent of frame rate: at 0.135, a speed of
                // 1000 falls to about 367 after half a second, in one step or many. Speeds below 1
                // are cut to zero, since decay alone would never end.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < 1.0f) {
                    velocity_[axis] = 0.0f;
                }
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            position += OffsetFor(position - content->anchoredPosition());
        }
        MoveContentTo(position);
    }
    // Must run before previousPosition_ is updated below, or the measured speed would be zero. The
    // blend evens out jumps: at dt = 0.02 the weight is 0.2, so a measured 500 lifts a resting
    // velocity to 100. Holding the pointer still lets the velocity fade before the release.
    if (dragging_ && inertia && dt > 0.0f) {
        const Vector2 measured = (content->anchoredPosition() - previousPosition_) / dt;
        velocity_ = velocity_ + (measured - velocity_) * std::min(1.0f, dt * 10.0f);
    }
    const Rect contentBounds = ContentBounds();
    const Rect view = ViewBounds();
    const Vector2 now = content->anchoredPosition();
    // Changes of size count too, since they can alter the normalized position while the content
    // stays where it is.
    if (!hasPrevious_ || now != previousPosition_ || contentBounds != previousContent_ ||
        view != previousView_) {
        if (hasPrevious_) {
            onValueChanged.Invoke(normalizedPosition());
        }
        // The values recorded were read before the event, so if a listener moves the content, the
        // next frame sees a change and reports it.
        previousPosition_ = now;
        previousContent_ = contentBounds;
        previousView_ = view;
        hasPrevious_ = true;
    }
}

void ScrollRect::OnDisable() {
    // Without this, a drag cut off by disabling would still count as held when the component is
    // enabled again.
    dragging_ = false;
    velocity_ = {0.0f, 0.0f};
}

void ScrollRect::RemapReferences(const ObjectRemap& remap) {
    // The copy constructor takes both references over unchanged, so they go through the remap
    // here.
    content_ = remap.Remap(content_);
    viewport_ = remap.Remap(viewport_);
}

}  // namespace engine
