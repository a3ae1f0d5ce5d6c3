// PNG files of pixel buffers: what screenshots are written as.
#include "engine/render/PixelBuffer.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

// Red depends on x and green on y, so a flipped or transposed image cannot compare equal. The
// values fit a byte up to 26 columns and 13 rows; beyond that they wrap.
engine::PixelBuffer Gradient(int width, int height) {
    engine::PixelBuffer image;
    image.width = width;
    image.height = height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.pixels.push_back(engine::Color32{static_cast<std::uint8_t>(x * 10),
                                                   static_cast<std::uint8_t>(y * 20), 77, 255});
        }
    }
    return image;
}

TEST(PixelBuffer, PngsComeBackAsTheyWentKeepingTheBottomRowFirst) {
    test::TempFolder folder;
    const auto path = folder / "picture.png";
    // Width and height differ, so swapping them would show.
    const engine::PixelBuffer image = Gradient(7, 5);
    ASSERT_TRUE(engine::WritePng(path, image));
    // After a successful write no temporary file stays beside the picture.
    EXPECT_FALSE(std::filesystem::exists(folder / "picture.png.tmp"));
    const auto read = engine::ReadPng(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, 7);
    EXPECT_EQ(read->height, 5);
    EXPECT_EQ(read->pixels, image.pixels);
    // The last pixel of the last row: 6 * 10 = 60 and 4 * 20 = 80.
    EXPECT_EQ(read->At(6, 4), (engine::Color32{60, 80, 77, 255}));
}

TEST(PixelBuffer, MissingOrBrokenFilesAndEmptyImagesAreRefusedWithALogLine) {
    testing_support::TestWorld world;
    test::TempFolder folder;
    EXPECT_FALSE(engine::ReadPng(folder / "none.png"));
    EXPECT_TRUE(world.Logged("ReadPng: no file"));
    // The unnamed stream closes at the end of this statement, so the text is on disk before
    // ReadPng opens the file.
    std::ofstream(folder / "broken.png") << "not a picture";
    EXPECT_FALSE(engine::ReadPng(folder / "broken.png"));
    EXPECT_TRUE(world.Logged("is not a PNG image"));
    engine::PixelBuffer empty;
    EXPECT_FALSE(engine::WritePng(folder / "empty.png", empty));
    engine::PixelBuffer wrong = Gradient(4, 4);
    // Leaves 15 pixels for a 4 by 4 image, a count that contradicts its size.
    wrong.pixels.pop_back();
    EXPECT_FALSE(engine::WritePng(folder / "wrong.png", wrong));
    // The image is refused without leaving a file behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "wrong.png"));
}

}  // namespace
