/*
 * Opens the survey screen with the clock frozen and checks that it moves on by itself to the home
 * scene, leaving home alone on the stack and the time scale back at 1.0.
 */
#include "game/Scenes/EntryScene/StandInSurvey.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scenes/PlaceholderScenes.h"
#include "game/Scripts/Common/ScenePath.h"
#include "support/TestWorld.h"

namespace {

TEST(StandInSurvey, MovesStraightOnToHomeWithTheGameRunning) {
    testing_support::TestWorld world;
    StandInSurvey::RegisterScene();
    RegisterPlaceholderScenes();
    engine::GameObject& object = engine::GameObject::Create("EntryScene");
    // Kept inactive until the home scene name is set, so the manager does not wake without it.
    object.SetActive(false);
    auto& navigation = object.AddComponent<ZebSceneManager>();
    navigation.m_HomeSceneName = ScenePath::HomeScene;
    object.SetActive(true);
    engine::Time::SetTimeScale(0.0f);
    navigation.Screen(ScenePath::SurveyScene);
    world.Step(60);
    EXPECT_TRUE(navigation.IsCurrentScreen(ScenePath::HomeScene));
    EXPECT_EQ(navigation.CurrentStack().size(), 1u);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
