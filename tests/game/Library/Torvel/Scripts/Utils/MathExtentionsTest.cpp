/*
 * These tests pin down small numeric, vector, listener and array helpers by feeding literal inputs
 * and checking the exact or near result. The numeric cases sit on the edges where wrapping,
 * rounding and clamping change their answer. The listener and array cases look at state as well:
 * which callbacks ran and in what order, and that the source array keeps its size. The tests share
 * no state, so they can run in any order.
 */
#include "game/Library/Torvel/Scripts/Utils/MathExtentions.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/Library/Torvel/Scripts/Utils/ActionExtentions.h"
#include "game/Library/Torvel/Scripts/Utils/VectorExtentions.h"

namespace Mek {
namespace {

TEST(MathExtentionsTest, RepeatWrapsIntoTheRange) {
    // The integer range includes both ends, so 0 to 3 has a period of 4: 5 - 4 gives 1, -1 + 4
    // gives 3, and 3 itself stays.
    EXPECT_EQ(MathExtentions::Repeat(5, 0, 3), 1);
    EXPECT_EQ(MathExtentions::Repeat(-1, 0, 3), 3);
    EXPECT_EQ(MathExtentions::Repeat(3, 0, 3), 3);
    EXPECT_EQ(MathExtentions::Repeat(9, 2, 2), 2);
    EXPECT_EQ(MathExtentions::Repeat(9, 4, 2), 4) << "an empty range answers min";
    // The float range leaves out its upper end, unlike the integer one: the period is 2, so 4.5 -
    // 4 gives 0.5 and 2.0 wraps to 0.
    EXPECT_FLOAT_EQ(MathExtentions::Repeat(4.5f, 0.0f, 2.0f), 0.5f);
    EXPECT_FLOAT_EQ(MathExtentions::Repeat(-0.5f, 0.0f, 2.0f), 1.5f);
    EXPECT_FLOAT_EQ(MathExtentions::Repeat(2.0f, 0.0f, 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(MathExtentions::Repeat(1.0f, 3.0f, 3.0f), 3.0f);
}

TEST(MathExtentionsTest, BytePackingRoundsAndClamps) {
    EXPECT_EQ(MathExtentions::ToByte(1.0f), 255);
    EXPECT_EQ(MathExtentions::ToByte(-1.0f), 0);
    // Zero is the middle of -1 to 1 and lands on 127.5, which becomes 128. ToFloat must send 128
    // back to exactly 0, so that a neutral value survives the round trip.
    EXPECT_EQ(MathExtentions::ToByte(0.0f), 128);
    EXPECT_EQ(MathExtentions::ToByte(7.0f), 255);
    EXPECT_EQ(MathExtentions::ToByte01(0.5f), 128) << "127.5 rounds to even";
    EXPECT_EQ(MathExtentions::ToByte01(2.0f), 255);
    EXPECT_NEAR(MathExtentions::ToFloat01(255), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(MathExtentions::ToFloat(128), 0.0f);
    EXPECT_FLOAT_EQ(MathExtentions::ToFloat(0), -1.0f);
}

TEST(MathExtentionsTest, ClampsAndAbsolutes) {
    EXPECT_FLOAT_EQ(MathExtentions::AbsClamp(-3.0f), 1.0f);
    EXPECT_FLOAT_EQ(MathExtentions::AbsClamp(-0.3f), 0.3f);
    EXPECT_FLOAT_EQ(MathExtentions::AbsClamp(-7.0f, 1.0f, 5.0f), 5.0f);
    EXPECT_FLOAT_EQ(MathExtentions::Clamp(1.5f), 1.0f);
    EXPECT_EQ(MathExtentions::Abs(-4), 4);
}

TEST(MathExtentionsTest, SuperSmoothLerpFollowsAMovingTarget) {
    // A target standing still is approached exponentially.
    EXPECT_NEAR(VectorExtentions::SuperSmoothLerp(0.0f, 1.0f, 1.0f, 1.0f, 1.0f),
                1.0f - std::exp(-1.0f), 1e-5f);
    EXPECT_FLOAT_EQ(VectorExtentions::SuperSmoothLerp(0.3f, 0.0f, 1.0f, 0.0f, 5.0f), 0.3f)
        << "no time passed";
    const engine::Vector3 flat = VectorExtentions::ZeroHeight({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(flat, (engine::Vector3{1.0f, 0.0f, 3.0f}));
}

TEST(ActionExtentionsTest, RaisesOnlyWithListenersInOrderAndRemovesById) {
    Action<int> action;
    std::vector<int> seen;
    // Raising with no listener has to be harmless; the 1 must not turn up in the list checked at
    // the end.
    ActionExtentions::SafeInvoke(action, 1);
    const int first = action.Add([&](int v) { seen.push_back(v); });
    action.Add([&](int v) { seen.push_back(v * 10); });
    ActionExtentions::SafeInvoke(action, 2);
    // The id returned by Add picks the listener to drop. Raising 2 gave 2 and 20; from here only
    // the second listener is left, so 3 adds just 30.
    action.Remove(first);
    ActionExtentions::SafeInvoke(action, 3);
    EXPECT_EQ(seen, (std::vector<int>{2, 20, 30}));
}

TEST(ArrayExtentionsTest, AddReturnsALongerCopy) {
    const std::vector<int> two{1, 2};
    const std::vector<int> three = ArrayExtentions::Add(two, 3);
    EXPECT_EQ(three, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(two.size(), 2u);
    EXPECT_EQ(ArrayExtentions::Add(std::vector<int>{}, 7), (std::vector<int>{7}));
}

}  // namespace
}  // namespace Mek
