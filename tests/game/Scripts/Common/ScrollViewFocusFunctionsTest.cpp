/*
 * Checks how a ScrollRect is moved to bring a point or an item to the middle of its visible area.
 * The fixture builds a horizontal list with simple numbers, and the tests first check the computed
 * target and then the glide towards it, frame by frame. Gliding tasks share two static values, a
 * count of running tasks and a flag that tells the earlier one to finish. A new focus depends on
 * both, so every task has to leave them as it found them.
 */
#include "game/Scripts/Common/ScrollViewFocusFunctions.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "support/TestWorld.h"

namespace {

// A 400 x 100 visible area over a content 1000 wide, pivot at its lower-left corner.
class ScrollViewFocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These statics outlive a test. A count left above 0 would make the next focus believe
        // that a glide is still running.
        ScrollViewFocusFunctions::cancelOutPreviousTask = false;
        ScrollViewFocusFunctions::runningLerpTask = 0;
        auto& viewport = engine::GameObject::Create("Viewport");
        auto& viewportRect = viewport.AddComponent<engine::RectTransform>();
        viewportRect.SetSizeDelta({400.0f, 100.0f});
        view = &viewport.AddComponent<engine::ScrollRect>();
        view->vertical = false;
        // Without inertia the list does not drift by itself, so a change of position comes from
        // the focus code.
        view->inertia = false;
        view->movementType = engine::ScrollRect::MovementType::Clamped;
        auto& content = engine::GameObject::Create("Content");
        content.transform().SetParent(&viewport.transform(), false);
        contentRect = &content.AddComponent<engine::RectTransform>();
        // With anchors and pivot in the lower-left corner, an item's anchored x is its distance
        // from the content's left edge. The scrollable range is 1000 - 400 = 600.
        contentRect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        contentRect->SetPivot({0.0f, 0.0f});
        contentRect->SetSizeDelta({1000.0f, 100.0f});
        view->SetContent(contentRect);
        view->SetViewport(&viewportRect);
        // Comes last because a normalized position has a meaning only once content and viewport
        // are both set.
        view->SetNormalizedPosition({0.0f, 0.0f});
    }
    // The position after each frame, as the player sees it.
    std::vector<float> Watch(int frames) {
        // Starts with the position before any frame has run, so the result has frames + 1 entries.
        std::vector<float> seen{view->normalizedPosition().x};
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            seen.push_back(view->normalizedPosition().x);
        }
        return seen;
    }
    engine::RectTransform& Item(float centreX) {
        auto& item = engine::GameObject::Create("Item");
        item.transform().SetParent(&contentRect->transform(), false);
        auto& rect = item.AddComponent<engine::RectTransform>();
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetSizeDelta({100.0f, 100.0f});
        rect.SetAnchoredPosition({centreX, 50.0f});
        return rect;
    }
    // One frame lasts 0.125 s, so at the speed of 2 used here a glide advances by 0.25 per frame
    // and needs four frames.
    void Frames(int n) { world.Step(n, 0.125); }

    testing_support::TestWorld world;
    engine::ScrollRect* view = nullptr;
    engine::RectTransform* contentRect = nullptr;
};

TEST_F(ScrollViewFocusTest, TheTargetCentresThePointAndClampsAtTheEnds) {
    struct Case {
        float point;
        float expected;
    };
    // The target is (point - 200) / 600, where 200 is half the visible width, held between 0 and
    // 1. 500 gives 300 / 600 = 0.5, 800 just reaches 1, 50 would give -0.25 and 950 would give
    // 1.25.
    const Case cases[] = {{50.0f, 0.0f}, {500.0f, 0.5f}, {800.0f, 1.0f}, {950.0f, 1.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(
            ScrollViewFocusFunctions::CalculateFocusedScrollPosition(*view, {c.point, 0.0f}).x,
            c.expected)
            << c.point;
    }
    // An axis that cannot scroll keeps its value.
    view->SetNormalizedPosition({0.3f, 0.0f});
    const engine::Vector2 before = view->normalizedPosition();
    EXPECT_FLOAT_EQ(
        ScrollViewFocusFunctions::CalculateFocusedScrollPosition(*view, {500.0f, 90.0f}).y,
        before.y);
    view->horizontal = false;
    EXPECT_FLOAT_EQ(
        ScrollViewFocusFunctions::CalculateFocusedScrollPosition(*view, {950.0f, 0.0f}).x,
        before.x);
    view->horizontal = true;
    contentRect->SetSizeDelta({300.0f, 100.0f});  // narrower than the visible area
    // The range would be 300 - 400 = -100, so there is nothing to scroll and the current value is
    // returned. It is read afresh because the content has just been resized.
    EXPECT_FLOAT_EQ(
        ScrollViewFocusFunctions::CalculateFocusedScrollPosition(*view, {950.0f, 0.0f}).x,
        view->normalizedPosition().x);
}

TEST_F(ScrollViewFocusTest, ItemsAreFocusedByTheirCentre) {
    EXPECT_FLOAT_EQ(ScrollViewFocusFunctions::CalculateFocusedScrollPosition(view, &Item(50.0f)).x,
                    0.0f);
    // (550 - 200) / 600, the same formula as for a point, applied to the item's centre.
    EXPECT_NEAR(ScrollViewFocusFunctions::CalculateFocusedScrollPosition(view, &Item(550.0f)).x,
                350.0f / 600.0f, 1e-5f);
    EXPECT_FLOAT_EQ(ScrollViewFocusFunctions::CalculateFocusedScrollPosition(view, &Item(980.0f)).x,
                    1.0f);
    const engine::Vector2 missing =
        ScrollViewFocusFunctions::CalculateFocusedScrollPosition(view, nullptr);
    EXPECT_EQ(missing, (engine::Vector2{0.0f, 0.0f}));
}

TEST_F(ScrollViewFocusTest, TheGlideEasesOutOnUnscaledTime) {
    // Stops scaled time, so the glide can advance only if it uses unscaled time.
    engine::Time::SetTimeScale(0.0f);
    auto task = ScrollViewFocusFunctions::FocusAtPointAsync(view, {800.0f, 0.0f}, 2.0f);
    // t = 0, 0.25, 0.5, 0.75, then the target.
    const std::vector<float> seen = Watch(4);
    // These are 1 - (1 - t)^2: t = 0.25 gives 1 - 0.5625 = 0.4375. The point version starts at
    // once, so the first frame already moves the list.
    const std::vector<float> expected{0.0f, 0.4375f, 0.75f, 0.9375f, 1.0f};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_NEAR(seen[i], expected[i], 1e-5f) << i;
    }
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(ScrollViewFocusFunctions::runningLerpTask, 0);
    // The time scale is shared by the whole engine, so it is set back for the code that runs next.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(ScrollViewFocusTest, ANewFocusMakesTheGlidingOneJumpToItsEnd) {
    engine::RectTransform& far = Item(980.0f);
    engine::RectTransform& near = Item(500.0f);
    auto first = ScrollViewFocusFunctions::FocusOnItemAsync(view, &far, 2.0f, true);
    // Focusing on an item first waits one frame, which is why the list has not moved yet.
    Frames(1);  // the first starts gliding from its start
    EXPECT_FLOAT_EQ(view->normalizedPosition().x, 0.0f);
    // The first task is still counted as running, so this call raises the flag that makes it
    // finish at once.
    auto second = ScrollViewFocusFunctions::FocusOnItemAsync(view, &near, 2.0f, false);
    EXPECT_TRUE(ScrollViewFocusFunctions::cancelOutPreviousTask);
    Frames(1);
    EXPECT_TRUE(first.IsCompleted());
    // Jumped to its target, where the second starts its glide back.
    EXPECT_NEAR(view->normalizedPosition().x, 1.0f, 1e-5f);
    Frames(1);
    // The second glide runs from 1 to 0.5, and after its first step it has covered 0.4375 of that
    // distance: 1 - 0.21875 = 0.78125.
    EXPECT_NEAR(view->normalizedPosition().x, 1.0f - 0.5f * 0.4375f, 1e-4f);
    Frames(5);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_NEAR(view->normalizedPosition().x, 0.5f, 1e-5f);
    EXPECT_EQ(ScrollViewFocusFunctions::runningLerpTask, 0);
    // The flag must be down again at the end, or the next glide would jump to its target.
    EXPECT_FALSE(ScrollViewFocusFunctions::cancelOutPreviousTask);
}

TEST_F(ScrollViewFocusTest, AListClosedDuringTheWaitGivesBackItsPlace) {
    engine::RectTransform& item = Item(980.0f);
    auto focus = ScrollViewFocusFunctions::FocusOnItemAsync(view, &item, 2.0f, false);
    // Closes the list during the one-frame wait. The task must then end without moving it and
    // still lower the count, since a count stuck at 1 would make the next focus raise the flag.
    view->gameObject().SetActive(false);
    Frames(1);
    EXPECT_TRUE(focus.IsCompleted());
    EXPECT_FLOAT_EQ(view->normalizedPosition().x, 0.0f);
    EXPECT_EQ(ScrollViewFocusFunctions::runningLerpTask, 0);

    // The next focus glides instead of jumping.
    view->gameObject().SetActive(true);
    auto next = ScrollViewFocusFunctions::FocusOnItemAsync(view, &item, 2.0f, false);
    EXPECT_FALSE(ScrollViewFocusFunctions::cancelOutPreviousTask);
    // One frame for the wait and one for the first step, which gives 0.4375 of the way from 0 to
    // 1.
    Frames(2);
    EXPECT_NEAR(view->normalizedPosition().x, 0.4375f, 1e-4f);  // gliding, not jumped
    Frames(5);
    EXPECT_TRUE(next.IsCompleted());
    EXPECT_NEAR(view->normalizedPosition().x, 1.0f, 1e-5f);
}

}  // namespace
