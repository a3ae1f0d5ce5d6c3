#pragma once
// A rectangle of a texture drawn as a flat image: by a SpriteRenderer in the world, or by UI
// images (which also use the border for nine-slice scaling). Sizes in pixels of the texture;
// pixelsPerUnit turns them into world units. Immutable once made; shared by std::shared_ptr.
#include <memory>
#include <string>

#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite {
public:
    // rect in texture pixels (clamped into the texture), pivot 0..1 of the rect, border in
    // pixels: left, bottom, right, top. A null texture uses the white one.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture,
                                          const ViewportRect& rect,
                                          const Vector2& pivot = Vector2{0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f,
                                          const Vector4& border = Vector4{0.0f});
    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const ViewportRect& rect() const { return rect_; }
    const Vector2& pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const Vector4& border() const { return border_; }
    // The rect in 0..1 texture coordinates: x, y, width, height.
    Vector4 uvRect() const;
    // Local size in world units and the local box (pivot at the origin).
    Vector2 size() const;
    Bounds bounds() const;

private:
    Sprite() = default;
    std::string name_;
    std::shared_ptr<Texture> texture_;
    ViewportRect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    Vector4 border_{0.0f};
};

}  // namespace engine
