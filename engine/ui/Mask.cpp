/*
 * Accepts a pointer hit when the point lies inside the object's rectangle, or when there is no
 * RectTransform to test.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool Mask::IsRaycastLocationValid(const Vector2& screenPoint) const {
    const RectTransform* rect = RectTransform::Of(gameObject());
    return !rect || RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint);
}

}  // namespace engine
