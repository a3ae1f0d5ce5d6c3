#pragma once
// The root of a UI tree: everything under it is laid out, hit-tested and (with the renderer)
// drawn as one block at its sorting order. A root canvas in screen space fills the screen: its
// rectangle is the screen size divided by the scale factor (from a CanvasScaler on the same
// object), placed so that world units under it are screen pixels from the lower-left corner.
// A camera-space canvas is treated like an overlay until cameras project it; a world-space
// canvas keeps the rectangle it is given and is not hit by screen points. A nested canvas
// draws with its parent unless it overrides the sorting.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
public:
    Canvas() = default;
    Canvas(const Canvas& other) = default;

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Only nested canvases use it: true gives the canvas its own sorting order.
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool override) { overrideSorting_ = override; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }
    bool pixelPerfect() const { return pixelPerfect_; }
    void SetPixelPerfect(bool perfect) { pixelPerfect_ = perfect; }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float pixels) { referencePixelsPerUnit_ = pixels; }

    // The root canvas's scaler factor when it has an enabled CanvasScaler, else the factor set
    // here (1 by default). Nested canvases report their root's.
    float scaleFactor() const;
    void SetScaleFactor(float factor);

    // A canvas is a root when no enabled canvas lies above it.
    bool isRootCanvas() const;
    Canvas& rootCanvas();
    const Canvas& rootCanvas() const;
    // The order it draws at: its own for a root or an overriding canvas, else its parent's.
    int renderSortingOrder() const;
    // Screen-space canvases take screen points directly.
    bool isScreenSpace() const { return renderMode_ != RenderMode::WorldSpace; }

    RectTransform& rectTransform() const;

    // A root screen canvas sizes and places itself from the screen and the scale factor.
    void UpdateRootRect();

    // Brings every canvas's rectangles and layout up to date now. The engine does this each
    // frame in the systems' render step; a renderer drawing UI calls it before it draws.
    static void ForceUpdateCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    std::string sortingLayerName_ = "Default";
    float planeDistance_ = 100.0f;
    bool pixelPerfect_ = false;
    float referencePixelsPerUnit_ = 100.0f;
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
