// A list button: hovering selects it while it can be used, and a click raises onClick after the
// click sound.
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UISelectionHandler.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "support/KitWorld.h"

namespace {

TEST(UISelectionHandler, HoverSelectsAUsableButtonAndAClickRaisesOnClick) {
    testing_support::KitWorld kit;
    kit.UseCodeHub();
    auto& events = engine::GameObject::Create("Events").AddComponent<engine::EventSystem>();
    engine::GameObject& object = engine::GameObject::Create("Entry");
    auto& button = object.AddComponent<engine::Button>();
    auto& handler = object.AddComponent<VOXA::UISelectionHandler>();
    int clicks = 0;
    int selects = 0;
    handler.onClick.AddListener([&] { ++clicks; });
    handler.onSelect.AddListener([&] { ++selects; });
    // Lets a frame pass after the components are added and before they are used.
    kit.world.Step();

    engine::PointerEventData pointer(&events);
    // Hovering a button that cannot be used must leave the selection empty.
    button.SetInteractable(false);
    handler.OnPointerEnter(pointer);
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
    button.SetInteractable(true);
    handler.OnPointerEnter(pointer);
    EXPECT_EQ(events.currentSelectedGameObject(), &object);
    // The count covers both hovers, so the refused one raised no onSelect either.
    EXPECT_EQ(selects, 1);
    // The click is raised on the button's own event, not on the handler. It reaches the counter
    // only because the handler listens to its button and passes the click on through onClick.
    button.onClick.Invoke();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
