#include "game/Scripts/Common/ScrollViewFocusFunctions.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace {

// A scroll view stand-in that records every position written to it.
struct RecordingScrollView : engine::Behaviour, IScrollView {
    bool scrollsHorizontally = true;
    bool scrollsVertically = false;
    engine::Vector2 position{0.0f, 0.0f};
    std::vector<float> writesX;
    engine::RectTransform* contentRect = nullptr;

    bool horizontal() const override { return scrollsHorizontally; }
    bool vertical() const override { return scrollsVertically; }
    engine::Vector2 normalizedPosition() const override { return position; }
    void SetNormalizedPosition(const engine::Vector2& value) override {
        position = value;
        writesX.push_back(value.x);
    }
    engine::RectTransform* content() const override { return contentRect; }
};

// A 400 x 100 visible area over a content 1000 wide, pivot at its lower-left corner.
class ScrollViewFocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        ScrollViewFocusFunctions::cancelOutPreviousTask = false;
        ScrollViewFocusFunctions::runningLerpTask = 0;
        auto& viewport = engine::GameObject::Create("Viewport");
        viewport.AddComponent<engine::RectTransform>().SetSizeDelta({400.0f, 100.0f});
        view = &viewport.AddComponent<RecordingScrollView>();
        auto& content = engine::GameObject::Create("Content");
        content.transform().SetParent(&viewport.transform(), false);
        contentRect = &content.AddComponent<engine::RectTransform>();
        contentRect->SetPivot({0.0f, 0.0f});
        contentRect->SetSizeDelta({1000.0f, 100.0f});
        view->contentRect = contentRect;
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
    void Frames(int n) { world.Step(n, 0.125); }

    testing_support::TestWorld world;
    RecordingScrollView* view = nullptr;
    engine::RectTransform* contentRect = nullptr;
};

TEST_F(ScrollViewFocusTest, TheTargetCentresThePointAndClampsAtTheEnds) {
    struct Case {
        float point;
        float expected;
    };
    const Case cases[] = {{50.0f, 0.0f}, {500.0f, 0.5f}, {800.0f, 1.0f}, {950.0f, 1.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(
            ScrollViewFocusFunctions::CalculateFocusedScrollPosition(*view, {c.point, 0.0f}).x,
            c.expected)
            << c.point;
    }
    // An axis that cannot scroll keeps its value.
    view->position = {0.3f, 0.7f};
    EXPECT_FLOAT_EQ(
        ScrollViewFocusFunctions::CalculateFocusedScrollPosition(*view, {500.0f, 90.0f}).y, 0.7f);
    contentRect->SetSizeDelta({300.0f, 100.0f});  // narrower than the visible area
    EXPECT_FLOAT_EQ(
        ScrollViewFocusFunctions::CalculateFocusedScrollPosition(*view, {950.0f, 0.0f}).x, 0.3f);
}

TEST_F(ScrollViewFocusTest, ItemsAreFocusedByTheirCentre) {
    EXPECT_FLOAT_EQ(ScrollViewFocusFunctions::CalculateFocusedScrollPosition(view, &Item(50.0f)).x,
                    0.0f);
    EXPECT_NEAR(ScrollViewFocusFunctions::CalculateFocusedScrollPosition(view, &Item(550.0f)).x,
                350.0f / 600.0f, 1e-5f);
    EXPECT_FLOAT_EQ(ScrollViewFocusFunctions::CalculateFocusedScrollPosition(view, &Item(980.0f)).x,
                    1.0f);
    const engine::Vector2 missing =
        ScrollViewFocusFunctions::CalculateFocusedScrollPosition(view, nullptr);
    EXPECT_EQ(missing, (engine::Vector2{0.0f, 0.0f}));
}

TEST_F(ScrollViewFocusTest, TheGlideEasesOutOnUnscaledTime) {
    engine::Time::SetTimeScale(0.0f);
    auto task = ScrollViewFocusFunctions::FocusAtPointAsync(view, {800.0f, 0.0f}, 2.0f);
    Frames(6);
    EXPECT_TRUE(task.IsCompleted());
    // t = 0, 0.25, 0.5, 0.75, then the target.
    EXPECT_EQ(view->writesX, (std::vector<float>{0.0f, 0.4375f, 0.75f, 0.9375f, 1.0f}));
    EXPECT_EQ(ScrollViewFocusFunctions::runningLerpTask, 0);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(ScrollViewFocusTest, ANewFocusMakesTheGlidingOneJumpToItsEnd) {
    engine::RectTransform& far = Item(980.0f);
    engine::RectTransform& near = Item(500.0f);
    auto first = ScrollViewFocusFunctions::FocusOnItemAsync(view, &far, 2.0f, true);
    Frames(1);  // the first starts gliding: writes its start
    EXPECT_EQ(view->writesX, (std::vector<float>{0.0f}));
    auto second = ScrollViewFocusFunctions::FocusOnItemAsync(view, &near, 2.0f, false);
    EXPECT_TRUE(ScrollViewFocusFunctions::cancelOutPreviousTask);
    Frames(1);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_FLOAT_EQ(view->writesX[1], 1.0f);  // jumped to its target
    EXPECT_FLOAT_EQ(view->writesX[2], 1.0f);  // the second glides from there
    Frames(5);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_FLOAT_EQ(view->position.x, 0.5f);
    EXPECT_EQ(ScrollViewFocusFunctions::runningLerpTask, 0);
    EXPECT_FALSE(ScrollViewFocusFunctions::cancelOutPreviousTask);
}

TEST_F(ScrollViewFocusTest, AListClosedDuringTheWaitGivesBackItsPlace) {
    engine::RectTransform& item = Item(980.0f);
    auto focus = ScrollViewFocusFunctions::FocusOnItemAsync(view, &item, 2.0f, false);
    view->gameObject().SetActive(false);
    Frames(1);
    EXPECT_TRUE(focus.IsCompleted());
    EXPECT_TRUE(view->writesX.empty());
    EXPECT_EQ(ScrollViewFocusFunctions::runningLerpTask, 0);

    // The next focus glides instead of jumping.
    view->gameObject().SetActive(true);
    auto next = ScrollViewFocusFunctions::FocusOnItemAsync(view, &item, 2.0f, false);
    EXPECT_FALSE(ScrollViewFocusFunctions::cancelOutPreviousTask);
    Frames(7);
    EXPECT_EQ(view->writesX.size(), 5u);
}

}  // namespace
