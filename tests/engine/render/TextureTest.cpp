// Textures made and edited at run time.
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace {

TEST(Texture, PixelsAreCheckedAndEditsNeedApply) {
    testing_support::TestWorld world;
    engine::Texture2D texture(2, 2);
    EXPECT_EQ(texture.GetPixel(0, 0), (engine::Color32{255, 255, 255, 255}));
    // A 2x2 texture takes exactly 4 pixels; an array of 3 is refused as a whole and logged.
    EXPECT_FALSE(texture.SetPixels32(std::vector<engine::Color32>(3)));
    EXPECT_TRUE(world.Logged("SetPixels32 was given 3 pixels for a 2x2 texture"));
    // The version tells that the contents changed. SetPixel leaves it alone, so several edits can
    // be made before one Apply() raises it.
    const auto version = texture.version();
    texture.SetPixel(1, 1, engine::Color32{1, 2, 3, 4});
    texture.SetPixel(5, 5, engine::Color32{9, 9, 9, 9});  // outside: ignored
    EXPECT_EQ(texture.version(), version);
    texture.Apply();
    EXPECT_GT(texture.version(), version);
    // (9, 9) reads the corner (1, 1). It still holds 1, 2, 3, 4, which also proves that the write
    // at (5, 5) was dropped and not clamped onto the corner.
    EXPECT_EQ(texture.GetPixel(9, 9), (engine::Color32{1, 2, 3, 4})) << "reads clamp to the edge";
    // Sizes below 1 are raised to 1.
    EXPECT_EQ(engine::Texture2D(0, -4).width(), 1);
}

TEST(Texture, RenderTexturesKeepTheirDepthAndSize) {
    engine::RenderTexture target(320, 200, 16);
    EXPECT_EQ(target.depth(), 16);
    EXPECT_EQ(target.wrapMode(), engine::TextureWrapMode::Clamp);
    const auto version = target.version();
    // A new size raises the version without any Apply().
    target.SetSize(640, 400);
    EXPECT_EQ(target.width(), 640);
    EXPECT_GT(target.version(), version);
    EXPECT_NE(engine::Texture2D::whiteTexture()->id(), target.id());
}

}  // namespace
