// Reading UTF-8 one code point at a time refuses every malformed form; writing UTF-8 and UTF-16
// round-trips every code point; lone surrogates become the replacement character.
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, ReadsWellFormedCodePointsAndRefusesEveryMalformedForm) {
    // A length of 0 marks a form that must be refused; its code is then not compared.
    struct Case {
        const char* name;
        std::string_view bytes;
        char32_t code;
        std::size_t length;
    };
    // The refused forms would give a value if only the bits were joined. C0 AF would give 0x2F,
    // which fits in one byte; ED A0 80 gives 0xD800, a surrogate; F4 90 80 80 gives 0x110000, one
    // past the end.
    const Case cases[] = {
        {"ascii", "A", 'A', 1},
        {"two bytes", "\xC3\xA9", 0xE9, 2},
        {"three bytes", "\xE2\x82\xAC", 0x20AC, 3},
        {"four bytes", "\xF0\x9F\x8F\x8D", 0x1F3CD, 4},
        {"last code point", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
        {"stray continuation", "\x80", 0, 0},
        {"bad lead", "\xFF", 0, 0},
        {"cut short", "\xE2\x82", 0, 0},
        {"bad continuation", "\xC3(", 0, 0},
        {"overlong slash", "\xC0\xAF", 0, 0},
        {"overlong three", "\xE0\x80\xAF", 0, 0},
        {"encoded surrogate", "\xED\xA0\x80", 0, 0},
        {"past the last code point", "\xF4\x90\x80\x80", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Utf8CodePoint read = engine::ReadUtf8CodePoint(c.bytes, 0);
        EXPECT_EQ(read.length, c.length);
        if (c.length > 0) {
            EXPECT_EQ(read.code, c.code);
        }
    }
    EXPECT_EQ(engine::ReadUtf8CodePoint("A", 1).length, 0u) << "past the end";
    // The offset counts bytes, so 2 lands on the lead byte C3: (0x03 << 6) | 0x29 = 0xE9.
    EXPECT_EQ(engine::ReadUtf8CodePoint("xy\xC3\xA9", 2).code, 0xE9u) << "at an offset";
}

TEST(Utf8, EveryCodePointRoundTripsThroughBothEncodings) {
    // The values sit on both sides of each change in UTF-8 length: 0x7F takes one byte and 0x80
    // two, 0x7FF two and 0x800 three, 0xFFFF three and 0x10000 four.
    for (const char32_t code :
         {0x00u, 0x7Fu, 0x80u, 0x7FFu, 0x800u, 0xFFFFu, 0x10000u, 0x10FFFFu}) {
        SCOPED_TRACE(static_cast<unsigned>(code));
        std::string utf8;
        engine::AppendUtf8(utf8, code);
        const engine::Utf8CodePoint read = engine::ReadUtf8CodePoint(utf8, 0);
        EXPECT_EQ(read.code, code);
        EXPECT_EQ(read.length, utf8.size());
        std::u16string utf16;
        engine::AppendUtf16(utf16, code);
        // From 0x10000 on, UTF-16 needs a surrogate pair.
        EXPECT_EQ(utf16.size(), code >= 0x10000 ? 2u : 1u);
        EXPECT_EQ(engine::Utf16ToUtf8(utf16), utf8);
    }
}

TEST(Utf8, LoneSurrogatesBecomeTheReplacementCharacter) {
    const std::string replacement = "\xEF\xBF\xBD";
    EXPECT_EQ(engine::Utf16ToUtf8(u"a\xD800"), "a" + replacement);
    EXPECT_EQ(engine::Utf16ToUtf8(u"\xDC00z"), replacement + "z");
    // A high surrogate followed by a low one is a valid pair: 0x10000 + (0x3FF << 10) + 0x3FF =
    // 0x10FFFF, so nothing is replaced.
    EXPECT_EQ(engine::Utf16ToUtf8(u"\xDBFF\xDFFF"), "\xF4\x8F\xBF\xBF");
}

}  // namespace
