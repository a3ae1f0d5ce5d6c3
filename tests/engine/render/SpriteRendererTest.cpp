// Sprites and the renderer that draws them as quads.
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/RenderWorld.h"

namespace {

using engine::Vector3;

// The rectangle asked for runs from (100, 50) past the edges of a 200x100 texture, so only 100x50
// of its 300x80 pixels remain. At 50 pixels per unit that gives a size of 2x1, and the UVs are
// position and size divided by the texture: 100/200, 50/100, 100/200, 50/100.
TEST(Sprite, RectsAreKeptInsideTheTextureAndGiveSizeAndUvs) {
    auto texture = std::make_shared<engine::Texture2D>(200, 100);
    const auto sprite = engine::Sprite::Create(texture, {100, 50, 300, 80}, {0.0f, 0.0f}, 50.0f);
    EXPECT_FLOAT_EQ(sprite->rect().width, 100.0f);
    EXPECT_FLOAT_EQ(sprite->rect().height, 50.0f);
    EXPECT_EQ(sprite->size(), engine::Vector2(2.0f, 1.0f));
    EXPECT_EQ(sprite->uvRect(), engine::Vector4(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(sprite->bounds().min(), Vector3(0, 0, 0)) << "pivot at the lower left";
    // With no texture the sprite takes the shared white one, so texture() can be used without a
    // null check.
    const auto whole = engine::Sprite::Create(nullptr);
    EXPECT_EQ(whole->texture(), engine::Texture2D::whiteTexture());
}

TEST(SpriteRenderer, DrawsItsSpriteTintedWithTheTextureOverTheMaterial) {
    test::RenderWorld w;
    w.AddCamera();
    engine::GameObject& object = engine::GameObject::Create("Marker");
    object.transform().SetPosition({0, 0, 5});
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    w.Frame();
    EXPECT_TRUE(w.LastView().transparent.empty()) << "no sprite, nothing drawn";
    auto texture = std::make_shared<engine::Texture2D>(64, 64);
    // Both setters act on a component that has already been through a frame; the next Frame() must
    // pick them up.
    renderer.SetSprite(engine::Sprite::Create(texture));
    renderer.SetColor(engine::Color::yellow);
    w.Frame();
    ASSERT_EQ(w.LastView().transparent.size(), 1u);
    const auto& draw = w.LastView().transparent[0];
    EXPECT_EQ(draw.material, "Default-Sprite");
    EXPECT_TRUE(draw.hasOverrides);
    // The sprite was made without a pixels-per-unit value: 64 pixels over the default of 100 give
    // 0.64 units.
    EXPECT_NEAR(renderer.bounds().size().x, 0.64f, 1e-5f);
}

}  // namespace
