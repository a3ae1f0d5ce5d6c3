/*
 * Pins the raw output of the generator to fixed numbers, then checks that seeds and saved states
 * replay and that integer, float and geometric draws keep their bounds. The seeds are fixed, so
 * the sampling loops see the same numbers on each run. The last test shows that the shared source
 * follows the same sequence as an instance of one's own.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>

namespace {

using engine::Random;

TEST(Random, MatchesTheReferenceGenerator) {
    // xoshiro128** seeded through SplitMix64, worked out independently of this code. Replays
    // depend on this sequence never changing.
    Random random{42};
    const std::array<std::uint32_t, 5> expected{0x69e85a2au, 0xf843fad0u, 0x0105185fu, 0x8a1f1ea6u,
                                                0xa66be2a9u};
    for (const std::uint32_t value : expected) {
        EXPECT_EQ(random.NextUInt(), value);
    }
    // Seed 0 must not lead to an all-zero state, from which this kind of generator yields nothing
    // but zeros.
    Random zero{0};
    EXPECT_EQ(zero.NextUInt(), 0xdec9045du);
}

TEST(Random, SameSeedGivesSameSequence) {
    Random a{1234};
    Random b{1234};
    Random other{1235};
    int differences = 0;
    for (int i = 0; i < 1000; ++i) {
        // Integer, float and vector draws are mixed so that a and b stay equal only if every kind
        // uses up the same amount of the sequence in both.
        const int fromA = a.Range(0, 1000);
        ASSERT_EQ(fromA, b.Range(0, 1000));
        ASSERT_EQ(a.Value(), b.Value());
        ASSERT_EQ(a.InsideUnitSphere(), b.InsideUnitSphere());
        differences += fromA != other.Range(0, 1000) ? 1 : 0;
        // These results are thrown away; the calls keep other going through the same pattern of
        // draws as a and b.
        other.Value();
        other.InsideUnitSphere();
    }
    // With 1000 possible values about one chance match is expected in 1000 draws, so 900 leaves
    // ample room.
    EXPECT_GT(differences, 900);
}

TEST(Random, InitStateAndSavedStateReplay) {
    Random random{7};
    const std::uint32_t first = random.NextUInt();
    // Taken after the first draw, so restoring it must give the second value again.
    const Random::State saved = random.state();
    const std::uint32_t second = random.NextUInt();
    random.InitState(7);
    EXPECT_EQ(random.NextUInt(), first);
    random.SetState(saved);
    EXPECT_EQ(random.NextUInt(), second);

    random.SetState({0, 0, 0, 0});  // the generator's dead state is refused
    // A single zero is a valid output, so three draws are combined before zero counts as a dead
    // generator.
    EXPECT_NE(random.NextUInt() | random.NextUInt() | random.NextUInt(), 0u);
}

TEST(Random, IntRangeExcludesTheUpperBound) {
    Random random{99};
    struct Case {
        int min, max;
    };
    const Case cases[] = {{0, 3}, {-5, 5}, {10, 11}, {-3, -1}};
    for (const auto& c : cases) {
        // Ten slots fit the widest case, -5 to 5, where -5 falls in slot 0 and 4 in slot 9. A
        // wider case needs a larger array.
        std::array<int, 10> hits{};
        for (int i = 0; i < 5000; ++i) {
            const int v = random.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            ++hits[static_cast<std::size_t>(v - c.min)];
        }
        for (int v = 0; v < c.max - c.min; ++v) {
            EXPECT_GT(hits[static_cast<std::size_t>(v)], 0) << c.min + v << " never drawn";
        }
    }
    EXPECT_EQ(random.Range(5, 5), 5);
    // An empty or reversed integer range gives back its first bound.
    EXPECT_EQ(random.Range(5, 2), 5);
    for (int i = 0; i < 100; ++i) {
        // This span is 4294967295 values wide, too many for a signed 32-bit int.
        const int wide = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
}

TEST(Random, FloatRangeAndValueStayInsideTheirBounds) {
    Random random{5};
    float lowest = 1;
    float highest = 0;
    for (int i = 0; i < 20000; ++i) {
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        const float r = random.Range(-2.5f, 7.5f);
        ASSERT_GE(r, -2.5f);
        ASSERT_LE(r, 7.5f);
        // Reversed float bounds still span the interval between them, unlike reversed integer
        // bounds.
        const float reversed = random.Range(3.0f, 1.0f);
        ASSERT_GE(reversed, 1.0f);
        ASSERT_LE(reversed, 3.0f);
    }
    // Of 20000 even draws about 20 should fall below 0.001 and as many above 0.999.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
    EXPECT_EQ(random.Range(4.0f, 4.0f), 4.0f);
}

TEST(Random, GeometricDraws) {
    Random random{11};
    for (int i = 0; i < 2000; ++i) {
        const engine::Vector3 inside = random.InsideUnitSphere();
        ASSERT_LE(glm::dot(inside, inside), 1.0f);
        const engine::Vector2 disc = random.InsideUnitCircle();
        ASSERT_LE(glm::dot(disc, disc), 1.0f);
        const engine::Vector3 on = random.OnUnitSphere();
        // Scaling to unit length rounds, so the length is only near 1.
        ASSERT_NEAR(glm::length(on), 1.0f, 1e-5f);
    }
}

TEST(Random, SharedSourceRestartsFromItsSeed) {
    // Seeding first makes the test independent of whatever was drawn from the shared source
    // before.
    Random::Shared().InitState(2024);
    const int first = Random::Shared().Range(0, 1 << 30);
    const float second = Random::Shared().Value();
    Random::Shared().InitState(2024);
    EXPECT_EQ(Random::Shared().Range(0, 1 << 30), first);
    EXPECT_EQ(Random::Shared().Value(), second);
    Random own{2024};
    EXPECT_EQ(own.Range(0, 1 << 30), first);
}

}  // namespace
