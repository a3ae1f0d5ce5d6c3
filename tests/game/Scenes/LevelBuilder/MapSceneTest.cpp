// The level builder component: builds a circuit into a level under itself, loads a stored
// template, saves what it built.
#include "game/Scenes/LevelBuilder/MapScene.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/Scenes/LevelBuilder/CheckpointRepair.h"
#include "game/Scenes/LevelBuilder/CircuitFile.h"
#include "game/Scenes/LevelBuilder/LevelData.h"
#include "game/Scenes/LevelBuilder/LevelLibrary.h"
#include "game/Scenes/LevelBuilder/LevelTemplateFile.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// Each test gets its own world and one MapScene in it. The destructor clears the resource
// registry, so a level folder registered by one test is not found by the next; the load test below
// counts on finding none at first.
class MapSceneTest : public ::testing::Test {
protected:
    // The reference is bound when the component is made, and members are built in the order they
    // are declared: world has to stay declared before builder, so that it stands before the game
    // object is created.
    MapSceneTest() : builder(engine::GameObject::Create("MapScene").AddComponent<MapScene>()) {}
    ~MapSceneTest() override { engine::Resources::Clear(); }

    static std::shared_ptr<const Circuit> CircuitNamed(const std::string& name) {
        std::string error;
        auto circuit =
            LoadCircuitFile(std::string(BIKERACE_CONTENT_DIR) + "/circuits/" + name, error);
        return std::make_shared<const Circuit>(circuit.value());
    }
    static std::shared_ptr<const Circuit> Harbour() { return CircuitNamed("harbour_loop.json"); }

    testing_support::TestWorld world;
    MapScene& builder;
};

TEST_F(MapSceneTest, WithoutAMapNothingIsBuilt) {
    // With no map the build logs its message and leaves no child behind, and the Save below has no
    // level to write, so it reports false.
    builder.CreateLevel();
    EXPECT_TRUE(world.Logged("Map is empty,please add mapAsset and Try again!"));
    EXPECT_EQ(builder.transform().childCount(), 0);
    EXPECT_FALSE(builder.Save(test::TempFolder().path()));
}

TEST_F(MapSceneTest, BuildsTheCircuitUnderItselfReplacingWhatWasThere) {
    builder.mapAsset = Harbour();
    builder.level = 12;
    builder.CreateLevel();
    // The second build runs over the first. One child afterwards, not two, shows that the old
    // level was removed before the new one was laid out.
    builder.CreateLevel();
    ASSERT_EQ(builder.transform().childCount(), 1);
    engine::GameObject* level = builder.currentLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->name(), "Level_12");
    auto* data = level->GetComponent<LevelData>();
    ASSERT_TRUE(data && data->track);
    EXPECT_NE(data->track->GetAIRoute(0), nullptr);
    // A loose lower bound, not the circuit's exact length: it fails if the route is a stub or
    // covers a small part of the lap.
    EXPECT_GT(data->track->GetAIRoute(0)->Distance(), 1500.0f);
    EXPECT_EQ(data->track->GetRaceGrid(VOXA::RaceStartMode::StandingStart)->GetPositions().size(),
              20u);

    test::TempFolder folder;
    // The level number names both the object and the file: level 12 gives Level_12 in the scene
    // and Level_12.json in the folder. The number is also stored inside the file, which is why it
    // is read back below.
    ASSERT_TRUE(builder.Save(folder.path()));
    std::string error;
    const auto saved = LoadLevelTemplateFile(folder / "Level_12.json", error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->level, 12);
}

TEST_F(MapSceneTest, LoadsAStoredTemplateOrSaysItCannot) {
    builder.level = 2;
    // No folder is registered yet, so the load fails with a message and no current level. The same
    // builder then succeeds with the same number once the folder is known, so a failed load does
    // not block a later one.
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

TEST_F(MapSceneTest, ALoadedLevelCanBeSavedAgain) {
    LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
    builder.level = 1;
    builder.Load();
    // Load puts the template in hand just as CreateLevel does, and that is what Save needs; no
    // mapAsset is set in this test.
    ASSERT_NE(builder.levelInHand(), nullptr);
    test::TempFolder folder;
    // Saving goes to a temporary folder, so the stored level stays as it was and can serve as the
    // yardstick for the copy.
    ASSERT_TRUE(builder.Save(folder.path()));
    std::string error;
    const auto original =
        LoadLevelTemplateFile(fs::path(BIKERACE_LEVELS_DIR) / "Level_1.json", error);
    const auto saved = LoadLevelTemplateFile(folder / "Level_1.json", error);
    ASSERT_TRUE(original && saved) << error;
    EXPECT_EQ(saved->name, original->name);
    EXPECT_EQ(saved->checkpoints.size(), original->checkpoints.size());
}

TEST_F(MapSceneTest, SwappingTheMapKeepsTheRoutesAndTakesTheNewRoads) {
    EXPECT_FALSE(builder.UpdateAsset());  // nothing in hand yet
    EXPECT_TRUE(world.Logged("No level in hand: load or build one before swapping its map"));

    builder.mapAsset = Harbour();
    builder.level = 3;
    builder.CreateLevel();
    // Taken as a copy, because UpdateAsset changes what is in hand: through a reference the
    // comparisons below could end up setting the new level against itself.
    const LevelTemplate before = *builder.levelInHand();
    builder.mapAsset = CircuitNamed("pinewood_ring.json");
    ASSERT_TRUE(builder.UpdateAsset());
    const LevelTemplate& after = *builder.levelInHand();
    EXPECT_EQ(after.level, 3);
    // Checkpoints, AI routes and level number stay from the first circuit, while the lap length
    // and road sections checked next must differ, since they come from the new one.
    EXPECT_EQ(after.checkpoints.size(), before.checkpoints.size());
    EXPECT_EQ(after.aiRoutes.front().nodes.front().position,
              before.aiRoutes.front().nodes.front().position);
    EXPECT_NE(after.lapLength, before.lapLength);
    ASSERT_FALSE(after.roads.empty());
    EXPECT_NE(after.roads.front().sections.size(), before.roads.front().sections.size());
    EXPECT_EQ(builder.transform().childCount(), 1);  // the swapped level laid out again
    // Another circuit's road: the kept routes no longer follow it, which is said.
    EXPECT_TRUE(world.Logged("nodes of the kept AI route lie off the new roads"));

    // The same map again: the routes still follow its road, and nothing is said.
    builder.mapAsset = Harbour();
    // The level in hand still has the other circuit's roads, so it is built afresh here. Only then
    // do routes and roads belong together before the swap.
    builder.CreateLevel();
    // The log still holds the warning from the first swap, so Logged would find it whatever
    // happens now. Searching from this count on looks at the new lines alone.
    const std::size_t warningsBefore = world.logLines().size();
    ASSERT_TRUE(builder.UpdateAsset());
    for (std::size_t i = warningsBefore; i < world.logLines().size(); ++i) {
        EXPECT_EQ(world.logLines()[i].find("lie off the new roads"), std::string::npos);
    }
}

TEST_F(MapSceneTest, CreateGoCopiesUnderTheParentAtTheClonesPose) {
    engine::GameObject& source = engine::GameObject::CreateTemplate("Marker");
    source.transform().SetLocalPosition({5.0f, 5.0f, 5.0f});
    source.transform().SetLocalScale({3.0f, 3.0f, 3.0f});
    engine::GameObject& clone = engine::GameObject::Create("Clone");
    clone.transform().SetPosition({10.0f, 1.0f, -4.0f});
    // Without a pose to copy, the new object gets local position zero and scale one. The
    // template's own 5 and 3 must not carry over, which is why they were set to something else.
    engine::GameObject& plain = MapScene::CreateGo("Plain", builder.transform(), source);
    EXPECT_EQ(plain.name(), "Plain");
    EXPECT_EQ(&plain.transform().parent()->gameObject(), &builder.gameObject());
    EXPECT_EQ(plain.transform().localPosition(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(plain.transform().localScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
    // Given the clone's transform, the copy stands at the clone's world position, although it
    // hangs under the builder and not beside the clone.
    engine::GameObject& placed =
        MapScene::CreateGo("Placed", builder.transform(), source, &clone.transform());
    EXPECT_EQ(placed.transform().position(), (engine::Vector3{10.0f, 1.0f, -4.0f}));
}

// One file for each outcome: Level_1 is left as saved, Level_2 has its checkpoints out of order
// and Level_3 does not parse. The report must therefore count one of each, and the broken file
// must not stop the others from being handled.
TEST_F(MapSceneTest, FixCheckPointMendsTheFolderAndLeavesSoundFilesAlone) {
    test::TempFolder folder;
    builder.mapAsset = Harbour();
    for (const int level : {1, 2}) {
        builder.level = level;
        builder.CreateLevel();
        ASSERT_TRUE(builder.Save(folder.path()));
    }
    std::string error;
    auto damaged = LoadLevelTemplateFile(folder / "Level_2.json", error).value();
    const auto built = damaged.checkpoints;
    // Only the order is damaged; each checkpoint keeps its name and position. The first becomes
    // the last, so the comparison with the built list, index by index, passes only if the repair
    // restores the order.
    std::reverse(damaged.checkpoints.begin(), damaged.checkpoints.end());
    ASSERT_TRUE(SaveLevelTemplateFile(damaged, folder.path(), error));
    engine::WriteFileAtomic(folder / "Level_3.json", "{ not a level");
    // Raw bytes, read before the run: a sound file that was merely written out again in another
    // layout would fail the comparison too.
    const auto soundBytes = engine::ReadFile(folder / "Level_1.json");

    const MapScene::FolderReport report = builder.FixCheckPoint(folder.path());
    EXPECT_EQ(report.mended, 1);
    EXPECT_EQ(report.sound, 1);
    EXPECT_EQ(report.failed, 1);
    const auto repaired = LoadLevelTemplateFile(folder / "Level_2.json", error).value();
    ASSERT_EQ(repaired.checkpoints.size(), built.size());
    for (std::size_t i = 0; i < built.size(); ++i) {
        EXPECT_EQ(repaired.checkpoints[i].name, built[i].name);
        EXPECT_EQ(repaired.checkpoints[i].position, built[i].position);
    }
    EXPECT_EQ(engine::ReadFile(folder / "Level_1.json"), soundBytes);
    // The loop above left a level under the builder, and none is there after the folder run.
    EXPECT_EQ(builder.transform().childCount(), 0);
}

TEST_F(MapSceneTest, UpdateBikeChecksEachSetUpAndStoresItInTheStandardForm) {
    test::TempFolder folder;
    const fs::path bikes = fs::path(BIKERACE_CONTENT_DIR) / "bikes";
    const std::string setup = engine::ReadFile(bikes / "torvel_250.json").value();
    // The same set-up squeezed onto one line: sound, but not in the standard form.
    const std::string squeezed = engine::DumpCompact(engine::TryParse(setup).value());
    engine::WriteFileAtomic(folder / "torvel_250.json", squeezed);
    engine::WriteFileAtomic(folder / "broken.json", R"({"Id": "broken", "Wheels": []})");
    // This file parses but is no set-up. The counts below, one mended and one failed, leave no
    // room for it, so the run has to pass over it.
    engine::WriteFileAtomic(folder / "templates.json", R"({"Bike/Bike_1": "torvel_250"})");

    const MapScene::FolderReport report = builder.UpdateBike(folder.path());
    EXPECT_EQ(report.mended, 1);
    EXPECT_EQ(report.failed, 1);
    const std::string stored = engine::ReadFile(folder / "torvel_250.json").value();
    EXPECT_NE(stored, squeezed);
    // The text has changed but the parsed values have not: storing in the standard form may alter
    // the layout, never the content.
    EXPECT_EQ(engine::TryParse(stored).value(), engine::TryParse(setup).value());
    EXPECT_EQ(engine::ReadFile(folder / "broken.json").value(),
              R"({"Id": "broken", "Wheels": []})");
    EXPECT_EQ(builder.UpdateBike(folder.path()).mended, 0);  // already in the standard form
}

}  // namespace
