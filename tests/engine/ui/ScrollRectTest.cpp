// Scroll views: the normalised position both ways, drags, inertia and the elastic return, all
// on real time.
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "support/UiWorld.h"

namespace {

using engine::RectTransform;
using engine::ScrollRect;
using engine::Vector2;
using testing_support::RectSpec;

// Drives a ScrollRect by setting its normalised position and by feeding pointer events, then
// checks where the content lands. MakeScroll builds the view, its mask and its content, and leaves
// the content in a shared pointer that the tests read. Content scrolled right has a negative x and
// content scrolled down a positive y, measured from the view's top-left. Glides and elastic
// returns need the world stepped after the pointer events, while the effect of a drag itself is
// read straight after it.
class ScrollRectTest : public testing_support::UiWorld {
protected:
    // A 400 x 300 view with its lower-left corner at (100, 100) on the screen, and a content
    // of the given size anchored to the view's top-left.
    ScrollRect& MakeScroll(const Vector2& contentSize) {
        RectSpec viewSpec;
        // Anchors and pivot at the lower-left corner make the position the view's own corner on
        // the screen, which the pointer coordinates in the tests count on.
        viewSpec.anchorMin = viewSpec.anchorMax = {0, 0};
        viewSpec.pivot = {0, 0};
        viewSpec.position = {100, 100};
        viewSpec.size = {400, 300};
        RectTransform& view = MakeRect("Scroll View", canvas, viewSpec);
        view.gameObject().AddComponent<engine::Image>();
        view.gameObject().AddComponent<engine::RectMask2D>();
        RectSpec contentSpec;
        // Anchor and pivot share the view's top-left corner, so an anchored position of (0, 0)
        // means that the content starts flush with the view's left and top edges.
        contentSpec.anchorMin = contentSpec.anchorMax = {0, 1};
        contentSpec.pivot = {0, 1};
        contentSpec.size = contentSize;
        content = &MakeRect("Content", view, contentSpec);
        auto& scroll = view.gameObject().AddComponent<ScrollRect>();
        scroll.SetContent(content);
        scroll.SetViewport(&view);
        return scroll;
    }

    engine::Canvas& canvas = MakeCanvas();
    engine::EventSystem& events = MakeEventSystem();
    // Set by MakeScroll and replaced by its next call; null until then.
    RectTransform* content = nullptr;
};

// Both set and read are normalised: x runs from 0 at the left to 1 at the right, y from 0 at the
// bottom to 1 at the top.
struct PositionCase {
    const char* name;
    Vector2 contentSize;
    Vector2 set;
    Vector2 contentPosition;
    Vector2 read;
};

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContentAndReadsBack) {
    // The travel is content size less view size. A width of 1200 in 400 leaves 800, so 0.5 gives x
    // = -400. A height of 900 in 300 leaves 600, and a quarter up from the bottom is 0.75 * 600 =
    // 450 below the top. An axis whose content just fits reads back 0.
    const PositionCase cases[] = {
        {"start of a wide list", {1200, 300}, {0, 0}, {0, 0}, {0, 0}},
        {"middle of a wide list", {1200, 300}, {0.5f, 0}, {-400, 0}, {0.5f, 0}},
        {"end of a wide list", {1200, 300}, {1, 0}, {-800, 0}, {1, 0}},
        {"top of a tall list", {400, 900}, {0, 1}, {0, 0}, {0, 1}},
        {"bottom of a tall list", {400, 900}, {0, 0}, {0, 600}, {0, 0}},
        {"a quarter up", {400, 900}, {0, 0.25f}, {0, 450}, {0, 0.25f}},
    };
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollRect& scroll = MakeScroll(c.contentSize);
        scroll.SetNormalizedPosition(c.set);
        EXPECT_NEAR(content->anchoredPosition().x, c.contentPosition.x, 1e-3f);
        EXPECT_NEAR(content->anchoredPosition().y, c.contentPosition.y, 1e-3f);
        EXPECT_NEAR(scroll.horizontalNormalizedPosition(), c.read.x, 1e-5f);
        EXPECT_NEAR(scroll.verticalNormalizedPosition(), c.read.y, 1e-5f);
        // Removes this case's view at once, because the world is not stepped between cases.
        engine::DestroyImmediate(scroll.gameObject());
    }
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewCannotScroll) {
    ScrollRect& scroll = MakeScroll({200, 300});
    // The content is 200 wide in a view of 400, so there is no travel and the 0.7 has no effect.
    scroll.SetHorizontalNormalizedPosition(0.7f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, DragThenGlideOnWhileTheGameIsPaused) {
    ScrollRect& scroll = MakeScroll({1200, 300});
    scroll.vertical = false;
    // Game time stands still for the whole test, so any glide below has to come from real time.
    engine::Time::SetTimeScale(0.0f);
    Vector2 finger{400, 250};
    events.PointerDown(finger);
    for (int i = 0; i < 6; ++i) {
        finger.x -= 20.0f;
        events.PointerMove(finger, engine::EventSystem::kFirstTouch);
        // A step between moves gives the scroll a frame time to measure speed against: 20 pixels
        // in 1/60 s is 1200 a second.
        world.Step(1, 1.0 / 60.0);
    }
    events.PointerUp(finger);
    // The drag begins past the 10-pixel threshold, at the first move: 100 of the 120 count.
    EXPECT_NEAR(content->anchoredPosition().x, -100.0f, 1e-3f);
    EXPECT_LT(scroll.velocity().x, -100.0f);

    world.Step(30, 1.0 / 60.0);
    const float glided = content->anchoredPosition().x;
    EXPECT_LT(glided, -150.0f);
    // Ten more seconds. The speed must reach exactly 0 and not just become small, and the content
    // may not pass its end at 400 - 1200 = -800.
    world.Step(600, 1.0 / 60.0);
    EXPECT_EQ(scroll.velocity().x, 0.0f);
    EXPECT_LT(content->anchoredPosition().x, glided);
    EXPECT_GE(content->anchoredPosition().x, -800.0f);
}

TEST_F(ScrollRectTest, ElasticOvershootReturnsAndClampedStopsAtTheEdge) {
    ScrollRect& scroll = MakeScroll({1200, 300});
    scroll.vertical = false;
    // Without inertia, what moves the content after the release is the elastic return alone.
    scroll.inertia = false;
    events.Drag({200, 250}, {400, 250}, 4);
    // Pulled 200 past the left edge, the rubber band gives way less.
    const float pulled = content->anchoredPosition().x;
    EXPECT_GT(pulled, 0.0f);
    EXPECT_LT(pulled, 200.0f);
    world.Step(60, 1.0 / 60.0);
    EXPECT_NEAR(content->anchoredPosition().x, 0.0f, 0.5f);

    scroll.movementType = ScrollRect::MovementType::Clamped;
    // The elastic return may stop a little short of 0, so the next distance is measured from where
    // the content really rests.
    const float before = content->anchoredPosition().x;
    events.Drag({400, 250}, {100, 250}, 4);  // begins after the first 75 pixels
    EXPECT_NEAR(content->anchoredPosition().x, before - 225.0f, 1e-3f);
    // Four moves of 250, of which three count, ask for 750 more than the 225 already scrolled; the
    // clamp holds the content at -800.
    events.Drag({100, 250}, {-900, 250}, 4);
    EXPECT_NEAR(content->anchoredPosition().x, -800.0f, 1e-3f);
}

TEST_F(ScrollRectTest, ButtonsInAListLoseTheirClickWhenTheListIsDragged) {
    ScrollRect& scroll = MakeScroll({1200, 300});
    // Keeps the content at rest after the release, so the -75 below is exact: four moves of 25,
    // the first used up in starting the drag.
    scroll.inertia = false;
    auto& cell = MakeFill("Cell", *content);
    cell.gameObject().AddComponent<engine::Image>();
    int clicks = 0;
    cell.gameObject().AddComponent<engine::Button>().onClick.AddListener([&] { ++clicks; });
    events.Drag({300, 250}, {200, 250}, 4);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content->anchoredPosition().x, -75.0f, 1e-3f);
    // The cell fills the content, which now spans x = 25 to 1225, so this point is still on the
    // button and a plain click counts.
    events.Click({300, 250});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
