/*
 * Checks a singleton that outlives scene loads: made on demand, held by the first instance to
 * wake, and moved out of its parent on waking. Each test builds its own TestWorld, then compares
 * what Instance() returns with the objects it placed or counts root objects by name.
 */
#include "game/Scripts/Singleton/PersistentSingleton.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "support/TestWorld.h"

namespace {

struct SaveManager : GameSDK::Singleton::PersistentSingleton<SaveManager> {};

// Only root objects are counted. The persistent scene is not among those reached by index, so its
// roots are added separately.
int CountNamed(const std::string& name) {
    int count = 0;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        for (auto* root : engine::SceneManager::GetSceneAt(i).GetRootGameObjects()) {
            count += root->name() == name ? 1 : 0;
        }
    }
    for (auto* root : engine::SceneManager::persistentScene().GetRootGameObjects()) {
        count += root->name() == name ? 1 : 0;
    }
    return count;
}

TEST(PersistentSingletonTest, InstanceCreatesExactlyOneNamedObjectWhenNoneExists) {
    testing_support::TestWorld world;
    SaveManager& save = SaveManager::Instance();
    EXPECT_EQ(save.gameObject().name(), "SaveManager Auto-Generated");
    EXPECT_EQ(&SaveManager::Instance(), &save);
    EXPECT_EQ(CountNamed("SaveManager Auto-Generated"), 1);
}

TEST(PersistentSingletonTest, TheFirstStaysAndLaterOnesRemoveThemselves) {
    testing_support::TestWorld world;
    engine::SceneManager::RegisterScene("WithManager", [](engine::Scene&) {
        engine::GameObject::Create("Manager").AddComponent<SaveManager>();
    });
    engine::SceneManager::LoadScene("WithManager");
    SaveManager* first = &SaveManager::Instance();
    EXPECT_EQ(first->gameObject().scene(), &engine::SceneManager::persistentScene());

    engine::SceneManager::LoadScene("WithManager");
    // The second manager removes itself by a destroy that takes effect at the end of the frame, so
    // a step comes before the count.
    world.Step();
    EXPECT_EQ(&SaveManager::Instance(), first);
    EXPECT_EQ(CountNamed("Manager"), 1);
}

TEST(PersistentSingletonTest, UnparentsOnWakeUnlessTold) {
    testing_support::TestWorld world;
    auto& parent = engine::GameObject::Create("Parent");
    auto& child = engine::GameObject::Create("Child");
    // Kept inactive until the parent and the component are in place, so that the manager has a
    // parent to leave when it wakes.
    child.SetActive(false);
    child.transform().SetParent(&parent.transform());
    auto& manager = child.AddComponent<SaveManager>();
    child.SetActive(true);
    EXPECT_EQ(manager.transform().parent(), nullptr);
    EXPECT_EQ(&SaveManager::Instance(), &manager);

    manager.Reset();
    EXPECT_FALSE(SaveManager::HasInstance());
}

}  // namespace
