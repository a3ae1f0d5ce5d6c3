// Toggles and toggle groups, sliders and input fields, driven as a player would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "support/UiWorld.h"

namespace {

using engine::Image;
using engine::Slider;
using engine::Toggle;
using engine::ToggleGroup;
using testing_support::RectSpec;

// Operates toggles, toggle groups, sliders and an input field mostly through pointer and
// navigation events, and checks both their state and the change events they send. At places a
// widget at a known point on the canvas, so the tests can aim clicks and drags by coordinates.
// Listeners collect what they hear in a vector, which shows the order of events and also that no
// extra ones came. Events take effect at once; only the toggle group needs a world step, to start.
class WidgetTest : public testing_support::UiWorld {
protected:
    // Anchored to the canvas's lower-left corner, with x and y giving the rect's centre: 400 wide
    // at x = 300 spans 100 to 500.
    engine::RectTransform& At(const std::string& name, float x, float y, float w = 100,
                              float h = 40) {
        RectSpec spec;
        spec.anchorMin = spec.anchorMax = {0, 0};
        spec.position = {x, y};
        spec.size = {w, h};
        auto& rect = MakeRect(name, canvas, spec);
        // The image gives the pointer something to hit.
        rect.gameObject().AddComponent<Image>();
        return rect;
    }

    engine::EventSystem& events = MakeEventSystem();
    engine::Canvas& canvas = MakeCanvas();
};

TEST_F(WidgetTest, ToggleFlipsOnClickAndShowsItsCheckmark) {
    auto& rect = At("Sound", 100, 100);
    auto& toggle = rect.gameObject().AddComponent<Toggle>();
    auto& checkmark = MakeFill("Check", rect).gameObject().AddComponent<Image>();
    checkmark.SetRaycastTarget(false);
    // The checkmark then switches at once. With a fade, its alpha could not be checked right after
    // the click without stepping the world.
    toggle.SetToggleTransition(Toggle::ToggleTransition::None);
    toggle.SetGraphic(&checkmark);
    std::vector<bool> heard;
    toggle.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    // Assigning the graphic already brings it in line with the toggle, which is off.
    EXPECT_FLOAT_EQ(checkmark.crossFadeColor().a, 0.0f);

    events.Click({100, 100});
    EXPECT_TRUE(toggle.isOn());
    EXPECT_FLOAT_EQ(checkmark.crossFadeColor().a, 1.0f);
    events.Click({100, 100});
    EXPECT_FALSE(toggle.isOn());
    // Changes the state without an event, so heard below holds just the two clicks. The click
    // after it is ignored because the toggle is no longer interactable.
    toggle.SetIsOnWithoutNotify(true);
    toggle.SetInteractable(false);
    events.Click({100, 100});
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(WidgetTest, ToggleGroupKeepsExactlyOneOn) {
    auto& group = MakeFill("Tabs", canvas).gameObject().AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Tab" + std::to_string(i);
        auto& toggle = At(name, 100.0f + 200.0f * i, 100).gameObject().AddComponent<Toggle>();
        toggle.SetGroup(&group);
        // The name is captured by copy because it ends with this pass of the loop, while heard
        // lives as long as the test.
        toggle.onValueChanged.AddListener(
            [&heard, name](bool on) { heard.push_back(name + (on ? "+" : "-")); });
        tabs.push_back(&toggle);
    }
    world.Step();  // the group starts: the first tab goes on
    EXPECT_TRUE(tabs[0]->isOn());
    EXPECT_EQ(group.ActiveToggles().size(), 1u);

    // The third tab's centre, 100 + 2 * 200. The group turns the old tab off before the new one
    // reports on, so "Tab0-" comes before "Tab2+".
    events.Click({500, 100});
    EXPECT_EQ(heard, (std::vector<std::string>{"Tab0+", "Tab0-", "Tab2+"}));
    EXPECT_EQ(group.GetFirstActiveToggle(), tabs[2]);
    // The one that is on cannot be clicked off.
    events.Click({500, 100});
    EXPECT_TRUE(tabs[2]->isOn());
    EXPECT_EQ(heard.size(), 3u);

    // Now the tab that is on may be clicked off, leaving none on.
    group.SetAllowSwitchOff(true);
    events.Click({500, 100});
    EXPECT_FALSE(group.AnyTogglesOn());
    tabs[1]->SetIsOn(true);
    group.SetAllTogglesOff(false);
    EXPECT_FALSE(tabs[1]->isOn());
    // Leaving the group: the toggle is on its own again.
    tabs[0]->SetIsOn(true);
    tabs[1]->SetGroup(nullptr);
    tabs[1]->SetIsOn(true);
    EXPECT_TRUE(tabs[0]->isOn());
}

struct SliderCase {
    const char* name;
    float min;
    float max;
    bool whole;
    float set;
    float value;
    float normalized;
};

TEST_F(WidgetTest, SliderClampsAndRoundsItsValue) {
    // Whole numbers round a half to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. An empty
    // range has no width to divide by and reports 0. A reversed range still measures from min:
    // (2.5 - 10) / (0 - 10) = 0.75.
    const SliderCase cases[] = {
        {"inside", 0, 10, false, 2.5f, 2.5f, 0.25f},
        {"below", 0, 10, false, -3, 0, 0},
        {"above", 0, 10, false, 12, 10, 1},
        {"whole, rounds half to even", 0, 10, true, 2.5f, 2, 0.2f},
        {"whole, rounds up", 0, 10, true, 3.6f, 4, 0.4f},
        {"whole, odd half", 0, 10, true, 3.5f, 4, 0.4f},
        {"empty range", 5, 5, false, 7, 5, 0},
        {"reversed range", 10, 0, false, 2.5f, 2.5f, 0.75f},
    };
    for (const SliderCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& slider = At(c.name, 300, 300).gameObject().AddComponent<Slider>();
        // The limits and the rounding go in before the value, since SetValue applies those in
        // force when it is called.
        slider.SetMinValue(c.min);
        slider.SetMaxValue(c.max);
        slider.SetWholeNumbers(c.whole);
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.value(), c.value);
        EXPECT_FLOAT_EQ(slider.normalizedValue(), c.normalized);
    }
}

TEST_F(WidgetTest, SliderFollowsTheFingerAndMovesItsFill) {
    // A 400-wide track from x = 100 to 500, with a fill inside it.
    auto& track = At("Volume", 300, 300, 400, 40);
    auto& slider = track.gameObject().AddComponent<Slider>();
    auto& fillArea = MakeFill("Fill Area", track);
    auto& fill = MakeFill("Fill", fillArea);
    slider.SetFillRect(&fill);
    slider.SetMaxValue(100.0f);
    slider.SetWholeNumbers(true);
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    // The press alone sets the value: (200 - 100) / 400 of 100 is 25.
    events.PointerDown({200, 300});
    EXPECT_FLOAT_EQ(slider.value(), 25.0f);
    // 301 / 400 of 100 is 75.25, which rounds to 75. The release at the same point changes
    // nothing, so no third event is heard.
    events.PointerMove({401, 300}, engine::EventSystem::kFirstTouch);
    events.PointerUp({401, 300});
    EXPECT_FLOAT_EQ(slider.value(), 75.0f);
    EXPECT_FLOAT_EQ(fill.anchorMax().x, 0.75f);
    // The fill's right edge lies at 100 + 0.75 * 400 = 400.
    EXPECT_NEAR(fill.worldCorners()[2].x, 400.0f, 1e-3f);
    EXPECT_EQ(heard, (std::vector<float>{25.0f, 75.0f}));

    // Navigation moves it a whole step.
    slider.Select();
    // With whole numbers a step is 1, so 75 becomes 74.
    events.Move(engine::MoveDirection::Left);
    EXPECT_FLOAT_EQ(slider.value(), 74.0f);
}

TEST_F(WidgetTest, InputFieldTakesTypedTextAndEndsTheEdit) {
    auto& rect = At("Name", 300, 300, 300, 50);
    auto& field = rect.gameObject().AddComponent<engine::InputField>();
    auto& label = MakeFill("Text", rect).gameObject().AddComponent<engine::Text>();
    auto& hint = MakeFill("Placeholder", rect).gameObject().AddComponent<engine::Text>();
    // Keeps the two texts out of the pointer's way, so a click lands on the field's own image.
    label.SetRaycastTarget(false);
    hint.SetRaycastTarget(false);
    field.SetTextComponent(&label);
    field.SetPlaceholder(&hint);
    // "Rider" fills the limit exactly. The "X" after it is refused and sends no change event.
    field.SetCharacterLimit(5);
    std::vector<std::string> changed;
    std::vector<std::string> ended;
    field.onValueChanged.AddListener([&](std::string text) { changed.push_back(text); });
    field.onEndEdit.AddListener([&](std::string text) { ended.push_back(text); });
    EXPECT_TRUE(hint.enabled());

    field.AppendText("ignored");  // not focused yet
    events.Click({300, 300});
    EXPECT_TRUE(field.isFocused());
    field.AppendText("Rider");
    field.AppendText("X");  // over the limit
    field.Backspace();
    EXPECT_EQ(field.text(), "Ride");
    EXPECT_EQ(label.text(), "Ride");
    EXPECT_FALSE(hint.enabled());
    // Pressing elsewhere deselects it and ends the edit.
    events.Click({1000, 600});
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(changed, (std::vector<std::string>{"Rider", "Ride"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"Ride"}));

    field.SetContentType(engine::InputField::ContentType::IntegerNumber);
    // The letter is dropped, and a minus is kept only at the front.
    field.SetText("-12a3-");
    EXPECT_EQ(field.text(), "-123");
    field.SetContentType(engine::InputField::ContentType::Password);
    // One star for each of the four characters of "-123". Changing the content type refreshes the
    // label without a new SetText.
    EXPECT_EQ(label.text(), "****");
}

}  // namespace
