/*
 * Checks version 4 GUID text, first from supplied 64-bit draws with known output, then from the
 * default source, where only shape and uniqueness can be checked.
 */
#include "engine/core/Guid.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

struct GuidCase {
    std::vector<std::uint64_t> draws;
    const char* text;
};

TEST(Guid, TextFromAGivenRandomSource) {
    // The version digit becomes 4 and the top two bits of the variant digit become binary 10. In
    // the last case cdef turns into 4def, and fedc into bedc, since f (1111) becomes b (1011).
    const GuidCase cases[] = {
        {{0, 0}, "00000000-0000-4000-8000-000000000000"},
        {{~0ull, ~0ull}, "ffffffff-ffff-4fff-bfff-ffffffffffff"},
        {{0x0123456789abcdefull, 0xfedcba9876543210ull}, "01234567-89ab-4def-bedc-ba9876543210"},
    };
    for (const GuidCase& c : cases) {
        std::size_t next = 0;
        // at() throws if a third draw is requested.
        const std::string text = engine::NewGuidV4([&] { return c.draws.at(next++); });
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(next, 2u);
    }
}

// 8-4-4-4-12 lower-case hex digits, version digit 4, variant digit 8, 9, a or b.
bool HasVersionFourShape(const std::string& text) {
    // The length is tested first, so the fixed indexes that follow are in range.
    if (text.size() != 36 || text[14] != '4' ||
        std::string("89ab").find(text[19]) == std::string::npos) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = text[i];
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

TEST(Guid, VersionFourShapeAndNoRepeats) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string text = engine::NewGuidV4();
        EXPECT_TRUE(HasVersionFourShape(text)) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 200u);
}

}  // namespace
