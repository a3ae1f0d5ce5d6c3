/*
 * Draws a sprite through a cached four-vertex mesh. The setters only mark the mesh dirty, and it
 * is rebuilt when a camera next needs it. The texture is not part of the mesh: it reaches the draw
 * as a property override.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

SpriteRenderer::SpriteRenderer() {
    SetShadowCastingMode(ShadowCastingMode::Off);
}

// The quad and the overrides are not copied; dirty_ starts true, so the copy builds its own mesh
// on first use.
SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Renderer(other),
      sprite_(other.sprite_),
      color_(other.color_),
      flipX_(other.flipX_),
      flipY_(other.flipY_) {}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    dirty_ = true;
}

void SpriteRenderer::SetColor(const Color& color) {
    color_ = color;
    dirty_ = true;
}

void SpriteRenderer::SetFlipX(bool flip) {
    flipX_ = flip;
    dirty_ = true;
}

void SpriteRenderer::SetFlipY(bool flip) {
    flipY_ = flip;
    dirty_ = true;
}

// Without a sprite this is a box of zero size at the object's position.
Bounds SpriteRenderer::ComputeWorldBounds() const {
    if (!sprite_) {
        return Bounds(transform().position(), Vector3{0.0f});
    }
    return TransformBounds(sprite_->bounds(), transform().localToWorldMatrix());
}

void SpriteRenderer::Rebuild() {
    dirty_ = false;
    quad_.Clear();
    if (!sprite_) {
        return;
    }
    const Bounds box = sprite_->bounds();
    const Vector3 low = box.min();
    const Vector3 high = box.max();
    const Vector4 uv = sprite_->uvRect();
    float u0 = uv.x, u1 = uv.x + uv.z, v0 = uv.y, v1 = uv.y + uv.w;
    // Flipping swaps texture coordinates, not corners, so the image mirrors inside an unchanged
    // box even when the pivot is off centre.
    if (flipX_) {
        std::swap(u0, u1);
    }
    if (flipY_) {
        std::swap(v0, v1);
    }
    quad_.SetVertices(
        {{low.x, low.y, 0}, {low.x, high.y, 0}, {high.x, high.y, 0}, {high.x, low.y, 0}});
    quad_.SetUVs({{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}});
    quad_.SetNormals(std::vector<Vector3>(4, Vec3::Back));
    // The tint is baked into the vertices, which is why SetColor has to mark the quad dirty.
    quad_.SetColors(std::vector<Color32>(4, Color32(color_)));
    quad_.SetTriangles({0, 1, 2, 0, 2, 3});
}

const Mesh* SpriteRenderer::PrepareGeometry(const RenderCameraInfo&, Matrix4x4& localToWorld) {
    if (dirty_) {
        Rebuild();
    }
    // The pose is read on every call, since moving the object does not set dirty_.
    localToWorld = transform().localToWorldMatrix();
    return sprite_ ? &quad_ : nullptr;
}

// The sprite's texture goes in first and the property block is merged over it, so a block that
// sets "_MainTex" wins. The result lives in a member that the next call refills.
const ShaderProperties* SpriteRenderer::OverridesFor(int materialIndex) const {
    overrides_.Clear();
    if (sprite_) {
        overrides_.SetTexture(ShaderID::MainTex(), sprite_->texture());
    }
    if (const ShaderProperties* block = Renderer::OverridesFor(materialIndex)) {
        overrides_.Merge(*block);
    }
    return &overrides_;
}

}  // namespace engine
