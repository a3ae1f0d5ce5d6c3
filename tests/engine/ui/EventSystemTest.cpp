// UI raycasts (order, blocking, masks and groups) and pointer events through the event system:
// clicks, hover, selection, drags, and pressing widgets by path as a player would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "support/UiWorld.h"

namespace {

using engine::Button;
using engine::Canvas;
using engine::EventSystem;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Vector2;
using testing_support::RectSpec;

// Records the pointer events an object gets.
struct Recorder : engine::Behaviour,
                  engine::IPointerEnterHandler,
                  engine::IPointerExitHandler,
                  engine::IPointerDownHandler,
                  engine::IPointerUpHandler,
                  engine::IPointerClickHandler,
                  engine::IBeginDragHandler,
                  engine::IDragHandler,
                  engine::IEndDragHandler {
    // The log belongs to the test and must outlive the object. Several recorders can share one,
    // which puts the events of different objects into a single order.
    explicit Recorder(std::vector<std::string>* log) : log(log) {}
    void Note(const char* what) { log->push_back(gameObject().name() + ":" + what); }
    void OnPointerEnter(engine::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Note("exit"); }
    void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(engine::PointerEventData&) override { Note("click"); }
    void OnBeginDrag(engine::PointerEventData&) override { Note("begin"); }
    void OnDrag(engine::PointerEventData&) override { Note("drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Note("end"); }
    std::vector<std::string>* log;
};

class EventSystemTest : public testing_support::UiWorld {
protected:
    // An image of 200 x 100 centred at (x, y) pixels from the lower-left of the screen.
    Image& MakeImage(const std::string& name, engine::Component& parent, float x, float y) {
        // Both anchors sit on the parent's lower-left corner, so the position is a plain pixel
        // offset. An image at (100, 100) covers x 0 to 200 and y 50 to 150.
        RectSpec spec;
        spec.anchorMin = {0, 0};
        spec.anchorMax = {0, 0};
        spec.position = {x, y};
        spec.size = {200, 100};
        return MakeRect(name, parent, spec).gameObject().AddComponent<Image>();
    }

    // Names the objects hit, in the order the raycast gives them, front-most first.
    std::vector<std::string> Hits(const Vector2& point) {
        std::vector<std::string> names;
        for (const engine::RaycastResult& hit : events.RaycastAll(point)) {
            names.push_back(hit.gameObject->name());
        }
        return names;
    }

    // Made while the fixture is constructed, so it exists before a test adds a canvas, and it is
    // the first event system in the world.
    EventSystem& events = MakeEventSystem();
};

using Names = std::vector<std::string>;

TEST_F(EventSystemTest, RaycastOrdersBySortingOrderThenHierarchy) {
    Canvas& back = MakeCanvas("Back", 0);
    Canvas& front = MakeCanvas("Front", 10);
    Canvas& sameAsBack = MakeCanvas("Later", 0);
    MakeImage("b1", back, 100, 100);
    MakeImage("b2", back, 100, 100);
    MakeImage("f1", front, 100, 100);
    MakeImage("l1", sameAsBack, 100, 100);
    MakeImage("elsewhere", front, 600, 600);
    // "f1" leads with order 10. The other two canvases tie at 0, where the one made later is in
    // front; within a canvas the later sibling is in front, so "b2" precedes "b1". "elsewhere"
    // covers x 500 to 700 and is not under the point.
    EXPECT_EQ(Hits({100, 100}), (Names{"f1", "l1", "b2", "b1"}));
    EXPECT_EQ(events.RaycastAll({100, 100}).front().sortingOrder, 10);

    // Sorting orders are what navigation layers rewrite.
    back.SetSortingOrder(20);
    // Raising the canvas to 20 moves both of its images ahead together and keeps their order
    // within it.
    EXPECT_EQ(Hits({100, 100}), (Names{"b2", "b1", "f1", "l1"}));
    EXPECT_TRUE(Hits({1000, 100}).empty());
}

TEST_F(EventSystemTest, NestedCanvasOverridingSortingDrawsAtItsOwnOrder) {
    Canvas& root = MakeCanvas("Root", 5);
    Canvas& other = MakeCanvas("Other", 6);
    auto& holder = MakeFill("holder", root);
    auto& nested = holder.gameObject().AddComponent<Canvas>();
    MakeImage("inNested", nested, 100, 100);
    MakeImage("inOther", other, 100, 100);
    // Until it overrides sorting, the nested canvas counts with its root's order, 5, and so lies
    // behind 6.
    EXPECT_EQ(Hits({100, 100}), (Names{"inOther", "inNested"}));
    nested.SetOverrideSorting(true);
    // The order set here counts only because overriding was switched on; 7 now beats 6.
    nested.SetSortingOrder(7);
    EXPECT_EQ(Hits({100, 100}), (Names{"inNested", "inOther"}));
}

// One change to the upper canvas and the hits it should leave. arrange is a plain function
// pointer, so the lambdas in the table cannot capture; all they may touch is passed in.
struct BlockCase {
    const char* name;
    void (*arrange)(Image& top, engine::CanvasGroup& group, Canvas& canvas);
    Names hits;
};

TEST_F(EventSystemTest, WhatTakesPartInRaycasts) {
    const BlockCase cases[] = {
        {"everything hit", [](Image&, engine::CanvasGroup&, Canvas&) {}, {"top", "bottom"}},
        {"not a raycast target",
         [](Image& top, engine::CanvasGroup&, Canvas&) { top.SetRaycastTarget(false); },
         {"bottom"}},
        {"graphic disabled",
         [](Image& top, engine::CanvasGroup&, Canvas&) { top.SetEnabled(false); },
         {"bottom"}},
        {"object inactive",
         [](Image& top, engine::CanvasGroup&, Canvas&) { top.gameObject().SetActive(false); },
         {"bottom"}},
        {"group lets raycasts through",
         [](Image&, engine::CanvasGroup& group, Canvas&) { group.SetBlocksRaycasts(false); },
         {"bottom"}},
        {"invisible group still blocks",
         [](Image&, engine::CanvasGroup& group, Canvas&) { group.SetAlpha(0.0f); },
         {"top", "bottom"}},
        {"canvas disabled",
         [](Image&, engine::CanvasGroup&, Canvas& canvas) { canvas.SetEnabled(false); },
         {"bottom"}},
        {"world-space canvas",
         [](Image&, engine::CanvasGroup&, Canvas& canvas) {
             // The canvas stays enabled and its image active, yet this screen point no longer hits
             // it.
             canvas.SetRenderMode(engine::RenderMode::WorldSpace);
         },
         {"bottom"}},
        {"scaled to nothing",
         [](Image& top, engine::CanvasGroup&, Canvas&) {
             // With a scale of zero the rectangle has no area left to hit.
             top.transform().SetLocalScale({0.0f, 0.0f, 0.0f});
         },
         {"bottom"}},
    };
    // This canvas is shared by all cases. Its image lies at the same point as the upper one, so
    // "bottom" shows up whenever the upper one lets the ray through and also proves that the
    // raycast itself worked.
    Canvas& under = MakeCanvas("Under", 0);
    MakeImage("bottom", under, 100, 100);
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas& over = MakeCanvas("Over", 1);
        auto& group = MakeFill("group", over).gameObject().AddComponent<engine::CanvasGroup>();
        Image& top = MakeImage("top", group, 100, 100);
        c.arrange(top, group, over);
        EXPECT_EQ(Hits({100, 100}), c.hits);
        // Destroyed at once, not later, so that the upper canvas of this case cannot be hit in the
        // next one.
        engine::DestroyImmediate(over.gameObject());
    }
}

TEST_F(EventSystemTest, MasksClipHitsToTheirRectangle) {
    Canvas& canvas = MakeCanvas();
    // The viewport covers 0 to 100 in x and its content 0 to 300, so a point at x 250 is on the
    // content but outside the mask.
    RectSpec viewport;
    viewport.anchorMin = viewport.anchorMax = {0, 0};
    viewport.pivot = {0, 0};
    viewport.size = {100, 100};
    auto& masked = MakeRect("viewport", canvas, viewport);
    auto& mask = masked.gameObject().AddComponent<engine::RectMask2D>();
    RectSpec wide;
    wide.anchorMin = wide.anchorMax = {0, 0};
    wide.pivot = {0, 0};
    wide.size = {300, 100};
    MakeRect("content", masked, wide).gameObject().AddComponent<Image>();
    EXPECT_EQ(Hits({50, 50}), (Names{"content"}));
    EXPECT_TRUE(Hits({250, 50}).empty());
    // With the mask off the same point hits, so it was the mask and not the layout that hid the
    // content.
    mask.SetEnabled(false);
    EXPECT_EQ(Hits({250, 50}), (Names{"content"}));

    // A graphic mask clips the same way.
    masked.gameObject().AddComponent<Image>();
    masked.gameObject().AddComponent<engine::Mask>();
    // The viewport now has an image of its own and is hit too, behind its child. The rectangle
    // mask is still disabled, so the clipping below comes from Mask alone.
    EXPECT_EQ(Hits({50, 50}), (Names{"content", "viewport"}));
    EXPECT_TRUE(Hits({250, 50}).empty());
}

TEST_F(EventSystemTest, PointerEventsReachTheObjectsUnderThePointer) {
    std::vector<std::string> log;
    Canvas& canvas = MakeCanvas();
    Image& a = MakeImage("a", canvas, 200, 200);
    Image& b = MakeImage("b", canvas, 600, 200);
    a.gameObject().AddComponent<Recorder>(&log);
    b.gameObject().AddComponent<Recorder>(&log);

    events.PointerMove({200, 200});
    // Still inside "a", which covers x 100 to 300, so no second enter is logged.
    events.PointerMove({210, 200});
    events.PointerMove({600, 200});
    EXPECT_EQ(log, (Names{"a:enter", "a:exit", "b:enter"}));
    log.clear();
    // Down on b, up on a: no click.
    events.PointerDown({600, 200}, EventSystem::kMousePointer);
    // The release first moves the pointer, so the hover and drag events come ahead of the up. The
    // up then goes to the pressed object "b", not to "a" beneath the pointer.
    events.PointerUp({200, 200}, EventSystem::kMousePointer);
    // b takes drags too, so sliding off it became a drag of b.
    EXPECT_EQ(log, (Names{"b:down", "b:exit", "a:enter", "b:begin", "b:drag", "b:up", "b:end"}));
    log.clear();
    // A finger that taps enters, clicks and leaves.
    events.Click({200, 200}, 3);
    EXPECT_EQ(log, (Names{"a:enter", "a:down", "a:up", "a:click", "a:exit"}));
}

TEST_F(EventSystemTest, DragsBeginPastTheThresholdAndEndThePressOfAnotherObject) {
    std::vector<std::string> log;
    Canvas& canvas = MakeCanvas();
    Image& a = MakeImage("a", canvas, 200, 200);
    a.gameObject().AddComponent<Recorder>(&log);
    events.PointerDown({200, 200});
    events.PointerMove({205, 200}, 0);  // under the 10-pixel threshold
    // 30 pixels from the press, which passes the threshold; the begin and the first drag come from
    // this one move.
    events.PointerMove({230, 200}, 0);
    events.PointerUp({230, 200});
    // The pressed object took the drag itself, so its click still comes.
    EXPECT_EQ(log, (Names{"a:enter", "a:down", "a:begin", "a:drag", "a:up", "a:click", "a:end",
                          "a:exit"}));

    // A button on a draggable panel: dragging the panel cancels the button's click.
    log.clear();
    // It covers x 600 to 800, so a drag from 700 to 760 stays on it and no exit comes before the
    // end.
    Image& panel = MakeImage("panel", canvas, 700, 300);
    panel.gameObject().AddComponent<Recorder>(&log);
    // The button fills the panel and takes the press, but it does not handle drags, so those go up
    // to the panel.
    auto& button = MakeFill("button", panel)
                       .gameObject()
                       .AddComponent<Image>()
                       .gameObject()
                       .AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    events.Drag({700, 300}, {760, 300}, 3);
    EXPECT_EQ(clicks, 0);
    // The panel gets enter although its child is what lies under the pointer, but no down or up,
    // since the press belonged to the button.
    EXPECT_EQ(log, (Names{"panel:enter", "panel:begin", "panel:drag", "panel:drag", "panel:drag",
                          "panel:end", "panel:exit"}));
    // Only the dragged press lost its click; a plain click at the same place counts again.
    events.Click({700, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhenInteractable) {
    Canvas& canvas = MakeCanvas();
    Image& image = MakeImage("Play", canvas, 300, 300);
    auto& button = image.gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });

    events.Click({300, 300});
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(false);
    events.Click({300, 300});
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(true);
    auto& group = image.gameObject().AddComponent<engine::CanvasGroup>();
    // The button's own flag is true again here, so the refused click and the Disabled state come
    // from the group alone.
    group.SetInteractable(false);
    events.Click({300, 300});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.currentSelectionState(), engine::SelectionState::Disabled);
    group.SetInteractable(true);
    // A click elsewhere then a press that slides off the button: no click either.
    events.PointerDown({300, 300});
    // The button covers x 200 to 400, so the release lands off it and the press is dropped.
    events.PointerUp({900, 600});
    EXPECT_EQ(clicks, 1);
    // A normal click after the abandoned press shows that it left nothing stuck.
    events.Click({300, 300});
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, ButtonTintFollowsItsStateOnRealTime) {
    Canvas& canvas = MakeCanvas();
    Image& image = MakeImage("Play", canvas, 300, 300);
    auto& button = image.gameObject().AddComponent<Button>();
    engine::ColorBlock colors;
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1.0f};
    colors.fadeDuration = 0.1f;
    button.SetColors(colors);
    // With the time scale at zero, a fade that ran on game time would never move.
    engine::Time::SetTimeScale(0.0f);

    events.PointerDown({300, 300});
    EXPECT_EQ(button.currentSelectionState(), engine::SelectionState::Pressed);
    // The state changes at once, but the tint starts from its old value and moves only as frames
    // pass.
    EXPECT_FLOAT_EQ(image.crossFadeColor().r, 1.0f);
    // Three frames of 0.05 seconds make 0.15, enough to finish the 0.1 second fade.
    world.Step(3, 0.05);  // the fade is on real time, so it runs while the game is paused
    EXPECT_FLOAT_EQ(image.crossFadeColor().r, 0.5f);
    EXPECT_FLOAT_EQ(image.finalColor().g, 0.5f);
    events.PointerUp({300, 300});
    // Pressed, the button became the selection.
    EXPECT_EQ(events.currentSelectedGameObject(), &image.gameObject());
    EXPECT_EQ(button.currentSelectionState(), engine::SelectionState::Selected);
    button.SetInteractable(false);
    // A button that can no longer be used also gives up the selection.
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
    world.Step(3, 0.05);
    EXPECT_EQ(image.crossFadeColor(), colors.disabledColor);
}

TEST_F(EventSystemTest, PressByPathClicksAsAPlayerWould) {
    Canvas& canvas = MakeCanvas("Home");
    Image& race = MakeImage("Race", canvas, 640, 360);
    auto& button = race.gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    // A label on the button takes the hit; the click still reaches the button.
    MakeFill("Label", race).gameObject().AddComponent<Image>();

    EXPECT_TRUE(EventSystem::Press("Home/Race"));
    EXPECT_EQ(clicks, 1);
    // A path need not start at the root; the object's own name is enough here.
    EXPECT_TRUE(EventSystem::Press("Race"));
    EXPECT_EQ(clicks, 2);

    // A path that finds nothing is reported by the false result and a log line, not by an
    // exception.
    EXPECT_FALSE(EventSystem::Press("Home/Missing"));
    EXPECT_TRUE(world.Logged("nothing to press at \"Home/Missing\""));

    // A shield over the screen swallows the press.
    Canvas& shield = MakeCanvas("Shield", 10);
    // The shield has no button. Being the front-most raycast target is enough to stop the press,
    // and the log names it.
    MakeFill("Shield7", shield).gameObject().AddComponent<Image>();
    EXPECT_FALSE(EventSystem::Press("Home/Race"));
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(world.Logged("covered by \"Shield7\""));
    // Takes the shield away first, so that the failure below can come only from the inactive
    // button.
    shield.gameObject().SetActive(false);

    race.gameObject().SetActive(false);
    EXPECT_FALSE(EventSystem::Press("Home/Race"));
}

TEST_F(EventSystemTest, PathsFindNestedScreensAndSkipHiddenOnes) {
    GameObject& sceneRoot = GameObject::Create("HomeScene");
    // This hidden screen has the same name as the shown one and comes first, so a search that
    // ignored activity would return the wrong "Race".
    Canvas& hidden = MakeCanvas("Home");
    hidden.transform().SetParent(&sceneRoot.transform());
    hidden.gameObject().SetActive(false);
    MakeImage("Race", hidden, 640, 360);
    Canvas& shown = MakeCanvas("Home");
    shown.transform().SetParent(&sceneRoot.transform());
    Image& race = MakeImage("Race", shown, 640, 360);
    EXPECT_EQ(EventSystem::FindByPath("Home/Race"), &race.gameObject());
    // The same object is found from the scene root as well as from a screen further down.
    EXPECT_EQ(EventSystem::FindByPath("HomeScene/Home/Race"), &race.gameObject());
}

TEST_F(EventSystemTest, SelectionChangesSendSelectAndDeselect) {
    Canvas& canvas = MakeCanvas();
    auto& first = MakeImage("first", canvas, 200, 200).gameObject().AddComponent<Button>();
    auto& second = MakeImage("second", canvas, 600, 200).gameObject().AddComponent<Button>();
    // Selecting from code needs no pointer event.
    first.Select();
    EXPECT_EQ(first.currentSelectionState(), engine::SelectionState::Selected);
    // Move right picks the neighbour; submit presses it.
    int clicks = 0;
    second.onClick.AddListener([&] { ++clicks; });
    // "second" lies 400 pixels to the right of "first" at the same height. The move changes the
    // selection only; the click waits for Submit.
    EXPECT_TRUE(events.Move(engine::MoveDirection::Right));
    EXPECT_EQ(events.currentSelectedGameObject(), &second.gameObject());
    EXPECT_EQ(first.currentSelectionState(), engine::SelectionState::Normal);
    EXPECT_TRUE(events.Submit());
    EXPECT_EQ(clicks, 1);
    // A press on empty screen clears the selection.
    events.Click({1000, 600});
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, TheFirstEnabledEventSystemIsCurrent) {
    EventSystem& second = MakeEventSystem();
    // Adding a second event system does not take over from the fixture's own; that needs the
    // explicit call below.
    EXPECT_EQ(EventSystem::current(), &events);
    second.MakeCurrent();
    EXPECT_EQ(EventSystem::current(), &second);
    // Deactivating the current one hands the role back to the one still enabled, rather than
    // leaving none.
    second.gameObject().SetActive(false);
    EXPECT_EQ(EventSystem::current(), &events);
}

}  // namespace
