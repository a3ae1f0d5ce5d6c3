/*
 * Tests the simple home and survey screens that fill those places in the navigation. One test
 * sends real mouse events through the input system to the race button, one follows the survey as
 * it passes on to home, and one checks that registering the home scene does not replace an earlier
 * registration. Scenes have to be registered before the navigation is asked to open them.
 */
#include "game/Scenes/EntryScene/StandInHome.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerInputModule.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scenes/EntryScene/StandInSurvey.h"
#include "game/Scenes/PlaceholderScenes.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Common/UISounds.h"
#include "support/TestWorld.h"

namespace {

// The stand-in home in a navigation, pressed with the mouse as a player does: the pointer
// input of the boot's first scene turns the press into the button's click.
TEST(StandInHome, ItsRaceButtonOpensTheModeSelectionUnderTheMouse) {
    testing_support::TestWorld world;
    engine::Screen::ResetToDefaults();
    auto& input = world.engine().AddSystem(std::make_unique<engine::InputSystem>());
    input.AddMouse();
    std::vector<std::string> sounds;
    // Play is a global hook and this handler keeps a reference to the local list, so it is cleared
    // at the end of the test, before the list is destroyed.
    UISounds::Play = [&](const std::string& key) { sounds.push_back(key); };
    StandInHome::RegisterScene();
    RegisterPlaceholderScenes();
    engine::GameObject& pointer = engine::GameObject::Create("EventSystem");
    pointer.AddComponent<engine::EventSystem>();
    pointer.AddComponent<engine::PointerInputModule>();
    // Kept across scene loads, as the boot keeps it.
    engine::DontDestroyOnLoad(pointer);
    engine::GameObject& object = engine::GameObject::Create("EntryScene");
    // Kept inactive until the home scene's name is set, so the manager does not start without it.
    object.SetActive(false);
    auto& navigation = object.AddComponent<ZebSceneManager>();
    navigation.m_HomeSceneName = ScenePath::HomeScene;
    object.SetActive(true);
    navigation.Screen(ScenePath::HomeScene);
    world.Step(40);
    ASSERT_TRUE(navigation.IsCurrentScreen(ScenePath::HomeScene));
    ASSERT_NE(dynamic_cast<StandInHome*>(navigation.GetController(ScenePath::HomeScene)), nullptr);

    // The button's middle, in window pixels from the bottom left.
    const engine::Vector2 race{640.0f, 270.0f};
    // Move, press and release are each followed by a step, so the pointer module sees the cursor
    // over the button before it goes down, and down before it comes up.
    input.QueueEvent(engine::MouseMoveEvent{race});
    world.Step();
    input.QueueEvent(engine::MouseButtonEvent{engine::MouseButton::Left, true, race});
    world.Step();
    input.QueueEvent(engine::MouseButtonEvent{engine::MouseButton::Left, false, race});
    world.Step(40);
    EXPECT_TRUE(navigation.IsCurrentScreen(ScenePath::ModeSelectionScene));
    // Two entries: home stays on the stack beneath the mode selection.
    EXPECT_EQ(navigation.CurrentStack().size(), 2u);
    EXPECT_EQ(sounds, (std::vector<std::string>{"switch_scene"}));
    UISounds::Play = nullptr;
}

TEST(StandInSurvey, MovesStraightOnToHomeWithTheGameRunning) {
    testing_support::TestWorld world;
    StandInHome::RegisterScene();
    StandInSurvey::RegisterScene();
    RegisterPlaceholderScenes();
    engine::GameObject& object = engine::GameObject::Create("EntryScene");
    object.SetActive(false);
    auto& navigation = object.AddComponent<ZebSceneManager>();
    navigation.m_HomeSceneName = ScenePath::HomeScene;
    object.SetActive(true);
    // The survey starts with time stopped, so the final scale of 1 shows that passing through it
    // sets the game running again.
    engine::Time::SetTimeScale(0.0f);
    navigation.Screen(ScenePath::SurveyScene);
    world.Step(60);
    EXPECT_TRUE(navigation.IsCurrentScreen(ScenePath::HomeScene));
    // A single entry means the survey was replaced by home and does not remain underneath it.
    EXPECT_EQ(navigation.CurrentStack().size(), 1u);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(StandInHome, ARealHomeScreenKeepsItsPlace) {
    testing_support::TestWorld world;
    bool built = false;
    engine::SceneManager::RegisterScene(ScenePath::HomeScene,
                                        [&](engine::Scene&) { built = true; });
    // Registered second on purpose: the builder already held for this scene name must win, which
    // the flag shows once the scene is loaded.
    StandInHome::RegisterScene();
    engine::SceneManager::LoadScene(ScenePath::HomeScene, engine::LoadSceneMode::Additive);
    EXPECT_TRUE(built);
}

}  // namespace
