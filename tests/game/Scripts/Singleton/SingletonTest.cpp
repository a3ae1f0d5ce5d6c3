/*
 * Compares three rules for which instance of a component counts as the one. The plain singleton
 * goes to the newest to wake and leaves the older alive, the persistent one stays with the first,
 * and the regulated one goes to the newest and destroys the older. The tests wake instances in a
 * known order, then check Instance(), pending destruction and the number of root objects with a
 * given name.
 */
#include "game/Scripts/Singleton/Singleton.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/Scripts/Singleton/PersistentSingleton.h"
#include "game/Scripts/Singleton/RegulatorSingleton.h"
#include "support/TestWorld.h"

namespace {

// Each type passes itself to its template, so each has an instance of its own and the three do not
// mix.
struct CamController : GameSDK::Singleton::Singleton<CamController> {};
struct SaveManager : GameSDK::Singleton::PersistentSingleton<SaveManager> {};
struct Regulated : GameSDK::Singleton::RegulatorSingleton<Regulated> {};

// A persistent object has left the scenes that are reached by index, so the persistent scene is
// searched as well.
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

TEST(SingletonTest, TheNewestInstanceToWakeIsTheOne) {
    testing_support::TestWorld world;
    EXPECT_FALSE(CamController::HasInstance());
    // Asked before the first call of Instance(), which would create an object; TryGetInstance
    // returns null instead.
    EXPECT_EQ(CamController::TryGetInstance(), nullptr);
    auto& first = engine::GameObject::Create("First").AddComponent<CamController>();
    EXPECT_EQ(&CamController::Instance(), &first);
    auto& second = engine::GameObject::Create("Second").AddComponent<CamController>();
    EXPECT_EQ(&CamController::Instance(), &second);
    EXPECT_FALSE(first.IsDestroyPending());
}

TEST(SingletonTest, InstanceCreatesExactlyOneNamedObjectWhenNoneExists) {
    testing_support::TestWorld world;
    CamController& made = CamController::Instance();
    EXPECT_EQ(made.gameObject().name(), "CamController Auto-Generated");
    EXPECT_EQ(&CamController::Instance(), &made);
    EXPECT_EQ(CountNamed("CamController Auto-Generated"), 1);

    SaveManager& save = SaveManager::Instance();
    EXPECT_EQ(save.gameObject().name(), "SaveManager Auto-Generated");
    EXPECT_EQ(CountNamed("SaveManager Auto-Generated"), 1);
}

TEST(SingletonTest, InstanceFindsALoadedObjectBeforeCreating) {
    testing_support::TestWorld world;
    auto& object = engine::GameObject::Create("Placed");
    object.SetActive(false);
    auto& placed = object.AddComponent<CamController>();  // not awake while inactive
    EXPECT_FALSE(CamController::HasInstance());
    // Activation wakes the component, which registers itself, so Instance() returns it and has no
    // need to create one.
    object.SetActive(true);
    EXPECT_EQ(&CamController::Instance(), &placed);
}

TEST(PersistentSingletonTest, TheFirstStaysAndLaterOnesRemoveThemselves) {
    testing_support::TestWorld world;
    engine::SceneManager::RegisterScene("WithManager", [](engine::Scene&) {
        engine::GameObject::Create("Manager").AddComponent<SaveManager>();
    });
    engine::SceneManager::LoadScene("WithManager");
    SaveManager* first = &SaveManager::Instance();
    EXPECT_EQ(first->gameObject().scene(), &engine::SceneManager::persistentScene());

    // The first manager now lives in the persistent scene, so this load brings a second one in
    // beside it.
    engine::SceneManager::LoadScene("WithManager");
    world.Step();
    EXPECT_EQ(&SaveManager::Instance(), first);
    EXPECT_EQ(CountNamed("Manager"), 1);
}

TEST(PersistentSingletonTest, UnparentsOnWakeUnlessTold) {
    testing_support::TestWorld world;
    auto& parent = engine::GameObject::Create("Parent");
    auto& child = engine::GameObject::Create("Child");
    // Waking has to wait for SetParent, or there would be no parent to leave.
    child.SetActive(false);
    child.transform().SetParent(&parent.transform());
    auto& manager = child.AddComponent<SaveManager>();
    child.SetActive(true);
    EXPECT_EQ(manager.transform().parent(), nullptr);
    EXPECT_EQ(&SaveManager::Instance(), &manager);

    manager.Reset();
    EXPECT_FALSE(SaveManager::HasInstance());
}

TEST(RegulatorSingletonTest, TheNewestDestroysOlderOnes) {
    testing_support::TestWorld world;
    auto& older = engine::GameObject::Create("Older").AddComponent<Regulated>();
    // Time has to pass between the two, since the InitializationTime values decide which one is
    // older.
    world.Step(1, 0.5);
    auto& newer = engine::GameObject::Create("Newer").AddComponent<Regulated>();
    EXPECT_GT(newer.InitializationTime(), older.InitializationTime());
    EXPECT_TRUE(older.gameObject().IsDestroyPending());
    EXPECT_EQ(&Regulated::Instance(), &older);  // until the end of the frame
    // Ending the frame completes the destroy, and only then does Instance() give the newer one.
    world.Step();
    EXPECT_EQ(&Regulated::Instance(), &newer);
    EXPECT_EQ(newer.gameObject().scene(), &engine::SceneManager::persistentScene());
}

}  // namespace
