/*
 * Converts between screen points and a rectangle's own plane through its local-to-world matrix.
 * The containment test builds on the point conversion, so a rectangle that cannot be projected
 * contains nothing. The way back transforms the rectangle's centre to world space and drops its
 * depth.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::RectTransformUtility {

std::optional<Vector2> ScreenPointToLocalPoint(const RectTransform& rect,
                                               const Vector2& screenPoint) {
    rect.ForceUpdateRectTransforms();
    const Matrix4x4 m = rect.transform().localToWorldMatrix();
    // world.xy = A * local.xy + t, for points on the rectangle's plane (local z = 0).
    const float a = m[0][0];
    const float b = m[1][0];
    const float c = m[0][1];
    const float d = m[1][1];
    const float det = a * d - b * c;
    if (!std::isfinite(det) || std::abs(det) < 1e-12f) {
        return std::nullopt;
    }
    const float x = screenPoint.x - m[3][0];
    const float y = screenPoint.y - m[3][1];
    // Cramer's rule for the 2x2 system above. A quarter turn with a = 0, b = -1, c = 1, d = 0 has
    // det 1 and takes the offset (0, 5) to the local point (5, 0).
    return Vector2{(d * x - b * y) / det, (a * y - c * x) / det};
}

bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint) {
    const auto local = ScreenPointToLocalPoint(rect, screenPoint);
    return local && rect.rect().Contains(*local);
}

std::optional<Vector2> ScreenCenterOf(const GameObject& object) {
    const RectTransform* rect = RectTransform::Of(object);
    if (!rect) {
        return std::nullopt;
    }
    const Canvas* canvas = nullptr;
    // The search starts at the object itself; a disabled canvas is passed over and the climb goes
    // on.
    for (const Transform* at = &object.transform(); at && !canvas; at = at->parent()) {
        if (const auto* found = at->gameObject().GetComponent<Canvas>();
            found && found->enabled()) {
            canvas = found;
        }
    }
    if (!canvas || !canvas->rootCanvas().isScreenSpace()) {
        return std::nullopt;
    }
    rect->ForceUpdateRectTransforms();
    const Vector2 center = rect->rect().center();
    const Vector3 world = rect->transform().TransformPoint({center.x, center.y, 0.0f});
    return Vector2{world.x, world.y};
}

}  // namespace engine::RectTransformUtility
