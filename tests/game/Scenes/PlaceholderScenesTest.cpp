/*
 * Checks that the game's scene names can be loaded once the placeholders are registered, and that
 * a scene registered earlier is not replaced by one. The first test drives a real ZebSceneManager
 * from its first scene to home, through a deep stack of screens and each popup, then home again.
 * The second goes straight to the engine's scene manager.
 */
#include "game/Scenes/PlaceholderScenes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scripts/Common/ScenePath.h"
#include "support/TestWorld.h"

namespace {

TEST(PlaceholderScenesTest, EveryScreenNameCanBeOpenedEndToEnd) {
    testing_support::TestWorld world;
    RegisterPlaceholderScenes();
    auto& object = engine::GameObject::Create("EntryScene");
    // Kept inactive while the component is added and its scene names are set, so the manager does
    // not start before it knows its home and first scenes.
    object.SetActive(false);
    auto& m = object.AddComponent<ZebSceneManager>();
    m.m_HomeSceneName = ScenePath::HomeScene;
    m.m_FirstSceneName = ScenePath::LoadDataScene;
    object.SetActive(true);
    m.LoadMenu(std::string(kTopSceneName));
    world.Step(10);
    EXPECT_EQ(m.CurrentStack(), (std::vector<std::string>{ScenePath::LoadDataScene}));

    m.Screen(ScenePath::HomeScene);
    world.Step(10);
    const std::vector<std::string> added = {
        ScenePath::ModeSelectionScene, ScenePath::TrackSelectionScene, ScenePath::GarageScene,
        ScenePath::CustomizeScene,     ScenePath::RacerScene,          ScenePath::UpgradeScene,
        ScenePath::GameScene,          ScenePath::ShopScene,           ScenePath::DailyRewardScene};
    for (const auto& name : added) {
        m.AddScreen(name);
    }
    world.Step(60);
    // The nine AddScreen calls are made with no step between them and none may be lost: 9 added +
    // 1 for home = 10.
    EXPECT_EQ(m.CurrentStack().size(), added.size() + 1);
    for (const std::string_view name : ScenePath::All) {
        const std::string popup(name);
        // Popups are told from screens by their name alone, so a new popup whose name lacks this
        // word would be skipped here.
        if (popup.find("Popup") == std::string::npos) {
            continue;
        }
        m.PopUp(popup);
        world.Step(5);
        EXPECT_TRUE(m.IsCurrentPopup(popup)) << popup;
        ASSERT_NE(m.GetController(popup), nullptr) << popup;
        EXPECT_EQ(m.GetRoot(popup)->name(), popup);
        m.Close();
        world.Step(5);
    }
    m.GoHome();
    world.Step(10);
    EXPECT_EQ(m.CurrentStack(), (std::vector<std::string>{ScenePath::HomeScene}));
    EXPECT_TRUE(m.IsSceneActive(std::string(kTopSceneName)));
    EXPECT_FALSE(m.IsBusy());
    EXPECT_FALSE(world.Logged("did not report"));
}

TEST(PlaceholderScenesTest, ARegisteredScreenKeepsItsOwnScene) {
    testing_support::TestWorld world;
    bool builtOwn = false;
    engine::SceneManager::RegisterScene(ScenePath::ShopScene,
                                        [&](engine::Scene&) { builtOwn = true; });
    // The order is the point: the shop's own builder is already registered, so this call has to
    // leave that name alone for the flag to be set by the load below.
    RegisterPlaceholderScenes();
    engine::SceneManager::LoadScene(ScenePath::ShopScene, engine::LoadSceneMode::Additive);
    EXPECT_TRUE(builtOwn);
    for (const std::string_view name : ScenePath::All) {
        EXPECT_TRUE(engine::SceneManager::HasScene(name)) << name;
    }
}

}  // namespace
