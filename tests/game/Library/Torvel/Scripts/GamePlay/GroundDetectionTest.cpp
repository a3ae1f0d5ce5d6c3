/*
 * Checks how a surface leads to a ground config: a single registry maps ground types to configs,
 * object and terrain components name the type under a point, and a wheel takes its stiffness from
 * the result. The registry is reached through static calls and the current instance, so each test
 * builds a fresh world before touching it. MakeRegistry fills the configs before activation
 * because they are read when the object is switched on. The last test runs the whole path from
 * collider to tyre stiffness.
 */
#include "game/Library/Torvel/Scripts/GamePlay/GroundDetection.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "game/Library/Torvel/Scripts/GamePlay/ObjectGroundEntity.h"
#include "game/Library/Torvel/Scripts/GamePlay/TerrainGroundEntity.h"
#include "game/Library/Torvel/Scripts/support/BikeRig.h"
#include "support/TestWorld.h"

namespace Mek {
namespace {

GroundConfig Config(GroundType type, float stiffness) {
    GroundConfig config;
    config.Caption = "c";
    config.GroundType = type;
    config.WheelStiffness = stiffness;
    return config;
}

// The object stays inactive until its configs are in place. The duplicate warning is expected
// straight after this call, so the configs must not be added later.
GroundDetection& MakeRegistry(std::vector<GroundConfig> configs) {
    engine::GameObject& object = engine::GameObject::Create("GroundDetection");
    object.SetActive(false);
    auto& registry = object.AddComponent<GroundDetection>();
    registry.Configs = std::move(configs);
    object.SetActive(true);
    return registry;
}

TEST(GroundDetectionTest, FirstConfigOfATypeWinsAndMissingTypesAnswerTheDefault) {
    testing_support::TestWorld world;
    MakeRegistry({Config(GroundType::Asphalt, 1.0f), Config(GroundType::Sand, 0.5f),
                  Config(GroundType::Sand, 0.9f)});
    EXPECT_TRUE(world.Logged("Has duplicate type configs"));
    // Sand is listed with 0.5 and then 0.9, and the earlier entry is kept. Dirt is not listed, so
    // it answers with the Asphalt default and its 1.0.
    EXPECT_EQ(GroundDetection::GetGroundConfig(GroundType::Sand).WheelStiffness, 0.5f);
    EXPECT_EQ(GroundDetection::GetGroundConfig(GroundType::Dirt).WheelStiffness, 1.0f);
    EXPECT_EQ(GroundDetection::GetDefaultGroundConfig().GroundType, GroundType::Asphalt);
}

TEST(GroundDetectionTest, ASecondRegistryRemovesItselfAndLeavesTheFirstInCharge) {
    testing_support::TestWorld world;
    GroundDetection& first = MakeRegistry({Config(GroundType::Asphalt, 1.0f)});
    GroundDetection& second = MakeRegistry({Config(GroundType::Asphalt, 0.1f)});
    // The stiffness differs (1.0 against 0.1), but the check is on identity: the later registry
    // must not take over the instance while it waits to be destroyed.
    EXPECT_EQ(GroundDetection::Instance(), &first);
    EXPECT_TRUE(second.IsDestroyPending());
}

TEST(GroundDetectionTest, WithoutARegistryLookupsLogAndTheDefaultComesFromTheTemplate) {
    testing_support::TestWorld world;
    engine::Resources::SetContentRoot(BIKERACE_CONTENT_DIR);
    // The order matters here. A plain lookup without a registry logs and answers zero stiffness,
    // and it must run before the default is asked for, because that call creates a registry.
    EXPECT_EQ(GroundDetection::GetGroundConfig(GroundType::Sand).WheelStiffness, 0.0f);
    EXPECT_TRUE(world.Logged("Scene without GroundDetection"));
    const GroundConfig& defaults = GroundDetection::GetDefaultGroundConfig();
    EXPECT_TRUE(world.Logged("GroundDetection has been created"));
    EXPECT_EQ(defaults.GroundType, GroundType::Asphalt);
    EXPECT_GT(defaults.WheelStiffness, 0.0f);
    // The same lookup that gave 0.0 above now gives 0.5, since the registry created from the
    // template stays in place.
    EXPECT_EQ(GroundDetection::GetGroundConfig(GroundType::Sand).WheelStiffness, 0.5f);
}

TEST(GroundDetectionTest, SurfaceComponentsAreLookedUpOnceAndCached) {
    testing_support::TestWorld world;
    MakeRegistry({Config(GroundType::Asphalt, 1.0f)});
    engine::GameObject& road = engine::GameObject::Create("Road");
    EXPECT_EQ(GroundDetection::GetGroundEntity(road), nullptr);
    road.AddComponent<ObjectGroundEntity>(GroundType::Sand);
    // The first query stored "no entity" for this object, so a component added later goes
    // unnoticed. Surface components therefore have to be present before the first lookup of their
    // object.
    EXPECT_EQ(GroundDetection::GetGroundEntity(road), nullptr) << "the empty answer is cached";
    engine::GameObject& sand = engine::GameObject::Create("Sand");
    auto& entity = sand.AddComponent<ObjectGroundEntity>(GroundType::Sand);
    EXPECT_EQ(GroundDetection::GetGroundEntity(sand), &entity);
}

TEST(GroundDetectionTest, TerrainAnswersTheDominantLayerOfTheCell) {
    testing_support::TestWorld world;
    MakeRegistry({Config(GroundType::Asphalt, 1.0f), Config(GroundType::Gravel, 0.6f),
                  Config(GroundType::Dirt, 0.7f)});
    engine::GameObject& object = engine::GameObject::Create("Terrain");
    object.SetActive(false);
    auto& terrain = object.AddComponent<TerrainGroundEntity>();
    // Layer 2 is listed twice; the first entry, Dirt, stays and the Sand entry is only logged.
    // Layer 0 has no entry and falls back to the default.
    terrain.GroundConfigs = {{"gravel", 1, GroundType::Gravel},
                             {"dirt", 2, GroundType::Dirt},
                             {"again", 2, GroundType::Sand}};
    // 2 x 2 cells over 10 x 10 m: layer 1 heaviest in cell (x 0, z 1), layer 2 in (x 1, z 0).
    terrain.CacheDominantTextures({{1, 0, 0, 1}, {0, 1, 0, 0}, {0, 0, 1, 0}}, 2, 10.0f, 10.0f);
    object.SetActive(true);
    EXPECT_TRUE(world.Logged(
        "[TerrainGroundDetection.GroundConfigs] The value [2] is already in the dictionary"));
    EXPECT_TRUE(world.Logged("Dominant textures cached"));
    // Cells are 10 / 2 = 5 m wide, so x 1, z 7 falls in cell (0, 1), where layer 1 leads. In the
    // weight lists that cell is index 0 * 2 + 1 = 1.
    EXPECT_EQ(terrain.GetGroundConfig({1.0f, 0.0f, 7.0f}).GroundType, GroundType::Gravel);
    EXPECT_EQ(terrain.GetGroundConfig({7.0f, 0.0f, 1.0f}).GroundType, GroundType::Dirt);
    // Cell (0, 0) is led by layer 0, which has no config entry, so the default type answers.
    EXPECT_EQ(terrain.GetGroundConfig({1.0f, 0.0f, 1.0f}).GroundType, GroundType::Asphalt);
    EXPECT_EQ(terrain.GetGroundConfig({-50.0f, 0.0f, 1.0f}).GroundType, GroundType::Asphalt)
        << "outside the map: the terrain's default type";
}

TEST(GroundDetectionTest, AWheelTakesTheStiffnessOfTheSurfaceUnderIt) {
    torvel_test::BikeRig rig;  // the scene gets the package's default registry (sand 0.5)
    engine::GameObject& sand = engine::GameObject::Create("SandPit");
    sand.AddComponent<ObjectGroundEntity>(GroundType::Sand);
    // The fake wheel's hit is pointed at the sand collider by hand, so the lookup runs without
    // real physics contact.
    rig.front->hit.collider.Reset(&sand.AddComponent<engine::BoxCollider>());
    rig.Step();
    EXPECT_FLOAT_EQ(rig.bike->FrontWheel()->GroundStiffness(), 0.5f);
    EXPECT_FLOAT_EQ(rig.front->forward.stiffness, 0.5f);
    rig.front->grounded = false;
    rig.Step();
    EXPECT_EQ(rig.bike->FrontWheel()->CurrentGroundConfig().GroundType, GroundType::Asphalt)
        << "off the ground the wheel returns to the default";
}

}  // namespace
}  // namespace Mek
