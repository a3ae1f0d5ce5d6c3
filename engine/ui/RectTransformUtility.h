#pragma once
// Screen points against UI rectangles. Under screen canvases world units are screen pixels, so
// a screen point is projected straight along the view axis onto the rectangle's plane; a
// rectangle seen edge-on or scaled to nothing contains no point.
#include <optional>

#include "engine/math/Vector.h"

namespace engine {

class GameObject;
class RectTransform;

namespace RectTransformUtility {

// The point in the rectangle's local space (the pivot at the origin), or none.
std::optional<Vector2> ScreenPointToLocalPoint(const RectTransform& rect,
                                               const Vector2& screenPoint);
bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint);
// The screen point of the centre of an object's rectangle, when it lies under an enabled
// screen-space canvas.
std::optional<Vector2> ScreenCenterOf(const GameObject& object);

}  // namespace RectTransformUtility
}  // namespace engine
