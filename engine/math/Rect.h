#pragma once
// A 2D axis-aligned rectangle kept as its lower-left corner and size: the layout rectangles of
// the UI, viewport rectangles of cameras. A negative size is allowed (min and max then swap
// roles in xMin/xMax); Contains treats the edges as inside.
#include "engine/math/Vector.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height)
        : x(x), y(y), width(width), height(height) {}
    static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 min() const { return {xMin(), yMin()}; }
    Vector2 max() const { return {xMax(), yMax()}; }
    float xMin() const { return width < 0.0f ? x + width : x; }
    float yMin() const { return height < 0.0f ? y + height : y; }
    float xMax() const { return width < 0.0f ? x : x + width; }
    float yMax() const { return height < 0.0f ? y : y + height; }

    bool Contains(const Vector2& point) const {
        return point.x >= xMin() && point.x <= xMax() && point.y >= yMin() && point.y <= yMax();
    }
    bool Overlaps(const Rect& other) const {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() &&
               other.yMin() < yMax();
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
