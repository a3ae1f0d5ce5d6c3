// Text laid out with the DejaVu font: wrapping, alignment, truncation, measuring, UTF-8.
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "support/TestWorld.h"

namespace {

using engine::Rect;
using engine::TextRun;

// One run of plain text; the empty third field means the run holds no inline sprite.
std::vector<TextRun> Plain(const std::string& text, float size = 20.0f) {
    engine::TextStyle style;
    style.size = size;
    return {TextRun{text, style, {}}};
}

// The layouts below need real glyph sizes, so the font is checked first. A failed ASSERT in SetUp
// keeps the test body from running, which gives one clear message instead of odd layout numbers.
class TextLayout : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(engine::Font::Find("DejaVuSans"), nullptr)
            << "the build copies DejaVu Sans from fonts-dejavu-core (scripts/deps installs it)";
    }
};

TEST_F(TextLayout, LongTextWrapsAtWordsWithinTheWidth) {
    engine::TextLayoutSettings settings;
    const Rect box{0, 0, 150, 400};
    const auto result =
        engine::LayOutText(Plain("the quick brown fox jumps over the lazy dog"), settings, box);
    EXPECT_GE(result.lines, 3);
    ASSERT_FALSE(result.glyphs.empty());
    // Glyph boxes may stick out of the 150 wide box by one unit on either side; anything more
    // means a line was broken too late.
    for (const auto& glyph : result.glyphs) {
        EXPECT_GE(glyph.min.x, -1.0f);
        EXPECT_LE(glyph.max.x, 151.0f);
    }
    // The text has no newline, so without wrapping it stays on one line even though it is wider
    // than the box.
    settings.wrap = false;
    EXPECT_EQ(
        engine::LayOutText(Plain("the quick brown fox jumps over the lazy dog"), settings, box)
            .lines,
        1);
}

TEST_F(TextLayout, AlignmentPlacesTheLineInTheRectangle) {
    engine::TextLayoutSettings settings;
    // The box spans x 100 to 500 and y 0 to 100, with y growing upwards. Alignment runs from 0
    // (left, bottom) to 1 (right, top), so "Go" must end near x = 500 in the first case and start
    // near x = 100 in the second.
    const Rect box{100, 0, 400, 100};
    settings.alignment = {1.0f, 0.0f};  // lower right
    const auto right = engine::LayOutText(Plain("Go"), settings, box);
    ASSERT_FALSE(right.glyphs.empty());
    EXPECT_NEAR(right.glyphs.back().max.x, 500.0f, 3.0f);
    EXPECT_LT(right.glyphs.front().min.y, 20.0f);
    settings.alignment = {0.0f, 1.0f};  // upper left
    const auto left = engine::LayOutText(Plain("Go"), settings, box);
    EXPECT_NEAR(left.glyphs.front().min.x, 100.0f, 3.0f);
    EXPECT_GT(left.glyphs.front().max.y, 80.0f);
}

TEST_F(TextLayout, LinesThatDoNotFitAreDroppedWhenTruncating) {
    engine::TextLayoutSettings settings;
    // A height of 30 has room for one line of size 20 but not for two.
    const Rect box{0, 0, 300, 30};
    const auto cut = engine::LayOutText(Plain("one\ntwo\nthree"), settings, box);
    // The line count covers the whole text, dropped lines included; only the glyph list is cut.
    // Compare glyphs, not lines, to learn what is drawn.
    EXPECT_EQ(cut.lines, 3);
    EXPECT_TRUE(cut.truncated);
    EXPECT_EQ(cut.glyphs.size(), 3u) << "only \"one\" fits";
    settings.truncate = false;
    // 3 + 3 + 5 letters make 11 glyphs: the newlines add none, and the overflowing lines are kept.
    EXPECT_EQ(engine::LayOutText(Plain("one\ntwo\nthree"), settings, box).glyphs.size(), 11u);
}

TEST_F(TextLayout, MeasureAgreesWithTheLayoutAndGrowsWithSizeAndLineSpacing) {
    const auto runs = Plain("Lap 2 of 3");
    // The last two arguments are the line spacing and the wrap width, where 0 means no wrapping.
    // The layout gets a box of 1000x1000 so that it does not wrap either and the two sizes can be
    // compared.
    const engine::Vector2 size = engine::MeasureText(runs, "DejaVuSans", 1.0f, 0.0f);
    engine::TextLayoutSettings settings;
    const auto layout = engine::LayOutText(runs, settings, Rect{0, 0, 1000, 1000});
    EXPECT_NEAR(size.x, layout.size.x, 1e-3f);
    EXPECT_NEAR(size.y, layout.size.y, 1e-3f);
    // Doubling the font size doubles the width only to within 2 units, while doubling the line
    // spacing must double the height almost exactly.
    EXPECT_NEAR(engine::MeasureText(Plain("Lap 2 of 3", 40.0f), "DejaVuSans", 1.0f, 0.0f).x,
                size.x * 2.0f, 2.0f);
    EXPECT_NEAR(engine::MeasureText(runs, "DejaVuSans", 2.0f, 0.0f).y, size.y * 2.0f, 1e-3f);
    EXPECT_GT(engine::MeasureText(runs, "DejaVuSans", 1.0f, 40.0f).y, size.y * 1.5f)
        << "wrapped to 40 wide";
}

TEST_F(TextLayout, StyledRunsKeepTheirColoursAndSpritesTakeTheirPlace) {
    engine::TextStyle red;
    red.size = 20.0f;
    red.color = engine::Color::red;
    engine::TextStyle blue = red;
    blue.color = engine::Color::blue;
    blue.italic = true;
    // The middle run has no text but names a sprite. It adds nothing to the glyph list, so a, b
    // and c are glyphs 0, 1 and 2, and the coin is found only in the sprite list.
    const std::vector<TextRun> runs{{"ab", red, {}}, {"", red, "coin"}, {"c", blue, {}}};
    const auto layout = engine::LayOutText(runs, {}, Rect{0, 0, 500, 100});
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_EQ(layout.glyphs[0].color, engine::Color::red);
    EXPECT_TRUE(layout.glyphs[2].italic);
    ASSERT_EQ(layout.sprites.size(), 1u);
    EXPECT_EQ(layout.sprites[0].sprite, "coin");
    // The sprite has to move the pen on like a letter would; otherwise the c would be drawn over
    // the coin. One unit of overlap is allowed.
    EXPECT_GT(layout.glyphs[2].min.x, layout.sprites[0].max.x - 1.0f);
}

TEST(Font, UnknownNamesFallBackAndBrokenFilesAreRefused) {
    testing_support::TestWorld world;
    const auto fallback = engine::Font::Find("NoSuchFont");
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->name(), "DejaVuSans");
    EXPECT_EQ(engine::Font::Find("DejaVuSans", true)->name(), "DejaVuSans-Bold");
    // Bytes that cannot be parsed give null and a log line, unlike an unknown name, which gives
    // the fallback font.
    EXPECT_EQ(engine::Font::FromBytes("Junk", "definitely not a font"), nullptr);
    EXPECT_TRUE(world.Logged("'Junk' is not a TrueType font"));
    const engine::FontAtlas& atlas = fallback->Atlas(1000);
    EXPECT_EQ(atlas.pixelSize(), 160) << "sizes are clamped";
    EXPECT_GT(atlas.GetGlyph('A').advance, 0.0f);
    // DejaVu Sans has no glyph for this Chinese character, so its advance must equal that of the
    // question mark.
    EXPECT_EQ(atlas.GetGlyph(0x4E2D).advance, atlas.GetGlyph('?').advance)
        << "a glyph it lacks shows as ?";
}

TEST(Utf8, DecodesAndMarksBrokenBytes) {
    using V = std::vector<std::uint32_t>;
    // One, two and three byte sequences in a row. C3 A9 gives 3 * 64 + 0x29 = 0xE9, and E2 82 AC
    // gives 0x2000 + 0x80 + 0x2C = 0x20AC.
    EXPECT_EQ(engine::DecodeUtf8("A\xC3\xA9\xE2\x82\xAC"), (V{'A', 0xE9, 0x20AC}));
    // FF can never start a sequence. It becomes one U+FFFD and the decoder goes on at the very
    // next byte, so the x survives.
    EXPECT_EQ(engine::DecodeUtf8("\xFFx"), (V{0xFFFD, 'x'}));
    // Each byte of the unfinished sequence gets its own U+FFFD, not one for the pair.
    EXPECT_EQ(engine::DecodeUtf8("\xE2\x82"), (V{0xFFFD, 0xFFFD})) << "cut short";
    // C3 announces a second byte, but the bracket is not a continuation byte; it must be decoded
    // as itself and not swallowed with the broken lead.
    EXPECT_EQ(engine::DecodeUtf8("\xC3("), (V{0xFFFD, '('}));
}

}  // namespace
