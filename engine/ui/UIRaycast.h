#pragma once
// Every UI graphic under a screen point, front-most first: canvases by sorting order (higher in
// front), equal orders by hierarchy (later in front), then within a canvas by drawing order
// (later in front). A graphic is hit when it is enabled on an active object, is a raycast
// target, lies under an enabled screen-space canvas, no canvas group above it stops raycasts,
// the point is inside its rectangle and every raycast filter (mask) above lets the point pass.
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

std::vector<RaycastResult> RaycastUI(const Vector2& screenPoint);

}  // namespace engine
