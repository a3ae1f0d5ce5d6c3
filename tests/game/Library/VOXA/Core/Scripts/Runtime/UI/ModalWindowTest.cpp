// Modal windows: the decline button hidden without its action or text (the confirm button then
// selected), a button closing the window before its action, the previous input mode restored,
// a missing template index only warned about, and a second window replacing the first instead
// of leaving it on screen unknown to the manager.
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ModalWindowManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ModalWindow.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ModalWindowDisplayer.h"
#include "support/KitWorld.h"

namespace {

using VOXA::ModalWindow;
using VOXA::ModalWindowManager;
using VOXA::ModalWindowProperties;

// Builds one world per test with an event system, an input manager in Gameplay mode, a modal
// window manager and a single window template at index 0. Tests open windows through Show, press
// buttons by invoking their onClick, and read the result back from the manager, the selected
// object and the active input mode. The displayer test goes one layer up and lets a component make
// the Show call by itself. The raw pointers point at components of the world's objects and own
// nothing.
class ModalWindowTest : public ::testing::Test {
protected:
    ModalWindowTest() {
        kit.UseCodeHub();
        events = &engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        input = &engine::GameObject::Create("Input").AddComponent<VOXA::InputManager>();
        input->SetInputMode(VOXA::InputMode::Gameplay);
        VOXA::VOXACore::Instance()->UISettings().modalWindowPrefabs = {
            VOXA::PrefabReference(Template())};
        modals = &engine::GameObject::Create("Modals").AddComponent<ModalWindowManager>();
    }

    static engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& child = engine::GameObject::Create(name);
        child.transform().SetParent(&parent.transform());
        return child;
    }

    static engine::GameObject& Template() {
        engine::GameObject& root = engine::GameObject::Create("Window");
        // Kept inactive, so the template is not taken for an open window: the replacement test
        // counts the active ModalWindow objects and expects exactly one.
        root.SetActive(false);
        auto& window = root.AddComponent<ModalWindow>();
        window.headerText = Child(root, "Header").AddComponent<engine::Text>();
        window.contentText = Child(root, "Content").AddComponent<engine::Text>();
        engine::GameObject& confirm = Child(root, "Confirm");
        window.confirmButton = confirm.AddComponent<engine::Button>();
        Child(confirm, "Label").AddComponent<engine::Text>();
        engine::GameObject& decline = Child(root, "Decline");
        window.declineButton = decline.AddComponent<engine::Button>();
        Child(decline, "Label").AddComponent<engine::Text>();
        return root;
    }

    testing_support::KitWorld kit;
    engine::EventSystem* events = nullptr;
    VOXA::InputManager* input = nullptr;
    ModalWindowManager* modals = nullptr;
};

// Show edits the properties it is handed, so they are a named variable, built afresh for each
// case; a change made for one case can't leak into the next.
TEST_F(ModalWindowTest, WithoutADeclineActionOrTextOnlyTheConfirmButtonShowsAndIsSelected) {
    struct Case {
        bool action;
        std::string text;
        bool declineShown;
    };
    // Both conditions must hold for the decline button to show. An action that is missing hides it
    // despite the text "No", and a text of two spaces counts as blank even with an action set.
    for (const Case& c :
         {Case{false, "No", false}, Case{true, "  ", false}, Case{true, "No", true}}) {
        // A startSelection of 1 asks for the decline button, which is the harder request: it can't
        // be met when that button is hidden.
        ModalWindowProperties properties{.header = "Leave?",
                                         .message = "The race is lost.",
                                         .confirmButtonText = "Yes",
                                         .declineButtonText = c.text,
                                         .startSelection = 1};
        if (c.action) {
            properties.declineAction = [] {};
        }
        modals->Show(properties, 0);
        ModalWindow* window = modals->Current();
        // An assert rather than an expect, since the lines below dereference the window.
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->headerText->text(), "Leave?");
        EXPECT_EQ(window->declineButton->gameObject().activeSelf(), c.declineShown) << c.text;
        // The index is corrected in the caller's own object: 1 stays 1 with the decline button
        // shown and becomes 0, the confirm button, without it.
        EXPECT_EQ(properties.startSelection, c.declineShown ? 1 : 0);
        EXPECT_EQ(events->currentSelectedGameObject(), c.declineShown
                                                           ? &window->declineButton->gameObject()
                                                           : &window->confirmButton->gameObject());
        EXPECT_EQ(input->ActiveInputMode, VOXA::InputMode::UI);
        modals->Close();
        // Gives the closed window a frame before the next case opens another. The input mode
        // doesn't need it: the replacement test reads the mode straight after Close.
        kit.world.Step();
        EXPECT_EQ(input->ActiveInputMode, VOXA::InputMode::Gameplay);
    }
}

TEST_F(ModalWindowTest, AButtonClosesTheWindowBeforeItsActionRuns) {
    // Starts as true, so the test fails both when the action runs with the window still open and
    // when it never runs at all.
    bool openWhenConfirmed = true;
    ModalWindowProperties properties{.confirmButtonText = "OK"};
    properties.confirmAction = [&] { openWhenConfirmed = modals->IsOpen(); };
    modals->Show(properties, 0);
    modals->Current()->confirmButton->onClick.Invoke();
    EXPECT_FALSE(openWhenConfirmed);
    EXPECT_FALSE(modals->IsOpen());
    EXPECT_EQ(input->ActiveInputMode, VOXA::InputMode::Gameplay);
}

TEST_F(ModalWindowTest, AnIndexPastTheTemplatesOnlyWarns) {
    ModalWindowProperties properties{.message = "?"};
    // The fixture registers one template, so 0 is the last valid index and 1 is the first one past
    // the end.
    modals->Show(properties, 1);
    EXPECT_FALSE(modals->IsOpen());
    EXPECT_TRUE(kit.world.Logged(
        "The modal window could not be opened! Please add a modal window prefab for index 1!"));
}

TEST_F(ModalWindowTest, ASecondWindowReplacesTheFirstInsteadOfOrphaningIt) {
    ModalWindowProperties first{.header = "First"};
    ModalWindowProperties second{.header = "Second"};
    modals->Show(first, 0);
    // A Ref turns empty once its object is destroyed, where a raw pointer would dangle and
    // couldn't be tested after the step.
    const engine::Ref<ModalWindow> firstWindow(*modals->Current());
    modals->Show(second, 0);
    kit.world.Step();
    EXPECT_FALSE(firstWindow) << "the first window is gone";
    EXPECT_EQ(modals->Current()->headerText->text(), "Second");
    // The false argument leaves inactive objects out, and with them the template, so the one
    // window counted is the second.
    EXPECT_EQ(engine::FindObjectsOfType<ModalWindow>(false).size(), 1u);
    // Closing the second gives back the mode from before both.
    modals->Close();
    // The first window had already switched the mode to UI when the second opened. Had the second
    // Show remembered that as the mode to return to, closing would end in UI instead of Gameplay.
    EXPECT_EQ(input->ActiveInputMode, VOXA::InputMode::Gameplay);
}

// Each pass presses one of the two buttons on a new displayer and checks that just the matching
// event fires, once.
TEST_F(ModalWindowTest, ADisplayerShowsItsWindowAFrameLaterAndLeavesItsInputModeAfterEither) {
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "confirm" : "decline");
        auto& displayer =
            engine::GameObject::Create("Displayer").AddComponent<VOXA::ModalWindowDisplayer>();
        // No decline action is set here, yet the button is expected to be visible below. As a
        // window hides a decline button that has no action, the displayer has to supply one
        // itself.
        displayer.properties = {.header = "Restart?", .declineButtonText = "No"};
        // The fixture starts in Gameplay, so ending the first pass in Replay shows that this field
        // wins over the usual return to the previous mode.
        displayer.inputModeOnClose = VOXA::InputMode::Replay;
        int confirmed = 0;
        int declined = 0;
        displayer.confirmAction.AddListener([&] { ++confirmed; });
        displayer.declineAction.AddListener([&] { ++declined; });
        // The window takes two frames to appear: after this first step it must still be closed,
        // and after the second it must be open.
        kit.world.Step();
        EXPECT_FALSE(modals->IsOpen()) << "a frame after it starts";
        kit.world.Step();
        ASSERT_TRUE(modals->IsOpen());
        ModalWindow& window = *modals->Current();
        EXPECT_TRUE(window.declineButton->gameObject().activeSelf());
        (confirm ? window.confirmButton : window.declineButton)->onClick.Invoke();
        EXPECT_EQ(confirmed, confirm ? 1 : 0);
        EXPECT_EQ(declined, confirm ? 0 : 1);
        EXPECT_EQ(input->ActiveInputMode, VOXA::InputMode::Replay);
        // Removes this pass's displayer, so the next pass has a single one at work.
        engine::Destroy(displayer.gameObject());
        kit.world.Step();
    }
}

}  // namespace
