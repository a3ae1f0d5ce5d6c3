/*
 * Checks the controller's life-cycle hooks with and without a scene manager, its back key, and the
 * one-shot callbacks handed over when a popup opens. The recording controller logs each hook under
 * its scene name, and the tests compare that log in exact order, so the name has to be set before
 * the hooks of interest run. The last test covers the event system component, which keeps a single
 * live instance across additive scene loads.
 */
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ZebTestScenes.h"

namespace zeb_test {
namespace {

// Adds nothing to the shared fixture; it gives these tests their own suite name.
class ZebControllerTest : public NavigationFixture {};

TEST_F(ZebControllerTest, OnEnableFSRunsAtStartAndAtEveryLaterEnable) {
    auto& object = engine::GameObject::Create("Alone");
    auto& controller = object.AddComponent<RecordingController>();
    controller.scene = "Alone";
    EXPECT_EQ(controller.BgmType(), Bgm::NONE);
    EXPECT_TRUE(controller.IsCache());
    // The first step runs Start, and OnEnableFS follows it. Later enables call OnEnableFS straight
    // after OnEnable, because the controller has started by then.
    world.Step();
    object.SetActive(false);
    object.SetActive(true);
    // Awake and OnEnable ran inside AddComponent, before the scene name was set.
    EXPECT_EQ(Hooks("Alone"),
              (std::vector<std::string>{"Start", "OnStartWithoutSceneManager", "OnEnableFS",
                                        "OnDisable", "OnEnable", "OnEnableFS"}));
    EXPECT_TRUE(controller.IsStarted());
}

TEST_F(ZebControllerTest, WithAManagerTheStandAlonePathIsSkipped) {
    // The manager has to exist before the step that runs Start, since that is where the
    // stand-alone hook is chosen or skipped.
    MakeManager();
    auto& controller = engine::GameObject::Create("Managed").AddComponent<RecordingController>();
    controller.scene = "Managed";
    world.Step();
    EXPECT_EQ(Hooks("Managed"), (std::vector<std::string>{"Start", "OnEnableFS"}));
}

TEST_F(ZebControllerTest, KeyBackClosesTheTopScreen) {
    ZebSceneManager& m = MakeManager();
    m.Screen("HomeScene");
    m.AddScreen("UpgradeScene");
    Settle();
    m.GetController("UpgradeScene")->OnKeyBack();
    Settle();
    EXPECT_EQ(m.CurrentStack(), (std::vector<std::string>{"HomeScene"}));
}

TEST_F(ZebControllerTest, OneShotCallbacksRunOnceWithTheirController) {
    ZebSceneManager& m = MakeManager();
    m.Screen("HomeScene");
    Settle();
    // The callbacks capture these counters by reference, so both must outlive the close that
    // triggers the second callback.
    int activated = 0;
    int deactivated = 0;
    m.PopUp(
        "SettingsPopup", {}, [&](ZebController&) { ++activated; },
        [&](ZebController& controller) {
            ++deactivated;
            // The controller can still be looked up by scene name while the deactivation callback
            // runs.
            EXPECT_EQ(&controller, m.GetController("SettingsPopup"));
        });
    Settle();
    m.Close();
    Settle();
    // If the first callbacks were still stored, this second round would raise both counts to 2.
    m.PopUp("SettingsPopup");  // stores nothing: the earlier callbacks are gone
    Settle();
    m.Close();
    Settle();
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(deactivated, 1);
}

}  // namespace
}  // namespace zeb_test

#include "game/Plugins/ZebSystem/Scripts/ZebEventSystemAutoDestroy.h"

namespace zeb_test {
namespace {

TEST_F(ZebControllerTest, TheNewestEventSystemReplacesThePreviousOne) {
    engine::SceneManager::RegisterScene("WithEvents", [](engine::Scene&) {
        engine::GameObject::Create("EventSystem").AddComponent<ZebEventSystemAutoDestroy>();
    });
    engine::SceneManager::LoadScene("WithEvents", engine::LoadSceneMode::Additive);
    ZebEventSystemAutoDestroy* first = ZebEventSystemAutoDestroy::instance.get();
    ASSERT_NE(first, nullptr);
    // The object has been moved out of the scene that created it, so unloading that scene would
    // not take it along.
    EXPECT_EQ(first->gameObject().scene(), &engine::SceneManager::persistentScene());
    // Unlike a raw pointer, this reference turns false once the object is destroyed, so it can be
    // tested after the step below.
    const engine::Ref<engine::GameObject> firstObject(first->gameObject());

    engine::SceneManager::LoadScene("WithEvents", engine::LoadSceneMode::Additive);
    ZebEventSystemAutoDestroy* second = ZebEventSystemAutoDestroy::instance.get();
    // The first object is still alive at this point, so the two addresses cannot be equal by
    // reuse.
    EXPECT_NE(second, first);
    // Replacement has two stages: the old object is switched off at once and is gone after the
    // next step.
    EXPECT_FALSE(firstObject->activeSelf());
    world.Step();
    EXPECT_FALSE(firstObject);
    EXPECT_EQ(engine::EventSystem::current(), second);
}

}  // namespace
}  // namespace zeb_test
