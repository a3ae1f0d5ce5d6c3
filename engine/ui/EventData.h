#pragma once
// What the event system passes to handlers: the base (the event system, use flag), a pointer
// event (position, press, drag, click count, the objects under and pressed by the pointer) and
// an axis event (a navigation move). Event data is owned by the event system and valid for the
// duration of a handler call; handlers copy what they keep.
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class EventSystem;
class GameObject;

enum class MoveDirection { Left, Up, Right, Down, None };
enum class PointerButton { Left, Right, Middle };

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem) : eventSystem_(eventSystem) {}
    virtual ~BaseEventData() = default;

    EventSystem* eventSystem() const { return eventSystem_; }
    GameObject* selectedObject() const;
    // A handler marks the event as dealt with (a scroll view takes a drag).
    void Use() { used_ = true; }
    bool used() const { return used_; }
    void Reset() { used_ = false; }

private:
    EventSystem* eventSystem_;
    bool used_ = false;
};

class PointerEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    Vector2 position{0.0f, 0.0f};
    Vector2 delta{0.0f, 0.0f};
    Vector2 pressPosition{0.0f, 0.0f};
    Vector2 scrollDelta{0.0f, 0.0f};
    // Real time of the last press, and how many presses in a row hit the same object.
    double clickTime = -1.0;
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    // A button or finger is down.
    bool pressed = false;

    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // Every object the pointer is over, the hit one first, then its ancestors.
    std::vector<Ref<GameObject>> hovered;

    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
    bool IsScrolling() const { return scrollDelta.x != 0.0f || scrollDelta.y != 0.0f; }
};

class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    Vector2 moveVector{0.0f, 0.0f};
    MoveDirection moveDir = MoveDirection::None;
};

}  // namespace engine
