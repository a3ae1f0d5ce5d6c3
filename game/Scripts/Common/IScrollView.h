#pragma once
// What the list focus helper needs of a scroll view: its scrolling switches, its normalised
// position (0..1 per axis, 0 at the left or bottom end) and its content rectangle, whose parent
// is the visible area. A scroll view component implements it.
#include "engine/math/Vector.h"

namespace engine {
class RectTransform;
}

class IScrollView {
public:
    virtual ~IScrollView() = default;
    virtual bool horizontal() const = 0;
    virtual bool vertical() const = 0;
    virtual engine::Vector2 normalizedPosition() const = 0;
    virtual void SetNormalizedPosition(const engine::Vector2& position) = 0;
    virtual engine::RectTransform* content() const = 0;
};
