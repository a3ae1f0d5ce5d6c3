/*
 * Checks the GlobalFunction helpers for time stamps, text and colour conversion, random draws,
 * canvas positions, child objects and layer collisions, along with the TimeUtils clock. Tests that
 * depend on the time or on engine objects run in a TestWorld, and those about time first set its
 * virtual clock so that the expected numbers are fixed. Text and random tests call static
 * functions alone and need no world. Random helpers are called many times and held to bounds that
 * every draw must meet; only the weight ratio is judged statistically, with a tolerance.
 */
#include "game/Scripts/Common/GlobalFunction.h"

#include <gtest/gtest.h>

#include "engine/physics/Physics.h"

#include <numeric>
#include <regex>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/Scripts/Common/TimeUtils.h"
#include "support/TestWorld.h"

namespace {

constexpr std::int64_t kJan2_2026 = 1767312000000LL;  // 2026-01-02 00:00:00 UTC

class GlobalFunctionTest : public ::testing::Test {
protected:
    // Sets the instant and the local offset together. Because the offset defaults to 0, a call
    // without it also puts local time back on UTC.
    void SetUtcNow(std::int64_t ms, int offsetMinutes = 0) {
        world.engine().virtualClock()->SetUtcNowMilliseconds(ms);
        world.engine().virtualClock()->SetLocalOffsetMinutes(offsetMinutes);
    }
    testing_support::TestWorld world;
};

TEST_F(GlobalFunctionTest, TimeStampCountsSecondsFrom1970WhateverTheKind) {
    struct Case {
        DateTime when;
        double expected;
    };
    // The wall-clock fields are counted as they stand: midnight on 1 January 1970 gives 0 as Utc
    // and as Local. Milliseconds survive as a fraction (1 s and 500 ms add 1.5), and a time before
    // 1970 goes negative, so 23:00 on the last day of 1969 is -3600.
    const Case cases[] = {
        {DateTime::FromCalendar(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc), 0.0},
        {DateTime::FromCalendar(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Local), 0.0},
        {DateTime::FromCalendar(1970, 1, 2), 86400.0},
        {DateTime::FromCalendar(2026, 1, 2, 0, 0, 1, 500), 1767312001.5},
        {DateTime::FromCalendar(1969, 12, 31, 23, 0), -3600.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(GlobalFunction::GetTimeStampFromDateTime(c.when), c.expected);
    }
}

TEST_F(GlobalFunctionTest, UnixTimeStampBecomesLocalTime) {
    // The offset is 420 minutes, so stamp 0 must read 07:00 on 1 January 1970 in local time.
    SetUtcNow(kJan2_2026, 7 * 60);
    const DateTime local = GlobalFunction::GetDateTimeFromUnixTimeStamp(0.0);
    EXPECT_EQ(local.kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Year(), 1970);
    EXPECT_EQ(local.Day(), 1);
    EXPECT_EQ(local.Hour(), 7);
    EXPECT_EQ(local.Minute(), 0);
    // To the millisecond.
    EXPECT_EQ(GlobalFunction::GetDateTimeFromUnixTimeStamp(1.2345).Millisecond(), 235);
}

TEST_F(GlobalFunctionTest, TimeStampIsOnTheUtcMinusSixHoursClock) {
    // A quarter of a second past midnight UTC on 2 January. Six hours earlier is 18:00 on 1
    // January, so both the day and the hour must change.
    SetUtcNow(kJan2_2026 + 250);
    const DateTime chicago = GlobalFunction::GetDateTimeFromChicago();
    EXPECT_EQ(chicago.Day(), 1);
    EXPECT_EQ(chicago.Hour(), 18);
    // 21600 is 6 * 3600. Both sides read the clock on their own, so the equality relies on the
    // virtual clock standing still between the two calls.
    EXPECT_DOUBLE_EQ(GlobalFunction::GetTimeStamp(),
                     GlobalFunction::GetTimeStampFromDateTime(TimeUtils::CurrentUtcTime()) - 21600);
}

TEST_F(GlobalFunctionTest, CurrentUtcSecondsDropTheFraction) {
    // 999 ms is the largest fraction a second can hold: rounding would give 1767312001, while
    // dropping it keeps 1767312000. CurrentUtcTime must still carry the full milliseconds.
    SetUtcNow(kJan2_2026 + 999);
    EXPECT_EQ(TimeUtils::CurrentUtcTimeInSecond(), 1767312000);
    EXPECT_EQ(TimeUtils::CurrentUtcTime().wallMilliseconds(), kJan2_2026 + 999);
    EXPECT_EQ(TimeUtils::epoch.wallMilliseconds(), 0);
}

TEST(GlobalFunctionTextTest, ConvertSecondToHour) {
    struct Case {
        double seconds;
        bool hour, minute, second;
        const char* expected;
    };
    // The flags only hide a unit and never move its amount into another: 125 s without minutes is
    // "5S", not "125S". 3725 is 1 * 3600 + 2 * 60 + 5. Hours and minutes bring their own trailing
    // space, which stays when the seconds are 0 and therefore left out, as in "1H 0M ". Zero
    // minutes show only beside a non-zero hour, and fractions of a second are cut off.
    const Case cases[] = {
        {3725, true, true, true, "1H 2M 5S"}, {3600, true, true, true, "1H 0M "},
        {59, true, true, true, "59S"},        {0, true, true, true, ""},
        {90000, true, true, true, "1H 0M "},  // the whole day is dropped
        {59.9, true, true, true, "59S"},      {3725, false, true, true, "2M 5S"},
        {3600, false, true, false, "0M "},  // the minute shows because the hour is not 0
        {125, true, false, true, "5S"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GlobalFunction::ConvertSecondToHour(c.seconds, c.hour, c.minute, c.second),
                  c.expected)
            << c.seconds;
    }
}

TEST(GlobalFunctionTextTest, ColorByHexFallsBackToTheDefault) {
    const engine::Color fallback{0.1f, 0.2f, 0.3f, 0.4f};
    // Six digits leave alpha at 1. With eight, the last pair is the alpha, so 80 in hexadecimal
    // gives 128 / 255. Text that cannot be parsed returns the whole fallback, its alpha of 0.4
    // included.
    const engine::Color red = GlobalFunction::GetColorByHex("#FF0000", fallback);
    EXPECT_FLOAT_EQ(red.r, 1.0f);
    EXPECT_FLOAT_EQ(red.g, 0.0f);
    EXPECT_FLOAT_EQ(red.a, 1.0f);
    EXPECT_FLOAT_EQ(GlobalFunction::GetColorByHex("#00FF0080", fallback).a, 128.0f / 255.0f);
    const engine::Color bad = GlobalFunction::GetColorByHex("not a colour", fallback);
    EXPECT_FLOAT_EQ(bad.r, 0.1f);
    EXPECT_FLOAT_EQ(bad.a, 0.4f);
}

TEST(GlobalFunctionTextTest, GuidIsAVersionFourLowerCaseText) {
    // The third group must start with the version digit 4 and the fourth with 8, 9, a or b, the
    // variant bits. regex_match covers the whole string, so braces, spaces or upper-case digits
    // would fail.
    const std::regex shape("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        const std::string guid = GlobalFunction::GetGuid();
        EXPECT_TRUE(std::regex_match(guid, shape)) << guid;
        seen.insert(guid);
    }
    // A set drops duplicates, so a size of 50 means that no two texts were equal.
    EXPECT_EQ(seen.size(), 50u);
}

TEST(GlobalFunctionRandomTest, RandomIntStaysInItsRange) {
    // The upper bound is exclusive, so the loop below may see -2 to 2. Equal bounds leave an empty
    // range, and the bound itself comes back.
    EXPECT_EQ(GlobalFunction::RandomInt(4, 4), 4);
    for (int i = 0; i < 200; ++i) {
        const int r = GlobalFunction::RandomInt(-2, 3);
        EXPECT_GE(r, -2);
        EXPECT_LT(r, 3);
    }
}

TEST(GlobalFunctionRandomTest, RandomWeightsFollowTheWeights) {
    for (int i = 0; i < 100; ++i) {
        // An entry of weight 0 must not be drawn while another has weight. When all weights are 0,
        // or the list is empty, the result is 0, so a caller with an empty list must not use it as
        // an index.
        EXPECT_EQ(GlobalFunction::RandomWeights(std::vector<int>{0, 0, 5}), 2);
        EXPECT_EQ(GlobalFunction::RandomWeights(std::vector<int>{0, 0, 0}), 0);
        EXPECT_EQ(GlobalFunction::RandomWeights(std::vector<int>{}), 0);
        EXPECT_EQ(GlobalFunction::RandomWeights(std::vector<float>{0.0f, 2.5f, 0.0f}), 1);
    }
    int counts[2] = {0, 0};
    for (int i = 0; i < 4000; ++i) {
        ++counts[GlobalFunction::RandomWeights(std::vector<int>{1, 3})];
    }
    // Weights 1 and 3 give index 1 a share of 3 / 4. Over 4000 draws the standard deviation is
    // about 0.007, so the 0.05 margin makes a chance failure very unlikely.
    EXPECT_NEAR(counts[1] / 4000.0, 0.75, 0.05);
}

TEST(GlobalFunctionRandomTest, RandomPercentAtTheEnds) {
    for (int i = 0; i < 100; ++i) {
        // The chance is a fraction, not a number up to 100: 1.0 has to succeed on every draw and a
        // negative value on none.
        EXPECT_TRUE(GlobalFunction::RandomPercent(1.0f));
        EXPECT_FALSE(GlobalFunction::RandomPercent(-0.1f));
    }
}

TEST(GlobalFunctionRandomTest, RandomQuantityAlwaysSumsToTheTotal) {
    struct Case {
        int size, maxDish, total;
    };
    // The last part takes whatever remains, so maxDish does not cap it: {1, 3, 7} has a single
    // part, which must be 7. In {5, 2, 5} the first four parts are at least 1 each, which leaves
    // at most 1 for the last.
    const Case cases[] = {{4, 10, 20}, {1, 3, 7}, {5, 2, 5}, {3, 100, 40}};
    for (const Case& c : cases) {
        for (int i = 0; i < 50; ++i) {
            const std::vector<int> parts =
                GlobalFunction::RandomQuantity(c.size, c.maxDish, c.total);
            // An ASSERT, because the loop below indexes parts by c.size and must not run on a
            // shorter vector.
            ASSERT_EQ(static_cast<int>(parts.size()), c.size);
            EXPECT_EQ(std::accumulate(parts.begin(), parts.end(), 0), c.total);
            // Stops before the last part, for which no minimum is promised.
            for (int k = 0; k + 1 < c.size; ++k) {
                EXPECT_GE(parts[k], 1);
            }
        }
    }
    EXPECT_TRUE(GlobalFunction::RandomQuantity(0, 5, 10).empty());
}

TEST_F(GlobalFunctionTest, CanvasPositionIsTheMainCamerasViewportPointAroundTheCanvasCentre) {
    // No camera has been created here yet, and the result is then the default vector. This check
    // has to stay above the camera's creation.
    EXPECT_EQ(GlobalFunction::GetCanvasPosition({0.0f, 0.0f, 10.0f}), (engine::Vector2{}));

    engine::GameObject& eye = engine::GameObject::Create("Eye");
    eye.SetTag("MainCamera");
    auto& camera = eye.AddComponent<engine::Camera>();
    engine::GameObject& canvasObject = engine::GameObject::Create("Canvas");
    auto& canvas = canvasObject.AddComponent<engine::RectTransform>();
    canvas.SetSizeDelta({800.0f, 600.0f});
    struct Case {
        float vx;
        float vy;
        engine::Vector2 onCanvas;
        engine::Vector2 onPhone;
    };
    // Each expected value is (viewport - 0.5) * size. For 0.75, 0.25 on the 800 x 600 canvas that
    // is 200, -150. Without a canvas the numbers fit a size of 1080 x 1920: 270, -480.
    const Case cases[] = {{0.5f, 0.5f, {0.0f, 0.0f}, {0.0f, 0.0f}},
                          {0.75f, 0.25f, {200.0f, -150.0f}, {270.0f, -480.0f}},
                          {0.0f, 1.0f, {-400.0f, 300.0f}, {-540.0f, 960.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.vx << ", " << c.vy);
        // Goes from viewport to world so that the call under test has to project the point back.
        // The tolerances below absorb the float error of that round trip.
        const engine::Vector3 world = camera.ViewportToWorldPoint({c.vx, c.vy, 25.0f});
        const engine::Vector2 onCanvas = GlobalFunction::GetCanvasPosition(world, &canvas);
        EXPECT_NEAR(onCanvas.x, c.onCanvas.x, 0.05f);
        EXPECT_NEAR(onCanvas.y, c.onCanvas.y, 0.05f);
        const engine::Vector2 onPhone = GlobalFunction::GetCanvasPosition(world);
        EXPECT_NEAR(onPhone.x, c.onPhone.x, 0.05f);
        EXPECT_NEAR(onPhone.y, c.onPhone.y, 0.05f);
    }
}

TEST_F(GlobalFunctionTest, DestroyAllChildEndsEveryChild) {
    auto& parent = engine::GameObject::Create("Parent");
    for (int i = 0; i < 3; ++i) {
        engine::GameObject::Create("Child").transform().SetParent(&parent.transform());
    }
    GlobalFunction::DestroyAllChild(parent.transform(), true);
    EXPECT_EQ(parent.transform().childCount(), 0);

    for (int i = 0; i < 3; ++i) {
        engine::GameObject::Create("Child").transform().SetParent(&parent.transform());
    }
    // With false the children are only marked for destruction, so they still count as children
    // until the frame ends. Code that refills the parent at once would see old and new children
    // together.
    GlobalFunction::DestroyAllChild(parent.transform(), false);
    EXPECT_EQ(parent.transform().childCount(), 3);  // at the end of the frame
    world.Step();
    EXPECT_EQ(parent.transform().childCount(), 0);
}

TEST_F(GlobalFunctionTest, AddChildGivesUnitScaleAndTheTemplatesRotation) {
    // Template and parent get different scales, 3 and 2, so that a copy with local scale 1 shows
    // that neither was carried over. The rotation, in contrast, must come from the template.
    auto& prefab = engine::GameObject::CreateTemplate("Item");
    prefab.transform().SetLocalScale(engine::Vector3(3.0f));
    prefab.transform().SetLocalRotation(engine::Quat::Euler(0.0f, 90.0f, 0.0f));
    auto& parent = engine::GameObject::Create("List");
    parent.transform().SetLocalScale(engine::Vector3(2.0f));

    engine::GameObject& copy =
        GlobalFunction::AddChild(parent.transform(), prefab, engine::Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(copy.transform().parent(), &parent.transform());
    EXPECT_EQ(copy.transform().localScale(), engine::Vector3(1.0f));
    EXPECT_EQ(copy.transform().localPosition(), engine::Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_NEAR(copy.transform().localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(copy.name(), "Item(Clone)");
}

TEST(GlobalFunctionPhysics, IgnoreLayerCollisionCoversEveryLayerInTheMask) {
    testing_support::TestWorld world;
    // Bit n stands for layer n. The mask takes both ends, 0 and 31, and one layer between. The
    // loop visits all 32 layers, so a pair ignored by mistake fails as well as one left out.
    const std::uint32_t mask = (1u << 3) | (1u << 31) | 1u;
    GlobalFunction::IgnoreLayerCollision(8, mask);
    for (int layer = 0; layer < 32; ++layer) {
        const bool inMask = (mask >> layer) & 1u;
        EXPECT_EQ(engine::Physics::GetIgnoreLayerCollision(8, layer), inMask) << "layer " << layer;
    }
}

}  // namespace
