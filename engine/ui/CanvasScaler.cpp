/*
 * Derives a canvas scale factor from the scaler's public fields, the given screen size and, in
 * physical mode, the screen's DPI; it stores nothing.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(const Vector2& screenSize) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor;
        case ScaleMode::ConstantPhysicalSize: {
            // A reported DPI of zero or less counts as unknown. 192 DPI against 96 for the art
            // gives a factor of 2.
            const float dpi = Screen::dpi() > 0.0f ? Screen::dpi() : fallbackScreenDPI;
            return defaultSpriteDPI > 0.0f ? dpi / defaultSpriteDPI : 1.0f;
        }
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    // Keeps zero out of the divisions and the logarithms below.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
        screenSize.y <= 0.0f) {
        return 1.0f;
    }
    const float byWidth = screenSize.x / referenceResolution.x;
    const float byHeight = screenSize.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            // On 1920 x 720 against 1280 x 720 the ratios are 1.5 and 1: Expand takes 1, so the
            // whole reference area fits, while Shrink takes 1.5.
            return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
            return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blend in log space: halfway between matching width and height on a screen twice as wide
    // is the geometric mean, not the arithmetic one.
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Ratios of 2 and 1 with match 0.5 give 2^0.5, about 1.41.
    const float logScale = std::log2(byWidth) * (1.0f - match) + std::log2(byHeight) * match;
    return std::exp2(logScale);
}

}  // namespace engine
