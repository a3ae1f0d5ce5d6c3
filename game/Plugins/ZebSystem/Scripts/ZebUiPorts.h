#pragma once
// What the navigation needs of canvases, cameras, UI rectangles and images: a handful of calls
// behind small interfaces, so that the layering, shields and motions do not depend on how the
// UI and render modules are built. A component that is a canvas (camera, ...) implements the
// matching interface; the navigation finds it with the ordinary component lookups.
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

// Camera clear flags, numbered as scene data stores them.
enum class ZebClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class IZebCanvas {
public:
    virtual ~IZebCanvas() = default;
    virtual int sortingOrder() const = 0;
    virtual void SetSortingOrder(int order) = 0;
};

class IZebCamera {
public:
    virtual ~IZebCamera() = default;
    virtual float depth() const = 0;
    virtual void SetDepth(float depth) = 0;
    virtual ZebClearFlags clearFlags() const = 0;
    virtual void SetClearFlags(ZebClearFlags flags) = 0;
    // Only the first screen's camera may listen: a layered camera has its listener switched off.
    virtual void DisableAudioListener() = 0;
};

class IZebRectTransform {
public:
    virtual ~IZebRectTransform() = default;
    virtual engine::Vector2 anchoredPosition() const = 0;
    virtual void SetAnchoredPosition(const engine::Vector2& position) = 0;
};

class IZebGraphic {
public:
    virtual ~IZebGraphic() = default;
    virtual void SetColor(const engine::Color& color) = 0;
};
