#pragma once
// Draws a sprite as a quad in the object's XY plane, tinted by color, with the "Sprite" shader
// unless given a material. Transparent: ordered by sorting layer and order, then distance.
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer();
    SpriteRenderer(const SpriteRenderer& other);

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    const Color& color() const { return color_; }
    void SetColor(const Color& color);
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip);
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip);

protected:
    Bounds ComputeWorldBounds() const override;
    const Mesh* PrepareGeometry(const RenderCameraInfo& camera, Matrix4x4& localToWorld) override;
    const char* defaultShaderName() const override { return "Sprite"; }
    const ShaderProperties* OverridesFor(int materialIndex) const override;

private:
    void Rebuild();
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white;
    bool flipX_ = false;
    bool flipY_ = false;
    bool dirty_ = true;
    Mesh quad_{"Sprite"};
    mutable ShaderProperties overrides_;
};

}  // namespace engine
