/*
 * Checks an axis-aligned box that is built from a centre and full size but holds half sizes as its
 * extents. Construction, growth and resizing are compared exactly, which works because the chosen
 * numbers are whole or half values that floats represent without error. The query tests for
 * containment, overlap and closest point run small case tables against one box spanning -1 to 1 on
 * each axis.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

#include "engine/math/MathExpect.h"

namespace {

using namespace engine;
using engine::testing::Near;

TEST(Bounds, ConstructsFromCentreAndSize) {
    // Extents are half the size, (2, 3, 4), so the corners are (1 - 2, 2 - 3, 3 - 4) and (1 + 2, 2
    // + 3, 3 + 4).
    const Bounds b{{1, 2, 3}, {4, 6, 8}};
    EXPECT_EQ(b.center, Vector3(1, 2, 3));
    EXPECT_EQ(b.extents, Vector3(2, 3, 4));
    EXPECT_EQ(b.size(), Vector3(4, 6, 8));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(3, 5, 7));
    EXPECT_EQ(Bounds::FromMinMax({-1, -1, -1}, {3, 5, 7}), b);

    Bounds resized = b;
    // Resizing works about the centre, so both corners move while the centre stays put.
    resized.SetSize({2, 2, 2});
    EXPECT_EQ(resized.extents, Vec3::One);
    EXPECT_EQ(resized.center, b.center);
}

TEST(Bounds, EncapsulateGrowsJustEnough) {
    Bounds b{{0, 0, 0}, {2, 2, 2}};
    // Only the maximum x has to move, from 1 to 3. The centre therefore shifts to x = 1 instead of
    // the box growing evenly.
    b.Encapsulate(Vector3{3, 0, 0});
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    b.Encapsulate(Vector3{0, 0, 0});  // inside: no change
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    // This box spans -5.5 to -4.5 on y and lies inside on x and z, so a single face moves.
    b.Encapsulate(Bounds{{0, -5, 0}, {1, 1, 1}});
    EXPECT_EQ(b.min(), Vector3(-1, -5.5f, -1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));

    // Growing from the first box, as the vehicle merges its renderers' boxes.
    Bounds merged{{10, 0, 0}, {2, 2, 2}};
    // The boxes cover 9 to 11 and 13 to 15 on x. The union runs from 9 to 15 and includes the gap
    // between them.
    merged.Encapsulate(Bounds{{14, 0, 0}, {2, 2, 2}});
    EXPECT_EQ(merged.center, Vector3(12, 0, 0));
    EXPECT_EQ(merged.size(), Vector3(6, 2, 2));
}

TEST(Bounds, ExpandGrowsTheSize) {
    Bounds b{{0, 0, 0}, {2, 2, 2}};
    // The amount is added to the full size, not to each side: every face moves out by 0.5 and 2
    // becomes 3.
    b.Expand(1);
    EXPECT_EQ(b.size(), Vector3(3, 3, 3));
    // Amounts apply per axis, and a negative one shrinks: 3 + 1, 3 + 0 and 3 - 1.
    b.Expand(Vector3{1, 0, -1});
    EXPECT_EQ(b.size(), Vector3(4, 3, 2));
    EXPECT_EQ(b.center, Vec3::Zero);
}

TEST(Bounds, ContainsIncludesTheSurface) {
    const Bounds b{{0, 0, 0}, {2, 2, 2}};
    struct Case {
        Vector3 point;
        bool inside;
    };
    const Case cases[] = {
        {{0, 0, 0}, true},      {{1, 1, 1}, true},      {{-1, 0.5f, 0}, true},
        {{1.01f, 0, 0}, false}, {{0, -1.5f, 0}, false}, {{0, 0, 2}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(b.Contains(c.point), c.inside)
            << c.point.x << ", " << c.point.y << ", " << c.point.z;
    }
}

TEST(Bounds, IntersectsWhenOverlappingOrTouching) {
    const Bounds b{{0, 0, 0}, {2, 2, 2}};
    struct Case {
        Bounds other;
        bool hit;
    };
    const Case cases[] = {
        {{{0.5f, 0.5f, 0.5f}, {1, 1, 1}}, true},  // inside
        {{{2, 0, 0}, {2, 2, 2}}, true},           // faces touch
        {{{0, 0, 0}, {10, 10, 10}}, true},        // encloses
        {{{2.1f, 0, 0}, {2, 2, 2}}, false},      {{{0, 0, -3}, {2, 2, 2}}, false},
        {{{1.5f, 1.5f, 5}, {2, 2, 2}}, false},  // overlaps on x and y only
    };
    // Overlap has to be symmetric, so each pair is tried both ways round.
    for (const auto& c : cases) {
        EXPECT_EQ(b.Intersects(c.other), c.hit);
        EXPECT_EQ(c.other.Intersects(b), c.hit);
    }
}

TEST(Bounds, ClosestPointAndSquaredDistance) {
    const Bounds b{{0, 0, 0}, {2, 2, 2}};
    struct Case {
        Vector3 point, closest;
        float sqrDistance;
    };
    // The closest point clamps each coordinate to the box, so a point inside maps to itself at
    // distance 0. For (-2, -3, 4) the gaps are 1, 2 and 3, and their squares add up to 14.
    const Case cases[] = {
        {{0.5f, 0, 0}, {0.5f, 0, 0}, 0},
        {{3, 0, 0}, {1, 0, 0}, 4},
        {{2, 2, 0}, {1, 1, 0}, 2},
        {{-2, -3, 4}, {-1, -1, 1}, 1 + 4 + 9},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(b.ClosestPoint(c.point), c.closest));
        EXPECT_FLOAT_EQ(b.SqrDistance(c.point), c.sqrDistance);
    }
}

}  // namespace
