/*
 * Boots the game through its first scene and checks the engine settings it leaves behind, then the
 * order in which the overlay and the loading screen appear. A repeated InitGame() must leave the
 * same loading screen object in place.
 */
#include "game/Scenes/EntryScene/EntryScene.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Screen.h"
#include "game/Scenes/LoadDataScene/BootWorld.h"

namespace {

TEST(EntryScene, TheFirstSceneLoadFixesTheSettingsAndOpensTheOverlayThenTheLoadingScreen) {
    boot_test::BootWorld w;
    // VSync and quality are first moved off the values the boot should set, so the later checks
    // for 0 prove a change. Quality level 1 exists only when there are at least two levels, hence
    // the condition.
    engine::QualitySettings::SetVSyncCount(1);
    if (engine::QualitySettings::levelCount() > 1) {
        engine::QualitySettings::SetQualityLevel(1);
    }
    EntryScene& entry = w.Boot();
    EXPECT_TRUE(entry.isInitGame);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    EXPECT_EQ(engine::Application::targetFrameRate(), EntryScene::kTargetFrameRate);
    EXPECT_EQ(engine::QualitySettings::vSyncCount(), 0);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    EXPECT_FALSE(engine::Log::IsEnabled());
    ASSERT_TRUE(w.StepUntilLoading());
    EXPECT_NE(TopScene::Instance(), nullptr);
    EXPECT_EQ(entry.Menu(), entry.GetRoot("TopScene"));
    EXPECT_TRUE(entry.IsCurrentScreen(ScenePath::LoadDataScene));
    EXPECT_EQ(entry.CurrentStack().size(), 1u);
    // A second request of the first screens does nothing.
    const LoadDataScene* loading = w.Loading();
    entry.InitGame();
    w.Seconds(1.0);
    EXPECT_EQ(w.Loading(), loading);
    EXPECT_TRUE(entry.IsCurrentScreen(ScenePath::LoadDataScene));
    EXPECT_EQ(entry.Menu(), entry.GetRoot("TopScene"));
}

}  // namespace
