/*
 * Keeps the sprite's name and pixel size and derives from them the native size and the rectangle
 * to draw in; without a known sprite size both leave the layout rectangle as it is.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetSprite(std::string sprite, const Vector2& size) {
    sprite_ = std::move(sprite);
    spriteSize_ = size;
}

// The override changes the name only; spriteSize_ still describes the sprite set by SetSprite.
const std::string& Image::activeSprite() const {
    return overrideSprite_.empty() ? sprite_ : overrideSprite_;
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    if (spriteSize_.x <= 0.0f || spriteSize_.y <= 0.0f) {
        return;
    }
    RectTransform& rect = rectTransform();
    // The maximum anchor moves onto the minimum one, so that no stretch between anchors adds to
    // the size set next.
    rect.SetAnchors(rect.anchorMin(), rect.anchorMin());
    rect.SetSizeDelta(spriteSize_);
}

Rect Image::drawRect() const {
    const Rect area = rectTransform().rect();
    if (!preserveAspect_ || spriteSize_.x <= 0.0f || spriteSize_.y <= 0.0f || area.width <= 0.0f ||
        area.height <= 0.0f) {
        return area;
    }
    const float spriteAspect = spriteSize_.x / spriteSize_.y;
    const float areaAspect = area.width / area.height;
    const Vector2 pivot = rectTransform().pivot();
    Rect fitted = area;
    // Shrink the too-long side; the pivot stays where it is within the rectangle.
    if (spriteAspect > areaAspect) {
        // A 200 x 100 sprite in a 100 x 100 area becomes 50 high, and a pivot of 0.5 moves it up
        // by 25.
        fitted.height = area.width / spriteAspect;
        fitted.y += (area.height - fitted.height) * pivot.y;
    } else {
        fitted.width = area.height * spriteAspect;
        fitted.x += (area.width - fitted.width) * pivot.x;
    }
    return fitted;
}

}  // namespace engine
