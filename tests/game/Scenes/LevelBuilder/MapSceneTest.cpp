// The level builder component: builds a circuit into a level under itself, loads a stored
// template, saves what it built.
#include "game/Scenes/LevelBuilder/MapScene.h"

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/Scenes/LevelBuilder/CircuitFile.h"
#include "game/Scenes/LevelBuilder/LevelData.h"
#include "game/Scenes/LevelBuilder/LevelLibrary.h"
#include "game/Scenes/LevelBuilder/LevelTemplateFile.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

class MapSceneTest : public ::testing::Test {
protected:
    MapSceneTest() : builder(engine::GameObject::Create("MapScene").AddComponent<MapScene>()) {}
    ~MapSceneTest() override { engine::Resources::Clear(); }

    std::shared_ptr<const Circuit> Harbour() {
        std::string error;
        auto circuit = LoadCircuitFile(
            std::string(BIKERACE_CONTENT_DIR) + "/circuits/harbour_loop.json", error);
        return std::make_shared<const Circuit>(circuit.value());
    }

    testing_support::TestWorld world;
    MapScene& builder;
};

TEST_F(MapSceneTest, WithoutAMapNothingIsBuilt) {
    builder.CreateLevel();
    EXPECT_TRUE(world.Logged("Map is empty,please add mapAsset and Try again!"));
    EXPECT_EQ(builder.transform().childCount(), 0);
    EXPECT_FALSE(builder.Save(test::TempFolder().path()));
}

TEST_F(MapSceneTest, BuildsTheCircuitUnderItselfReplacingWhatWasThere) {
    builder.mapAsset = Harbour();
    builder.level = 12;
    builder.CreateLevel();
    builder.CreateLevel();
    ASSERT_EQ(builder.transform().childCount(), 1);
    engine::GameObject* level = builder.currentLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->name(), "Level_12");
    auto* data = level->GetComponent<LevelData>();
    ASSERT_TRUE(data && data->track);
    EXPECT_NE(data->track->GetAIRoute(0), nullptr);
    EXPECT_GT(data->track->GetAIRoute(0)->Distance(), 1500.0f);
    EXPECT_EQ(data->track->GetRaceGrid(VOXA::RaceStartMode::StandingStart)->GetPositions().size(),
              20u);

    test::TempFolder folder;
    ASSERT_TRUE(builder.Save(folder.path()));
    std::string error;
    const auto saved = LoadLevelTemplateFile(folder / "Level_12.json", error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->level, 12);
}

TEST_F(MapSceneTest, LoadsAStoredTemplateOrSaysItCannot) {
    builder.level = 2;
    builder.Load();
    EXPECT_TRUE(world.Logged("Prefab failed to load"));
    EXPECT_EQ(builder.currentLevel(), nullptr);

    LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
    builder.Load();
    EXPECT_TRUE(world.Logged("Prefab was load successfully"));
    ASSERT_NE(builder.currentLevel(), nullptr);
    EXPECT_EQ(builder.currentLevel()->name(), "Level_2");
    EXPECT_EQ(builder.transform().childCount(), 1);
}

}  // namespace
