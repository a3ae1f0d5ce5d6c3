#pragma once
// A graphic that shows a texture (named like sprites; the renderer resolves the name) through a
// texture rectangle in UV units: (0, 0, 1, 1) is the whole texture, and moving the rectangle
// scrolls it. Unlike an image it has no slicing, tiling or fill.
#include <string>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    RawImage() = default;
    RawImage(const RawImage& other) = default;

    const std::string& texture() const { return texture_; }
    void SetTexture(std::string texture) { texture_ = std::move(texture); }
    const Rect& uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& uvRect) { uvRect_ = uvRect; }

private:
    std::string texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
