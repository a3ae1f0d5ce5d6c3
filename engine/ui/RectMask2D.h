#pragma once
// Clips what lies below it to its rectangle shrunk by a padding (left, bottom, right, top),
// without a graphic of its own; the usual viewport of a scroll view.
#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/ui/IRaycastFilter.h"

namespace engine {

class RectMask2D : public Behaviour, public IRaycastFilter {
public:
    RectMask2D() = default;
    RectMask2D(const RectMask2D& other) = default;

    // x left, y bottom, z right, w top; positive values shrink the clip rectangle.
    const Vector4& padding() const { return padding_; }
    void SetPadding(const Vector4& padding) { padding_ = padding; }
    // Edge softness in pixels, for the renderer.
    const Vector2& softness() const { return softness_; }
    void SetSoftness(const Vector2& softness) { softness_ = softness; }

    // The clip rectangle in local space.
    Rect clipRect() const;
    bool IsRaycastLocationValid(const Vector2& screenPoint) const override;

private:
    Vector4 padding_{0.0f, 0.0f, 0.0f, 0.0f};
    Vector2 softness_{0.0f, 0.0f};
};

}  // namespace engine
