/*
 * Computes the padded clip rectangle in local space and tests pointer hits against it. Without a
 * RectTransform the clip rectangle is a default one, yet hits are let through.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

Rect RectMask2D::clipRect() const {
    const RectTransform* rect = RectTransform::Of(gameObject());
    if (!rect) {
        return {};
    }
    const Rect r = rect->rect();
    return Rect::MinMax(r.xMin() + padding_.x, r.yMin() + padding_.y, r.xMax() - padding_.z,
                        r.yMax() - padding_.w);
}

bool RectMask2D::IsRaycastLocationValid(const Vector2& screenPoint) const {
    const RectTransform* rect = RectTransform::Of(gameObject());
    if (!rect) {
        return true;
    }
    // A screen point that yields no local point counts as outside.
    const auto local = RectTransformUtility::ScreenPointToLocalPoint(*rect, screenPoint);
    return local && clipRect().Contains(*local);
}

}  // namespace engine
