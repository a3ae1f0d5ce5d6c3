#pragma once
// Sets the scale factor of the root canvas on its object: constant pixels, or scaled with the
// screen against a reference resolution (1280 x 720 here, a phone held sideways), matching the
// width, the height or a blend of the two (logarithmically, so that 0.5 treats a wider and a
// taller screen alike).
#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler& other) = default;

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    // ConstantPixelSize.
    float scaleFactor = 1.0f;
    // ScaleWithScreenSize.
    Vector2 referenceResolution{1280.0f, 720.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight = 0.0f;
    // ConstantPhysicalSize: the screen's dots per inch over the art's.
    float fallbackScreenDPI = 96.0f;
    float defaultSpriteDPI = 96.0f;
    float referencePixelsPerUnit = 100.0f;

    // The factor for a screen of this size in pixels.
    float ComputeScaleFactor(const Vector2& screenSize) const;
};

}  // namespace engine
