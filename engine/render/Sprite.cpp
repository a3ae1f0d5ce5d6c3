/*
 * Cuts a pixel rectangle out of a texture and derives its texture coordinates, world size and
 * local box from it. Create does the checking up front, so the later calculations work on stored
 * values without repeating it.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, const ViewportRect& rect,
                                       const Vector2& pivot, float pixelsPerUnit,
                                       const Vector4& border) {
    // The constructor is private, which std::make_shared could not reach.
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->texture_ = texture ? std::move(texture) : Texture2D::whiteTexture();
    const auto w = static_cast<float>(sprite->texture_->width());
    const auto h = static_cast<float>(sprite->texture_->height());
    ViewportRect r;
    r.x = std::clamp(rect.x, 0.0f, w);
    r.y = std::clamp(rect.y, 0.0f, h);
    // Position is clamped before size because the room left depends on it: x = 200, width = 100 in
    // a 256-pixel texture leaves a width of 56.
    r.width = std::clamp(rect.width, 0.0f, w - r.x);
    r.height = std::clamp(rect.height, 0.0f, h - r.y);
    sprite->rect_ = r;
    sprite->pivot_ = pivot;
    // Zero or less would break the division in size(), so it falls back to 100.
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    sprite->border_ = glm::max(border, Vector4{0.0f});
    sprite->name_ = sprite->texture_->name();
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
    // The size must be read before the texture is moved into the other overload, which makes the
    // same choice for null.
    const auto* t = texture ? texture.get() : Texture2D::whiteTexture().get();
    const ViewportRect whole{0.0f, 0.0f, static_cast<float>(t->width()),
                             static_cast<float>(t->height())};
    return Create(std::move(texture), whole);
}

Vector4 Sprite::uvRect() const {
    const auto w = static_cast<float>(texture_->width());
    const auto h = static_cast<float>(texture_->height());
    return Vector4{rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

Vector2 Sprite::size() const {
    return Vector2{rect_.width, rect_.height} / pixelsPerUnit_;
}

// A 200 by 100 pixel rect at 100 pixels per unit measures 2 by 1; with a centred pivot the box
// runs from (-1, -0.5) to (1, 0.5).
Bounds Sprite::bounds() const {
    const Vector2 s = size();
    const Vector3 low{-pivot_.x * s.x, -pivot_.y * s.y, 0.0f};
    return Bounds::FromMinMax(low, low + Vector3{s.x, s.y, 0.0f});
}

}  // namespace engine
