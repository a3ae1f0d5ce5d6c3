// The kit's UI conveniences on a headless canvas: pointer wiring, sprites, fading groups,
// pivots that keep the rectangle in place, and scroll views that centre, glide and select.
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/UIExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "support/UiWorld.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using testing_support::RectSpec;
using VOXA::Extensions::UIExtensions;

// Runs the routines under test.
struct Host : engine::Behaviour {};

// Both anchors sit on the parent's lower-left corner, so `position` is the pivot's offset from
// that corner and `size` is the real size. Position (300, 200) with size (200, 100) and the
// default centre pivot covers x 200 to 400 and y 150 to 250.
RectSpec LowerLeft(const Vector2& position, const Vector2& size,
                   const Vector2& pivot = {0.5f, 0.5f}) {
    RectSpec shape;
    shape.anchorMin = {0.0f, 0.0f};
    shape.anchorMax = {0.0f, 0.0f};
    shape.pivot = pivot;
    shape.position = position;
    shape.size = size;
    return shape;
}

// Builds a canvas and a host for coroutines anew for each test. Time moves only when a test calls
// Frames, so the values after each frame can be worked out by hand.
class UIExtensionsTest : public testing_support::UiWorld {
protected:
    // Frames of 1/8 s, so that glides and fades land on round numbers.
    void Frames(int n) { world.Step(n, 0.125); }

    engine::Canvas& canvas = MakeCanvas();
    Host& host = engine::GameObject::Create("Host").AddComponent<Host>();
};

TEST_F(UIExtensionsTest, AddListenerHandsThePointerDataOnForItsEventType) {
    engine::EventSystem& events = MakeEventSystem();
    engine::GameObject& object =
        MakeRect("Scrubber", canvas, LowerLeft({300, 200}, {200, 100})).gameObject();
    object.AddComponent<engine::Image>();
    auto& trigger = object.AddComponent<engine::EventTrigger>();
    std::vector<std::string> heard;
    UIExtensions::AddListener(&trigger, engine::EventTriggerType::PointerDown,
                              [&](engine::PointerEventData& data) {
                                  heard.push_back("down " + std::to_string(int(data.position.x)));
                              });
    UIExtensions::AddListener(&trigger, engine::EventTriggerType::PointerClick,
                              [&](engine::PointerEventData& data) {
                                  heard.push_back("click " + std::to_string(data.clickCount));
                              });
    // A type whose events carry no pointer data never calls a pointer callback.
    UIExtensions::AddListener(&trigger, engine::EventTriggerType::Select,
                              [&](engine::PointerEventData&) { heard.push_back("select"); });
    // Each call appends an entry of its own, in call order; entries for other event types are
    // neither merged nor replaced.
    ASSERT_EQ(trigger.triggers.size(), 3u);
    EXPECT_EQ(trigger.triggers[0].eventID, engine::EventTriggerType::PointerDown);
    EXPECT_EQ(trigger.triggers[1].eventID, engine::EventTriggerType::PointerClick);

    // The point lies inside the scrubber's rectangle. One click reaches two entries, first the
    // press with its position and then the click with a count of 1.
    events.Click({320, 210});
    events.SetSelectedGameObject(&object);
    EXPECT_EQ(heard, (std::vector<std::string>{"down 320", "click 1"}));

    // A null trigger is accepted and ignored.
    UIExtensions::AddListener(nullptr, engine::EventTriggerType::PointerDown,
                              [](engine::PointerEventData&) {});
}

TEST_F(UIExtensionsTest, AnImageIsShownExactlyWhenItHasASprite) {
    auto& image = MakeRect("Icon", canvas).gameObject().AddComponent<engine::Image>();
    struct Step {
        const char* sprite;
        bool shown;
    };
    // The steps cover no sprite at the start, a first sprite, a change from one sprite to another,
    // and the return to none. An empty name has to switch the image off again.
    const Step steps[] = {{"", false}, {"bike_red", true}, {"bike_blue", true}, {"", false}};
    for (const Step& step : steps) {
        UIExtensions::SetSprite(&image, step.sprite, {64.0f, 32.0f});
        EXPECT_EQ(image.sprite(), step.sprite);
        EXPECT_EQ(image.enabled(), step.shown) << "'" << step.sprite << "'";
    }
    // An image switched off by hand comes back once it is checked with a sprite.
    image.SetSprite("bike_green");
    // The image's own setter leaves the enabled flag alone, so it is still false from the last
    // step above. DisableIfNullSprite settles the flag in both directions: it also switches an
    // image on when there is a sprite.
    EXPECT_FALSE(image.enabled());
    UIExtensions::DisableIfNullSprite(&image);
    EXPECT_TRUE(image.enabled());
    UIExtensions::SetSprite(nullptr, "bike_red");
    UIExtensions::DisableIfNullSprite(nullptr);
}

TEST_F(UIExtensionsTest, SetAlphaSwitchesInputWithVisibilityOnlyOnAChange) {
    struct Case {
        const char* name;
        float startAlpha;
        bool startFlags;
        float alpha;
        bool flags;
    };
    // When the alpha changes, both input flags become true for any value above 0 and false at 0.
    // Thus 0 to 0.01 already lets input through, and 1 to 0.4 keeps it.
    const Case cases[] = {
        {"hidden", 1.0f, true, 0.0f, false},
        {"shown", 0.0f, false, 0.5f, true},
        {"barely shown", 0.0f, false, 0.01f, true},
        {"fading", 1.0f, true, 0.4f, true},
        // The same alpha leaves the flags as they were, even when they disagree with it.
        {"already visible", 1.0f, false, 1.0f, false},
        {"already hidden", 0.0f, true, 0.0f, true},
    };
    engine::RectTransform& panel = MakeRect("Panel", canvas);
    auto& group = panel.gameObject().AddComponent<engine::CanvasGroup>();
    // The button lies below the group and is never set directly, so its state shows that the
    // group's flag reaches the widgets underneath.
    auto& button = MakeRect("Play", panel).gameObject().AddComponent<engine::Button>();
    for (const Case& c : cases) {
        // One group serves all cases, so alpha and both flags are put back first. The flags are
        // set after the alpha and may contradict it, which the last two cases need.
        group.SetAlpha(c.startAlpha);
        group.SetBlocksRaycasts(c.startFlags);
        group.SetInteractable(c.startFlags);
        UIExtensions::SetAlpha(&group, c.alpha);
        EXPECT_FLOAT_EQ(group.alpha(), c.alpha) << c.name;
        EXPECT_EQ(group.blocksRaycasts(), c.flags) << c.name;
        EXPECT_EQ(group.interactable(), c.flags) << c.name;
        EXPECT_EQ(button.IsInteractable(), c.flags) << c.name << ": the widgets below";
    }
    UIExtensions::SetAlpha(nullptr, 0.5f);
}

TEST_F(UIExtensionsTest, FadeStepsOnRealTimeWhileTheGameIsPaused) {
    auto& group = MakeRect("Controls", canvas).gameObject().AddComponent<engine::CanvasGroup>();
    Frames(1);  // the frame time the fade starts with
    // With the scale at 0, scaled frame time is 0 and a fade counting it would never move. Only
    // real time can bring the steps below.
    engine::Time::SetTimeScale(0.0f);
    const engine::Coroutine fade = host.StartCoroutine(UIExtensions::Fade(&group, 0.5f, 0.0f));
    // A quarter of the way each frame, the first step at once.
    std::vector<float> seen{group.alpha()};
    // Sampled before any further frame, since StartCoroutine has already taken the first step:
    // 0.125 s of 0.5 s is a quarter, so alpha is 0.75.
    std::vector<bool> blocking{group.blocksRaycasts()};
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        seen.push_back(group.alpha());
        blocking.push_back(group.blocksRaycasts());
    }
    EXPECT_EQ(seen, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f}));
    // Input stays blocked while anything is visible and is released only with the step that brings
    // alpha to 0.
    EXPECT_EQ(blocking, (std::vector<bool>{true, true, true, false}));
    EXPECT_TRUE(fade.isRunning()) << "the elapsed time is checked at the next step";
    // The fade takes one more frame to notice that its time is up. Code that waits for it resumes
    // a frame after the target alpha is reached.
    Frames(1);
    EXPECT_FALSE(fade.isRunning());
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);

    // Back in, up from where it is.
    host.StartCoroutine(UIExtensions::Fade(&group, 0.25f, 0.8f));
    // 0.125 s of 0.25 s is half the way from 0 to 0.8, again taken at once. This first step also
    // gives the input flags back.
    EXPECT_FLOAT_EQ(group.alpha(), 0.4f);
    EXPECT_TRUE(group.interactable());
    Frames(1);
    EXPECT_FLOAT_EQ(group.alpha(), 0.8f);
    // The time scale is set through a static call and not held by the fixture, so it is put back
    // here.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(UIExtensionsTest, FadeWithoutADurationSetsTheAlphaAtOnce) {
    auto& group = MakeRect("Controls", canvas).gameObject().AddComponent<engine::CanvasGroup>();
    // Zero would divide by nothing and a negative duration has no meaning as a time; both jump
    // straight to the target.
    for (const float duration : {0.0f, -1.0f}) {
        // Made visible again each round, so that the second duration has to do the work itself.
        group.SetAlpha(1.0f);
        group.SetBlocksRaycasts(true);
        const engine::Coroutine fade =
            host.StartCoroutine(UIExtensions::Fade(&group, duration, 0.0f));
        // The coroutine is over before StartCoroutine returns, with no frame needed. The flags
        // still follow the alpha as they do in SetAlpha.
        EXPECT_FALSE(fade.isRunning()) << duration;
        EXPECT_FLOAT_EQ(group.alpha(), 0.0f) << duration;
        EXPECT_FALSE(group.blocksRaycasts()) << duration;
    }
    // A null group also yields a coroutine that ends at once, so it can be started without a
    // check.
    EXPECT_FALSE(host.StartCoroutine(UIExtensions::Fade(nullptr, 1.0f, 0.0f)).isRunning());
}

TEST_F(UIExtensionsTest, ANewPivotLeavesTheRectangleWhereItWas) {
    // Rotation and scale are part of the case because the pivot's shift has to pass through both
    // before it is added to the position.
    struct Case {
        const char* name;
        RectSpec shape;
        float rollDegrees;
        Vector3 scale;
        Vector2 pivot;
    };
    RectSpec stretched;
    // With the anchors apart, size is added to the anchored span. In the 400 x 300 parent that
    // span is 240 x 210, so (-20, 10) makes the rectangle 220 x 220.
    stretched.anchorMin = {0.1f, 0.2f};
    stretched.anchorMax = {0.7f, 0.9f};
    stretched.pivot = {0.25f, 0.75f};
    stretched.size = {-20.0f, 10.0f};
    stretched.position = {15.0f, -5.0f};
    // In the plain case the pivot goes from the centre to the upper-left corner of a 200 x 100
    // rectangle, a shift of (-100, 50). The position has to follow from (300, 200) to (200, 250)
    // for the corners to stay.
    const Case cases[] = {
        {"plain", LowerLeft({300, 200}, {200, 100}), 0.0f, {1, 1, 1}, {0.0f, 1.0f}},
        {"rotated and scaled",
         LowerLeft({300, 200}, {200, 100}),
         30.0f,
         {2.0f, 0.5f, 1.0f},
         {1.0f, 0.0f}},
        {"mirrored",
         LowerLeft({300, 200}, {120, 80}, {0, 0}),
         -75.0f,
         {-1.0f, 1.5f, 1.0f},
         {0.6f, 0.3f}},
        {"stretched anchors", stretched, 45.0f, {1.5f, 1.5f, 1.0f}, {1.0f, 0.0f}},
    };
    engine::RectTransform& parent = MakeRect("Parent", canvas, LowerLeft({640, 360}, {400, 300}));
    for (const Case& c : cases) {
        engine::RectTransform& rect = MakeRect(c.name, parent, c.shape);
        rect.transform().SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, c.rollDegrees));
        rect.transform().SetLocalScale(c.scale);
        // Taken after rotation and scale are set, and held as a copy, so the pivot change cannot
        // alter it.
        const auto before = rect.worldCorners();
        UIExtensions::SetPivot(&rect, c.pivot);
        EXPECT_EQ(rect.pivot(), c.pivot) << c.name;
        const auto after = rect.worldCorners();
        // All corners are compared, since a wrong rotation or mirroring could leave one in place
        // and move the others.
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_NEAR(after[i].x, before[i].x, 1e-3f) << c.name << ", corner " << i;
            EXPECT_NEAR(after[i].y, before[i].y, 1e-3f) << c.name << ", corner " << i;
            EXPECT_NEAR(after[i].z, before[i].z, 1e-3f) << c.name << ", corner " << i;
        }
        // The move is kept as the rectangle's own position, not undone by the layout.
        parent.SetSizeDelta({400.0f, 300.0f});
        // The parent was given the size it already had, so the corner has to stay where it was
        // before the pivot change.
        EXPECT_NEAR(rect.worldCorners()[0].x, before[0].x, 1e-3f) << c.name << ", re-laid";
    }
    UIExtensions::SetPivot(nullptr, {0.0f, 0.0f});
}

// A 400 x 200 viewport under a scroll view, over a content whose lower-left corner starts at
// the viewport's.
class ScrollFocusTest : public UIExtensionsTest {
protected:
    // Content of 1000 x 600 in a viewport of 400 x 200 leaves 600 x 400 to scroll, the divisors
    // behind the expected values below. Inertia is off and movement is clamped, so that the view
    // does not drift away from a position a test has set.
    ScrollFocusTest() {
        RectTransform& root = MakeRect("Scroll View", canvas, LowerLeft({640, 360}, {400, 200}));
        view = &root.gameObject().AddComponent<engine::ScrollRect>();
        view->inertia = false;
        view->movementType = engine::ScrollRect::MovementType::Clamped;
        viewport = &MakeFill("Viewport", root);
        content = &MakeRect("Content", *viewport, LowerLeft({0, 0}, {1000, 600}, {0, 0}));
        view->SetViewport(viewport);
        view->SetContent(content);
    }
    // An item of 100 x 100 centred at `centre` from the content's lower-left corner.
    RectTransform& Item(const std::string& name, const Vector2& centre) {
        // Item is built on LowerLeft with its default pivot, so the given position is the item's
        // centre.
        return MakeRect(name, *content, LowerLeft(centre, {100, 100}));
    }
    // Positions are normalized: (0, 0) shows the lower-left end of the content and (1, 1) the
    // upper-right.
    void ExpectAt(const Vector2& expected, const std::string& what) {
        const Vector2 at = view->normalizedPosition();
        EXPECT_NEAR(at.x, expected.x, 1e-4f) << what;
        EXPECT_NEAR(at.y, expected.y, 1e-4f) << what;
    }

    // Set by the constructor and not owned: the scene objects belong to the world, and nothing
    // here deletes them.
    engine::ScrollRect* view = nullptr;
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollFocusTest, TheFocusedPositionCentresThePointAndKeepsAxesThatCannotScroll) {
    struct Case {
        const char* name;
        Vector2 contentSize;
        Vector3 scale;
        bool horizontal;
        bool vertical;
        Vector2 point;
        // None: the axis keeps its current value.
        std::optional<float> x;
        // An empty value is needed because 0 is a valid result and could not stand for
        // "unchanged".
        std::optional<float> y;
    };
    // Per axis the result is (point - half the viewport) / (content - viewport), limited to 0..1.
    // Off centre: (350 - 200) / 600 = 0.25 and (400 - 100) / 400 = 0.75. Clamped low: (50 - 200) /
    // 600 is below 0, so 0. Where the content is no larger than the viewport the divisor is zero
    // or negative, and the axis keeps its value.
    const Case cases[] = {
        {"centre", {1000, 600}, {1, 1, 1}, true, true, {500, 300}, 0.5f, 0.5f},
        {"off centre", {1000, 600}, {1, 1, 1}, true, true, {350, 400}, 0.25f, 0.75f},
        {"clamped low", {1000, 600}, {1, 1, 1}, true, true, {50, 20}, 0.0f, 0.0f},
        {"clamped high", {1000, 600}, {1, 1, 1}, true, true, {980, 590}, 1.0f, 1.0f},
        {"horizontal off", {1000, 600}, {1, 1, 1}, false, true, {500, 300}, std::nullopt, 0.5f},
        {"vertical off", {1000, 600}, {1, 1, 1}, true, false, {500, 300}, 0.5f, std::nullopt},
        {"narrower than the view",
         {300, 600},
         {1, 1, 1},
         true,
         true,
         {250, 300},
         std::nullopt,
         0.5f},
        {"as tall as the view", {1000, 200}, {1, 1, 1}, true, true, {500, 150}, 0.5f, std::nullopt},
        {"larger once scaled", {300, 150}, {2, 2, 1}, true, true, {150, 75}, 0.5f, 0.5f},
        {"scaled", {500, 300}, {2, 2, 1}, true, true, {175, 200}, 0.25f, 0.75f},
        {"smaller once scaled",
         {500, 300},
         {0.5f, 0.5f, 1},
         true,
         true,
         {100, 100},
         std::nullopt,
         std::nullopt},
    };
    for (const Case& c : cases) {
        // Size and scale come before the scroll position, which depends on them. The point is
        // given in unscaled content units: in the case "scaled", 500 x 2 = 1000 wide and 175 x 2 =
        // 350 give (350 - 200) / 600 = 0.25.
        content->SetSizeDelta(c.contentSize);
        content->transform().SetLocalScale(c.scale);
        content->SetAnchoredPosition({0, 0});
        view->horizontal = c.horizontal;
        view->vertical = c.vertical;
        view->SetNormalizedPosition({0.3f, 0.6f});
        // Read back instead of assuming (0.3, 0.6), since an axis without room to scroll may
        // report something else. Keeping an axis means returning what the view reports.
        const Vector2 current = view->normalizedPosition();
        const Vector2 focused = UIExtensions::CalculateFocusedScrollPosition(*view, c.point);
        EXPECT_NEAR(focused.x, c.x.value_or(current.x), 1e-5f) << c.name;
        EXPECT_NEAR(focused.y, c.y.value_or(current.y), 1e-5f) << c.name;
    }
}

TEST_F(ScrollFocusTest, ItemsAreFocusedByTheirCentreWhateverTheContentsPivot) {
    // The row is 400 x 100 around (400, 350), so its lower-left corner is at (200, 300). The
    // nested item's (350, 100) from there gives the (550, 400) stated below.
    RectTransform& holder = MakeRect("Row", *content, LowerLeft({400, 350}, {400, 100}));
    // Centred at (550, 400) from the content's lower-left corner, inside a row.
    RectTransform& nested = MakeRect("Nested", holder, LowerLeft({350, 100}, {100, 100}));
    RectTransform& item = Item("Item", {550, 300});
    // The answer has to be measured from the content's corner, not from its pivot. For each pivot
    // the item gives (550 - 200) / 600 and (300 - 100) / 400 = 0.5.
    for (const Vector2 pivot : {Vector2{0, 0}, Vector2{0, 1}, Vector2{0.5f, 0.5f}}) {
        content->SetPivot(pivot);
        const Vector2 focused = UIExtensions::CalculateFocusedScrollPosition(*view, item);
        EXPECT_NEAR(focused.x, 350.0f / 600.0f, 1e-5f) << pivot.x << "," << pivot.y;
        EXPECT_NEAR(focused.y, 0.5f, 1e-5f) << pivot.x << "," << pivot.y;
        // An item deeper than a direct child is focused too. Its own position is relative to the
        // row, so it has to be converted to content coordinates first: (400 - 100) / 400 = 0.75.
        const Vector2 inRow = UIExtensions::CalculateFocusedScrollPosition(*view, nested);
        EXPECT_NEAR(inRow.x, 350.0f / 600.0f, 1e-5f) << pivot.x << "," << pivot.y;
        EXPECT_NEAR(inRow.y, 0.75f, 1e-5f) << pivot.x << "," << pivot.y;
    }
}

TEST_F(ScrollFocusTest, FocusJumpsToThePointOrItem) {
    UIExtensions::FocusAtPoint(view, {350, 400});
    ExpectAt({0.25f, 0.75f}, "point");
    // (800 - 200) / 600 = 1 and (100 - 100) / 400 = 0, so this item lands exactly on the limits
    // without any clamping.
    UIExtensions::FocusOnItem(view, &Item("Item", {800, 100}));
    ExpectAt({1.0f, 0.0f}, "item");
    // A null item leaves the scroll position as it was, and a null view is ignored.
    UIExtensions::FocusOnItem(view, nullptr);
    ExpectAt({1.0f, 0.0f}, "no item");
    UIExtensions::FocusAtPoint(nullptr, {0, 0});
}

TEST_F(ScrollFocusTest, TheGlideEasesOutOnRealTimeAndEndsOnTheTarget) {
    Frames(1);
    engine::Time::SetTimeScale(0.0f);
    // x runs up from 0 while y runs down from 1, so one glide checks both directions.
    view->SetNormalizedPosition({0.0f, 1.0f});
    const engine::Coroutine glide =
        host.StartCoroutine(UIExtensions::LerpToScrollPositionCoroutine(view, {1.0f, 0.0f}, 2.0f));
    // t = 0, 0.25, 0.5, 0.75, then 1: the target.
    const float eased[] = {0.0f, 0.4375f, 0.75f, 0.9375f, 1.0f};
    for (int frame = 0; frame < 5; ++frame) {
        // Frame 0 needs no step: the part run by StartCoroutine itself is at t = 0 and leaves the
        // view at its start.
        if (frame > 0) {
            Frames(1);
        }
        ExpectAt({eased[frame], 1.0f - eased[frame]}, "frame " + std::to_string(frame));
        // The glide ends in the same frame that reaches the target, unlike Fade, which takes one
        // frame more.
        EXPECT_EQ(glide.isRunning(), frame < 4) << frame;
    }
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(ScrollFocusTest, AGlideWithoutSpeedJumpsToTheTarget) {
    // At speed 0, t would never grow, and a negative speed would lead away from the target. Both
    // jump there and end within StartCoroutine.
    for (const float speed : {0.0f, -3.0f}) {
        view->SetNormalizedPosition({0.0f, 0.0f});
        const engine::Coroutine glide = host.StartCoroutine(
            UIExtensions::LerpToScrollPositionCoroutine(view, {0.5f, 0.25f}, speed));
        EXPECT_FALSE(glide.isRunning()) << speed;
        ExpectAt({0.5f, 0.25f}, "speed " + std::to_string(speed));
    }
}

TEST_F(ScrollFocusTest, FocusGlidesAimWhereTheTargetWasAtTheStart) {
    RectTransform& item = Item("Item", {550, 300});
    view->SetNormalizedPosition({0.0f, 0.0f});
    const engine::Coroutine onItem =
        host.StartCoroutine(UIExtensions::FocusOnItemCoroutine(view, &item, 4.0f));
    // Aiming at the new place would clamp to (1, 1), since (950 - 200) / 600 and (550 - 100) / 400
    // both exceed 1. The checks below would show it.
    item.SetAnchoredPosition({950, 550});  // moves once the glide has started
    Frames(1);
    EXPECT_TRUE(onItem.isRunning());
    // One frame at speed 4 gives t = 0.5, eased to 0.75 of the way: 0.4375 across and 0.375 up.
    ExpectAt({0.75f * 350.0f / 600.0f, 0.75f * 0.5f}, "halfway: t = 0.5");
    Frames(1);
    EXPECT_FALSE(onItem.isRunning());
    ExpectAt({350.0f / 600.0f, 0.5f}, "on the item's first place");

    // Starts from where the first glide ended, so the target has to be reached from a position
    // other than the origin.
    const engine::Coroutine atPoint =
        host.StartCoroutine(UIExtensions::FocusAtPointCoroutine(view, {350, 400}, 4.0f));
    Frames(2);
    EXPECT_FALSE(atPoint.isRunning());
    ExpectAt({0.25f, 0.75f}, "on the point");
}

TEST_F(ScrollFocusTest, SelectChildSelectsAndFocusesAFrameLater) {
    engine::EventSystem& events = MakeEventSystem();
    std::vector<engine::GameObject*> rows;
    for (int i = 0; i < 3; ++i) {
        // The rows are centred at x = 100, 500 and 900. They are the content's direct children in
        // this order, so the index given to SelectChild is the row number.
        RectTransform& row = Item("Row " + std::to_string(i), {100.0f + 400.0f * i, 300.0f});
        row.gameObject().AddComponent<engine::Button>();
        rows.push_back(&row.gameObject());
    }
    view->SetNormalizedPosition({0.0f, 0.0f});
    const engine::Coroutine select = host.StartCoroutine(UIExtensions::SelectChild(view, 2));
    // Nothing may happen in the starting call: neither selection nor scrolling takes place before
    // the next frame.
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr) << "waits for the layout";
    ExpectAt({0.0f, 0.0f}, "before the frame");
    Frames(1);
    EXPECT_FALSE(select.isRunning());
    EXPECT_EQ(events.currentSelectedGameObject(), rows[2]);
    // Row 2 would need (900 - 200) / 600, about 1.17, and is clamped to 1.
    ExpectAt({1.0f, 0.5f}, "row 2 in view");

    host.StartCoroutine(UIExtensions::SelectChild(view, 1));
    Frames(1);
    EXPECT_EQ(events.currentSelectedGameObject(), rows[1]);
    ExpectAt({(500.0f - 200.0f) / 600.0f, 0.5f}, "row 1 in view");

    // Past either end: nothing changes.
    for (const int index : {3, -1}) {
        // With three children the valid indices are 0 to 2. Row 1 stays selected and in view, so
        // an index out of range does not clear the selection either.
        host.StartCoroutine(UIExtensions::SelectChild(view, index));
        Frames(1);
        EXPECT_EQ(events.currentSelectedGameObject(), rows[1]) << index;
        ExpectAt({(500.0f - 200.0f) / 600.0f, 0.5f}, "index " + std::to_string(index));
    }

    // Without focus it only selects.
    host.StartCoroutine(UIExtensions::SelectChild(view, 0, false));
    Frames(1);
    EXPECT_EQ(events.currentSelectedGameObject(), rows[0]);
    // Focusing row 0 would have scrolled x to 0, so the unchanged 0.5 shows that only the
    // selection moved.
    ExpectAt({(500.0f - 200.0f) / 600.0f, 0.5f}, "no focus");
}

TEST_F(ScrollFocusTest, SelectChildEndsAtOnceOnAnEmptyOrMissingContent) {
    // An event system is present, so its absence cannot be what ends the coroutines early.
    MakeEventSystem();
    const engine::Coroutine empty = host.StartCoroutine(UIExtensions::SelectChild(view, 0));
    EXPECT_FALSE(empty.isRunning()) << "no children";
    // The content is taken away from the view here, a different case from content that exists but
    // has no children. A null view, tried last, ends at once as well.
    view->SetContent(nullptr);
    const engine::Coroutine missing = host.StartCoroutine(UIExtensions::SelectChild(view, 0));
    EXPECT_FALSE(missing.isRunning()) << "no content";
    EXPECT_FALSE(host.StartCoroutine(UIExtensions::SelectChild(nullptr, 0)).isRunning());
}

}  // namespace
