#pragma once
// A component that can refuse pointer hits on its object and everything below it (masks clip
// hits to their rectangle).
#include "engine/math/Vector.h"

namespace engine {

class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint) const = 0;
};

}  // namespace engine
