/*
 * Builds a tab bar in a UI world and checks which view each tab shows, which toggle is on, and
 * which events and sounds come out. Selection is driven both by clicks at screen points and by
 * direct SelectTab calls, and both must leave the index, toggles and views in agreement. A tab's
 * view is looked for by name in the container, then among the registered templates, and is kept
 * under the tab's own name once loaded. The last two tests leave the bar aside and cover the
 * toggle group reset and the custom toggle alone.
 */
#include "game/Scripts/Common/UITabController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/Scripts/Common/CustomToggle.h"
#include "game/Scripts/Common/ToggleGroupReset.h"
#include "game/Scripts/Common/UISounds.h"
#include "support/UiWorld.h"

namespace {

using GameSDK::UI::CustomToggle;
using GameSDK::UI::IUITabContentDelegate;
using GameSDK::UI::UITabBtn;
using GameSDK::UI::UITabController;

// The two views are empty and differ only in type, so a dynamic_cast on the delegate tells which
// one the bar reported.
struct SkinsView : engine::Behaviour, IUITabContentDelegate {};
struct HelmetsView : engine::Behaviour, IUITabContentDelegate {};

// A bar of three tabs ("Skins" from the container, "Helmets" from a template, "Suits" from
// nowhere) over a container, on a 1280 x 720 canvas with an event system.
class UITabControllerTest : public testing_support::UiWorld {
protected:
    void SetUp() override {
        engine::Resources::RegisterTemplate("TabContent/Helmets", [](engine::GameObject& view) {
            view.AddComponent<engine::RectTransform>();
            view.AddComponent<HelmetsView>();
        });
        // The sound hooks are static and this one captures the fixture, so TearDown clears both.
        UISounds::Play = [this](const std::string& key) { sounds.push_back(key); };
        UISounds::ButtonClickSound = [] { return std::string("button_click"); };
        events = &MakeEventSystem();
        canvas = &MakeCanvas();
    }
    void TearDown() override {
        UISounds::Play = nullptr;
        UISounds::ButtonClickSound = nullptr;
    }

    // Builds the whole bar inactive and activates it last, so the controller wakes with its tabs,
    // container and listener in place. Without the container the controller's containView stays
    // null.
    UITabController& MakeBar(int defaultTab, bool withContainer = true) {
        engine::RectTransform& barRect = MakeRect("Bar", *canvas, {});
        engine::GameObject& bar = barRect.gameObject();
        bar.SetActive(false);
        if (withContainer) {
            container = &MakeRect("Container", *canvas, {});
            engine::RectTransform& skins = MakeRect("Skins", *container, {});
            skins.gameObject().AddComponent<SkinsView>();
        }
        const char* views[] = {"Skins", "Helmets", "Suits"};
        for (int i = 0; i < 3; ++i) {
            testing_support::RectSpec spec;
            // Tab centres lie at x = -200, 0 and 200, 300 above the canvas centre; TabPoint must
            // be changed along with these numbers.
            spec.position = {-200.0f + 200.0f * static_cast<float>(i), 300.0f};
            spec.size = {100.0f, 50.0f};
            engine::RectTransform& rect = MakeRect("Tab" + std::to_string(i), barRect, spec);
            rect.gameObject().AddComponent<engine::Image>();
            rect.gameObject().AddComponent<CustomToggle>();
            rect.gameObject().AddComponent<UITabBtn>().viewName = views[i];
        }
        auto& controller = bar.AddComponent<UITabController>();
        controller.containView = container;
        controller.defaultTab = defaultTab;
        // Added before activation, so the event for the default tab is recorded too.
        controller.OnTabChanged.AddListener(
            [this](IUITabContentDelegate* content) { changes.push_back(content); });
        bar.SetActive(true);
        world.Step();
        return controller;
    }
    engine::Vector2 TabPoint(int i) const {
        // Screen point of a tab: the canvas centre (640, 360) plus the tab's offset. Tab 0 gives
        // 640 - 200 = 440 and 360 + 300 = 660.
        return {440.0f + 200.0f * static_cast<float>(i), 660.0f};
    }
    // Looks a view up by its present name and gives null when there is none. It needs the
    // container, so it cannot be used after MakeBar with withContainer false.
    engine::GameObject* View(const std::string& name) const {
        engine::Transform* found = container->transform().Find(name);
        return found ? &found->gameObject() : nullptr;
    }

    engine::EventSystem* events = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* container = nullptr;
    std::vector<IUITabContentDelegate*> changes;
    std::vector<std::string> sounds;
};

TEST_F(UITabControllerTest, TheDefaultTabShowsAndAnOutOfRangeDefaultBecomesTheFirst) {
    UITabController& bar = MakeBar(5);
    // Index 5 is past the three tabs; the correction is written back to the field itself, not just
    // used for the selection.
    EXPECT_EQ(bar.defaultTab, 0);
    EXPECT_EQ(bar.SelectedTabBtnIndex(), 0);
    ASSERT_NE(View("Tab0_content"), nullptr);  // taken from the container and renamed
    EXPECT_TRUE(View("Tab0_content")->activeSelf());
    // Exactly one event on start-up: switching the other toggles off must not report a change.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NE(dynamic_cast<SkinsView*>(changes[0]), nullptr);
    EXPECT_TRUE(bar.toggles[0]->toggle->isOn());
    EXPECT_FALSE(bar.toggles[1]->toggle->isOn());
}

TEST_F(UITabControllerTest, ClickingATabShowsItsViewOnceMadeAndPlaysTheClick) {
    UITabController& bar = MakeBar(0);
    events->Click(TabPoint(1));
    world.Step();
    EXPECT_EQ(bar.SelectedTabBtnIndex(), 1);
    engine::GameObject* helmets = View("Tab1_content");
    ASSERT_NE(helmets, nullptr);  // made from the template
    EXPECT_TRUE(helmets->activeSelf());
    EXPECT_FALSE(View("Tab0_content")->activeSelf());
    EXPECT_NE(dynamic_cast<HelmetsView*>(bar.SelectedTabContent()), nullptr);
    // One click moves two toggles, one off and one on, but the sound plays once.
    EXPECT_EQ(sounds, (std::vector<std::string>{"button_click"}));

    // The selected tab again: no sound, nothing new.
    const std::size_t seen = changes.size();
    events->Click(TabPoint(1));
    world.Step();
    EXPECT_EQ(sounds.size(), 1u);
    EXPECT_EQ(changes.size(), seen);
    // A second click on the chosen tab must not switch it off and leave the bar with no tab.
    EXPECT_TRUE(bar.toggles[1]->toggle->isOn());

    // Back and forth: the view is made once and only shown again.
    events->Click(TabPoint(0));
    events->Click(TabPoint(1));
    world.Step();
    int helmetViews = 0;
    for (int i = 0; i < container->transform().childCount(); ++i) {
        // Adds one for each direct child with the loaded view's name; a second copy made on return
        // to the tab would give 2.
        helmetViews += container->transform().GetChild(i).gameObject().name() == "Tab1_content";
    }
    EXPECT_EQ(helmetViews, 1);
}

TEST_F(UITabControllerTest, AViewThatCannotBeFoundShowsNothing) {
    UITabController& bar = MakeBar(0);
    const std::size_t seen = changes.size();
    bar.SelectTab(2);
    // The selection moves even though no view named Suits exists: the index becomes 2, the old
    // view is hidden and the content is null.
    EXPECT_EQ(bar.SelectedTabBtnIndex(), 2);
    EXPECT_EQ(bar.SelectedTabContent(), nullptr);
    EXPECT_EQ(changes.size(), seen);  // no event
    EXPECT_FALSE(View("Tab0_content")->activeSelf());

    bar.toggles[2]->viewName.clear();
    // Called directly, because a blank name is reported by the tab's own loading step; the message
    // ends with the tab object's name.
    bar.toggles[2]->LoadView(container->transform());
    EXPECT_TRUE(world.Logged("Ban chua dat viewName cho tabBtn: Tab2"));
}

TEST_F(UITabControllerTest, SelectTabOutOfRangeChangesNothing) {
    UITabController& bar = MakeBar(1);
    // The nearest indices outside the valid range 0 to 2, one on each side.
    for (int index : {-1, 3}) {
        bar.SelectTab(index);
        EXPECT_EQ(bar.SelectedTabBtnIndex(), 1) << index;
    }
    bar.SelectTab(0);
    EXPECT_EQ(bar.SelectedTabBtnIndex(), 0);
    // Selecting from code has to move the toggles as a click does.
    EXPECT_TRUE(bar.toggles[0]->toggle->isOn());
    EXPECT_FALSE(bar.toggles[1]->toggle->isOn());

    // Set up again: the loaded views stay and the default tab shows again.
    bar.ReloadData();
    // Tab 0 was selected just before, so index 1 shows that the reload goes back to defaultTab and
    // does not keep the last choice.
    EXPECT_EQ(bar.SelectedTabBtnIndex(), 1);
    EXPECT_TRUE(View("Tab1_content")->activeSelf());
}

TEST_F(UITabControllerTest, WithoutAContainerTheBarShowsNothing) {
    UITabController& bar = MakeBar(0, false);
    EXPECT_TRUE(world.Logged("Bat buoc phai co containView"));
    // Set-up stops before the tabs are collected, so there are no toggles, the index stays at -1
    // and no event is raised.
    EXPECT_TRUE(bar.toggles.empty());
    EXPECT_EQ(bar.SelectedTabBtnIndex(), -1);
    EXPECT_TRUE(changes.empty());
}

TEST_F(UITabControllerTest, ToggleGroupResetTellsTheFirstToggleOnEachEnable) {
    engine::RectTransform& groupRect = MakeRect("Group", *canvas, {});
    engine::GameObject& groupObject = groupRect.gameObject();
    groupObject.SetActive(false);
    auto& group = groupObject.AddComponent<engine::ToggleGroup>();
    std::vector<engine::Toggle*> members;
    for (int i = 0; i < 3; ++i) {
        auto& toggle = MakeRect("T" + std::to_string(i), groupRect, {})
                           .gameObject()
                           .AddComponent<engine::Toggle>();
        // Members join while the group is inactive, so the reset finds them all on the first
        // enable.
        toggle.SetGroup(&group);
        members.push_back(&toggle);
    }
    int heardOn = 0;
    // Counts only the calls that say on; being switched off by another member adds nothing.
    members[0]->onValueChanged.AddListener([&](bool on) { heardOn += on ? 1 : 0; });
    groupObject.AddComponent<ToggleGroupReset>();
    groupObject.SetActive(true);
    EXPECT_TRUE(members[0]->isOn());
    // The exact number of calls on the first enable is left open; later checks compare against
    // this count.
    const int afterFirst = heardOn;
    EXPECT_GE(afterFirst, 1);

    // The group allows one toggle on at a time, so this switches the first one off and the next
    // enable has a real change to make.
    members[2]->SetIsOn(true);
    groupObject.SetActive(false);
    groupObject.SetActive(true);
    EXPECT_TRUE(members[0]->isOn());
    EXPECT_FALSE(members[2]->isOn());
    groupObject.SetActive(false);
    groupObject.SetActive(true);  // already on: its listeners still hear it once more
    // The two further enables must add at least two calls: one where the toggle really changes and
    // one where it was already on.
    EXPECT_GT(heardOn, afterFirst + 1);
}

TEST_F(UITabControllerTest, CustomToggleShowsItsCheckmarkPartsOnlyWhenChosen) {
    engine::RectTransform& rect = MakeRect("Choice", *canvas, {});
    auto& toggle = rect.gameObject().AddComponent<CustomToggle>();
    engine::RectTransform& mark = MakeRect("Mark", rect, {});
    toggle.SetGraphic(&mark.gameObject().AddComponent<engine::Image>());
    auto& part = MakeRect("Part", mark, {}).gameObject().AddComponent<engine::Image>();
    auto& other = MakeRect("Other", *canvas, {}).gameObject().AddComponent<engine::Toggle>();
    // The argument is the toggle that was chosen. Passing another one hides the images under this
    // toggle's checkmark.
    toggle.VerifiedCheckmark(&other);
    EXPECT_FALSE(part.enabled());
    // The part shows while isOn is still false, so it follows the argument and not the toggle's
    // own state.
    toggle.VerifiedCheckmark(&toggle);
    EXPECT_TRUE(part.enabled());

    int clicks = 0;
    toggle.onClick.AddListener([&] {
        ++clicks;
        // A listener of onClick therefore sees the old state; code that needs the new one must use
        // onValueChanged.
        EXPECT_FALSE(toggle.isOn());  // raised before the toggle flips
    });
    events->Click(engine::Vector2{640.0f, 360.0f});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(toggle.toggle.get(), &toggle);
}

}  // namespace
