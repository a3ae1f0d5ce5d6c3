#pragma once
// One UI element under a screen point, as the event system's raycast reports it: the graphic
// hit, its object and canvas, the order it draws at and its place in that canvas's drawing.
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    int sortingOrder = 0;
    // Drawing position within the canvas: higher draws later, in front.
    int depth = 0;
    // Place in the sorted result list, 0 in front.
    int index = 0;
    Vector2 screenPosition{0.0f, 0.0f};
    Vector3 worldPosition{0.0f, 0.0f, 0.0f};

    bool isValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace engine
