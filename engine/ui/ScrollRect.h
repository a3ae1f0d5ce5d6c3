#pragma once
// A scroll view: a content rectangle moved inside a viewport (its usual parent; the scroll
// rect's own rectangle when none is set) by drags and scroll input, horizontally and/or
// vertically. Movement is unrestricted, clamped to the content's edges, or elastic (pulled
// back, with rubber-band resistance while dragged). After a drag the content glides on with
// inertia, slowing by decelerationRate per second. All of it steps in LateUpdate on real time,
// so lists work while the game is paused. The normalised position is 0 with the content's
// left (bottom) edge at the viewport's, 1 with its right (top) edge at the viewport's; an axis
// whose content fits the view reads 0 (1 if pushed past its start) and ignores new positions.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;
    // A copy starts at rest, not dragged.
    ScrollRect(const ScrollRect& other);

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    RectTransform* viewport() const { return viewport_.get(); }
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    // The viewport, or the scroll rect's own rectangle.
    RectTransform* viewRect() const;

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds an elastic overshoot takes to settle.
    float elasticity = 0.1f;
    bool inertia = true;
    // The share of the velocity kept after one second.
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;

    const Vector2& velocity() const { return velocity_; }
    void SetVelocity(const Vector2& velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {0.0f, 0.0f}; }
    bool isDragging() const { return dragging_; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(const Vector2& position);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    UIEvent<Vector2> onValueChanged;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void LateUpdate() override;
    void OnDisable() override;
    void RemapReferences(const ObjectRemap& remap) override;

    // The content's rectangle and the view's, both in the viewport's local space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;

private:
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(int axis, float value);
    // How far the content, moved by delta, lies outside the view on each scrolling axis.
    Vector2 OffsetFor(const Vector2& delta) const;
    void MoveContentTo(Vector2 position);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Vector2 velocity_{0.0f, 0.0f};
    bool dragging_ = false;
    Vector2 pointerStart_{0.0f, 0.0f};
    Vector2 contentStart_{0.0f, 0.0f};
    Vector2 previousPosition_{0.0f, 0.0f};
    Rect previousContent_;
    Rect previousView_;
    bool hasPrevious_ = false;
};

}  // namespace engine
