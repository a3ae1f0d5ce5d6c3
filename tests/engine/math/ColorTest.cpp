/*
 * Checks colour parsing, formatting, byte conversion, arithmetic and HSV conversion. Float results
 * go through a per-channel comparison with a label, while text and byte results are compared
 * exactly. Several tests chain two conversions and expect the starting colour back, so a change to
 * rounding or channel order in one direction shows up as a failed round trip.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using namespace engine;

// Alpha is compared along with the colour channels, so expected values have to state it. The label
// names the failing table row.
void ExpectColorNear(const Color& actual, const Color& expected, const std::string& label) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << label;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << label;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << label;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << label;
}

// Builds the expected colour from byte values, opaque unless an alpha is given.
Color Bytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

TEST(Color, ParsesHtmlForms) {
    struct Case {
        const char* text;
        Color expected;
    };
    // Short forms repeat each digit, so F80 means FF, 88, 00, and a fourth digit is alpha. Names
    // ignore case. The named grey is byte 128, about 0.502, which differs from the 0.5 of the gray
    // constant by more than the tolerance.
    const Case cases[] = {
        {"#FF0000", Color::red},
        {"#ff8000", Bytes(255, 128, 0)},
        {"#11223344", Bytes(0x11, 0x22, 0x33, 0x44)},
        {"#F80", Bytes(0xFF, 0x88, 0x00)},
        {"#F808", Bytes(0xFF, 0x88, 0x00, 0x88)},
        {"#000", Color::black},
        {"#FFFFFF00", {1, 1, 1, 0}},
        {"red", Color::red},
        {"RED", Color::red},
        {"Grey", Bytes(128, 128, 128)},
        {"gray", Bytes(128, 128, 128)},
        {"orange", Bytes(255, 165, 0)},
        {"magenta", Color::magenta},
        {"black", Color::black},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseHtmlColor(c.text);
        // This has to stop the test on failure, because the next line dereferences the optional.
        ASSERT_TRUE(parsed.has_value()) << c.text;
        ExpectColorNear(*parsed, c.expected, c.text);
    }
}

TEST(Color, RejectsMalformedHtml) {
    // Only 3, 4, 6 or 8 hex digits after the hash are accepted, with no surrounding spaces.
    // "#-12345" has a valid length but contains a sign that lenient number parsing would accept,
    // and "reddish" shows that a name has to match as a whole.
    const char* invalid[] = {
        "",       "#",        "#12",      "#12345",  "#1234567", "#123456789", "#GG0000",
        "FF0000", " #FF0000", "#FF0000 ", "reddish", "#-12345",  "rgb(1,2,3)", "#FF00FF0x",
    };
    for (const char* text : invalid) {
        EXPECT_FALSE(ParseHtmlColor(text).has_value()) << '"' << text << '"';
    }
}

TEST(Color, WritesHtmlHexAndReadsItBack) {
    EXPECT_EQ(ToHtmlStringRGB(Color::red), "FF0000");
    EXPECT_EQ(ToHtmlStringRGB({1, 0.5f, 0}), "FF8000");  // 127.5 rounds to even 128
    EXPECT_EQ(ToHtmlStringRGBA({0, 0, 1, 0.5f}), "0000FF80");
    // The channels clamp to 255 and 0, and 0.2 * 255 = 51 is hex 33.
    EXPECT_EQ(ToHtmlStringRGB({2, -1, 0.2f}), "FF0033");  // out of range clamps
    const Color original = Bytes(12, 200, 99, 7);
    const auto back = ParseHtmlColor("#" + ToHtmlStringRGBA(original));
    ASSERT_TRUE(back.has_value());
    // Comparing as bytes drops the tiny float differences left by dividing by 255.
    EXPECT_EQ(Color32{*back}, Color32{original});
}

TEST(Color, ConvertsToAndFromBytes) {
    struct Case {
        float channel;
        std::uint8_t byte;
    };
    // Values clamp to 0..1 before scaling, and NaN becomes 0. Converting NaN or an out-of-range
    // float straight to a byte would be undefined behaviour.
    const Case cases[] = {
        {0, 0},      {1, 255}, {0.5f, 128},
        {1.5f, 255}, {-1, 0},  {std::numeric_limits<float>::quiet_NaN(), 0},
        {0.2f, 51},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Color32(Color{c.channel, 0, 0, 1}).r, c.byte) << c.channel;
    }
    const Color32 bytes{10, 20, 30, 40};
    // Byte to float and back has to be lossless, which relies on rounding to nearest: truncation
    // could lose one when n / 255 * 255 lands just below n.
    EXPECT_EQ(Color32{Color{bytes}}, bytes);
    EXPECT_FLOAT_EQ(Color{bytes}.g, 20 / 255.0f);
}

TEST(Color, NamedConstantsLerpAndArithmetic) {
    EXPECT_EQ(Color::white, Color(1, 1, 1, 1));
    EXPECT_EQ(Color::clear, Color(0, 0, 0, 0));
    EXPECT_EQ(Color::gray, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::yellow, Color(1, 1, 0, 1));
    EXPECT_EQ(Color::cyan, Color(0, 1, 1, 1));
    ExpectColorNear(Lerp(Color::black, Color::white, 0.25f), {0.25f, 0.25f, 0.25f, 1}, "lerp");
    ExpectColorNear(Lerp(Color::black, Color::white, 3), Color::white, "clamped");
    ExpectColorNear(Lerp(Color::clear, Color::red, 0.5f), {0.5f, 0, 0, 0.5f}, "alpha blends");
    // Scaling and adding include alpha, so two opaque colours at half strength sum to an opaque
    // one.
    ExpectColorNear(Color::red * 0.5f + Color::blue * 0.5f, {0.5f, 0, 0.5f, 1}, "sum");
    ExpectColorNear(Color::white * Color{0.2f, 0.4f, 0.6f, 0.8f}, {0.2f, 0.4f, 0.6f, 0.8f}, "tint");
    // White gives 1 only if the channel weights add up to one.
    EXPECT_NEAR(Color::white.grayscale(), 1, 1e-6f);
    EXPECT_FLOAT_EQ(Color(0.1f, 0.7f, 0.3f).maxColorComponent(), 0.7f);
}

TEST(Color, HsvConversions) {
    struct Case {
        Color rgb;
        HSV hsv;
    };
    // Hue is a fraction of a full turn, so magenta at 300 degrees is 5/6. Greys have no hue and
    // report 0. In the last row the maximum is 0.5 and the minimum 0.25, giving saturation 0.25 /
    // 0.5 = 0.5.
    const Case cases[] = {
        {Color::red, {0, 1, 1}},
        {Color::green, {1.0f / 3, 1, 1}},
        {Color::blue, {2.0f / 3, 1, 1}},
        {Color::gray, {0, 0, 0.5f}},
        {Color::black, {0, 0, 0}},
        {Color::magenta, {5.0f / 6, 1, 1}},
        {{0.5f, 0.25f, 0.25f}, {0, 0.5f, 0.5f}},
    };
    for (const auto& c : cases) {
        const HSV hsv = RGBToHSV(c.rgb);
        EXPECT_NEAR(hsv.h, c.hsv.h, 1e-5f) << ToHtmlStringRGB(c.rgb);
        EXPECT_NEAR(hsv.s, c.hsv.s, 1e-5f) << ToHtmlStringRGB(c.rgb);
        EXPECT_NEAR(hsv.v, c.hsv.v, 1e-5f) << ToHtmlStringRGB(c.rgb);
        ExpectColorNear(HSVToRGB(hsv.h, hsv.s, hsv.v), c.rgb,
                        "round trip " + ToHtmlStringRGB(c.rgb));
    }
    ExpectColorNear(HSVToRGB(1.0f, 1, 1), Color::red, "hue wraps");
    // Adding a full turn to -1/3 gives 2/3, which is blue.
    ExpectColorNear(HSVToRGB(-1.0f / 3, 1, 1), Color::blue, "negative hue wraps");
    // The last argument decides whether a brightness above 1 is kept or clamped.
    ExpectColorNear(HSVToRGB(0, 0, 2, true), {2, 2, 2, 1}, "hdr");
    ExpectColorNear(HSVToRGB(0, 0, 2, false), Color::white, "ldr clamps");
}

}  // namespace
