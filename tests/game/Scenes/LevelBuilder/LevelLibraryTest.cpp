// The built level templates as resources: "Level/Level_{n}" makes a level whose race object
// holds routes, grids and cameras ready for a race; faulty files are left out with a log line.
#include "game/Scenes/LevelBuilder/LevelLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/Library/Torvel/Scripts/GamePlay/GroundDetection.h"
#include "game/Library/Torvel/Scripts/GamePlay/ObjectGroundEntity.h"
#include "game/Library/Torvel/Scripts/GamePlay/TerrainGroundEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/NitrousCollectible.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ScoreCollectible.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/TimeCollectible.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/AINode.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/BillboardObject.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Rotator.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/VehicleHeadlightTrigger.h"
#include "game/Scenes/LevelBuilder/LevelAssembler.h"
#include "game/Scenes/LevelBuilder/LevelData.h"
#include "game/Scenes/LevelBuilder/LevelTemplate.h"
#include "game/Scenes/LevelBuilder/RoadSurface.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

using VOXA::RaceStartMode;

// Takes the built level files along the path a race uses: a folder is registered, the stored
// object is fetched by its resource path, a copy is instantiated, and the copy's hierarchy,
// colliders, routes and pick-ups are checked against expected values and the plain template data.
// The resource registry outlives a single test, so each test registers its own folder and the
// fixture empties the registry at the end. The tests that cast rays sync the transforms into
// physics between placing the level and casting. One test assembles two objects directly from the
// data, and the last one registers a temporary folder of faulty files.
class LevelLibraryTest : public ::testing::Test {
protected:
    // A template registered by one test would otherwise still be found by the next. The destructor
    // body runs before the members are destroyed, so the registry is emptied while the world still
    // exists.
    ~LevelLibraryTest() override { engine::Resources::Clear(); }
    testing_support::TestWorld world;
};

TEST_F(LevelLibraryTest, EveryBuiltLevelIsRegistered) {
    // The numbers are compared as an ordered list, so a missing, extra or out-of-order level
    // fails. Adding a level means extending this list.
    const std::vector<int> levels = LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    for (const int level : levels) {
        const auto data = engine::Resources::Load<LevelTemplate>(LevelLibrary::ResourcePath(level));
        // Ends the test at the first level that is missing, since the checks below read through
        // the pointer.
        ASSERT_TRUE(data) << level;
        EXPECT_EQ(data->level, level);
        // About 1.5 km to 5 km each.
        EXPECT_GE(data->lapLength, 1500.0f);
        // The ceiling leaves 200 m of slack over the 5 km, while the floor is exact.
        EXPECT_LE(data->lapLength, 5200.0f);
    }
    EXPECT_EQ(LevelLibrary::ResourcePath(7), "Level/Level_7");
}

TEST_F(LevelLibraryTest, ALoadedLevelIsReadyForARace) {
    LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
    // One path serves two kinds of resource: LoadTemplate gives the stored object to copy, and
    // Load<LevelTemplate> gives the plain data.
    const engine::GameObject* stored = engine::Resources::LoadTemplate("Level/Level_3");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->name(), "Level_3");

    engine::GameObject& host = engine::GameObject::Create("GameScene");
    // The copy hangs under a host here, so paths are looked up from the level's own transform and
    // not from the scene root.
    engine::GameObject& level = engine::Instantiate(*stored, &host.transform());
    auto* data = level.GetComponent<LevelData>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->material, "Skybox/DustyNoon");
    VOXA::Track* track = data->track.get();
    ASSERT_NE(track, nullptr);
    // The reference points into the copy, not into the stored template.
    EXPECT_EQ(track,
              level.transform().Find("[VOXA]/Track")->gameObject().GetComponent<VOXA::Track>());
    // With a reference left on the stored template, setting up a race would change the original
    // from which later copies are made.
    EXPECT_NE(track, stored->GetComponent<LevelData>()->track.get());
    EXPECT_TRUE(track->transform().IsChildOf(level.transform()));

    // Find walks the slash-separated names down from the level, so renaming any object along one
    // of these paths breaks the lookup.
    for (const char* path :
         {"Scene/Track_quarry_cut/Road/Road", "Scene/Track_quarry_cut/Road/Barriers",
          "Scene/Track_quarry_cut/minimap", "Scene/Track_quarry_cut/StartGrid",
          "Scene/TrackObjectsEnabler", "Scene/RespawnTrigger", "Scene/IntroCameraSequence/Shot_1",
          "[VOXA]/Track/Route [Checkpoint]/CP_node_1", "[VOXA]/Track/Route [AI]/AI_node_1",
          "[VOXA]/Track/Route [Camera]/Camera_1", "[VOXA]/Track/Grid [Standing Start]/GridPos_10",
          "[VOXA]/Track/Grid [Standing Start]/GridPos_20",
          "[VOXA]/Track/Grid [Rolling Start]/GridPos_20"}) {
        EXPECT_NE(level.transform().Find(path), nullptr) << path;
    }
    engine::Transform* minimap = level.transform().Find("Scene/Track_quarry_cut/minimap");
    EXPECT_EQ(minimap->gameObject().layer(), 9);
    EXPECT_FLOAT_EQ(minimap->localPosition().y, -10.0f);
    auto* asphalt = level.transform()
                        .Find("Scene/Track_quarry_cut/Road/Road")
                        ->gameObject()
                        .GetComponent<RoadSurface>();
    // Checks the component first and then its mesh, because the next line reads through both.
    ASSERT_TRUE(asphalt && asphalt->mesh);
    EXPECT_FALSE(asphalt->mesh->triangles.empty());
    EXPECT_TRUE(asphalt->collides);
    const auto* ground = asphalt->gameObject().GetComponent<Mek::ObjectGroundEntity>();
    ASSERT_NE(ground, nullptr) << "the wheels find the road's grip on its surface";
    EXPECT_EQ(ground->GroundType, Mek::GroundType::Asphalt);
    // The minimap holds the road's own mesh, lowered by its local position, so a change to that
    // mesh shows in both.
    EXPECT_EQ(minimap->gameObject().GetComponent<RoadSurface>()->mesh, asphalt->mesh);

    // The copy's routes were measured when it was made, on its own nodes.
    VOXA::AIRoute* ai = track->GetAIRoute(0);
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(ai->gameObject().name(), "Route [AI]");
    EXPECT_GT(ai->Distance(), 2500.0f);
    EXPECT_TRUE(ai->GetNode(0)->transform().IsChildOf(level.transform()));
    // A node refers back to its route, and that reference must also have moved to the copy.
    EXPECT_EQ(ai->GetNode(5)->route.get(), ai);
    // Route 1 is the side branch. It is open, unlike the checkpoint loop, and is entered from the
    // main route.
    VOXA::AIRoute* branch = track->GetAIRoute(1);
    ASSERT_NE(branch, nullptr);
    EXPECT_FALSE(branch->loop);
    // Nodes with an empty branch list are plain. Counting the others matters because with no fork
    // at all the check inside the loop would never run.
    int forks = 0;
    for (const auto& node : ai->nodes) {
        // The list is typed to the base node and the cast is unchecked, so this relies on an AI
        // route holding only AINode objects.
        const auto& branches = static_cast<VOXA::AINode&>(*node).branchRoutes;
        if (!branches.empty()) {
            ++forks;
            EXPECT_EQ(branches[0].get(), branch);
        }
    }
    EXPECT_EQ(forks, 1);

    VOXA::CheckpointRoute* checkpoints = track->CheckpointRoute();
    ASSERT_NE(checkpoints, nullptr);
    EXPECT_TRUE(checkpoints->loop);
    EXPECT_FALSE(track->IsPointToPoint());
    track->Setup();
    // A total equal to the node count means that no node is left out or counted twice.
    EXPECT_EQ(checkpoints->TotalCheckpointCount(), static_cast<int>(checkpoints->nodes.size()));
    EXPECT_FALSE(checkpoints->recommendZones.empty());

    VOXA::RaceGrid* grid = track->GetRaceGrid(RaceStartMode::StandingStart);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetPositions().size(), 20u);
    ASSERT_NE(track->GetRaceGrid(RaceStartMode::RollingStart), nullptr);

    VOXA::CameraRoute* cameras = track->CameraRoute();
    ASSERT_NE(cameras, nullptr);
    // The camera route follows the main AI route of the same copy, so this is one more reference
    // that must not lead back to the stored template.
    EXPECT_EQ(cameras->route.get(), ai);
    EXPECT_GE(cameras->cameras().size(), 6u);
}

TEST_F(LevelLibraryTest, TheRoadIsSolidWhereTheGridStandsAndARespawnPlaneLiesBelow) {
    LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
    // With no parent given, the positions in the template data can serve as world positions in the
    // casts below.
    engine::GameObject& level =
        engine::Instantiate(*engine::Resources::LoadTemplate("Level/Level_5"));
    const auto data = engine::Resources::Load<LevelTemplate>("Level/Level_5");
    engine::Transform* road = level.transform().Find("Scene/Track_mountain_pass/Road");
    ASSERT_NE(road, nullptr);
    // Each surface needs its own collider. It must not be convex, because the convex hull of a
    // closed circuit would fill the whole inside of the loop.
    for (const char* surface : {"Road", "Kerbs", "Verges", "Barriers"}) {
        auto* collider = road->Find(surface)->gameObject().GetComponent<engine::MeshCollider>();
        ASSERT_NE(collider, nullptr) << surface;
        EXPECT_FALSE(collider->convex());
        EXPECT_GT(collider->sharedMesh()->triangleCount(), 0);
    }
    // The minimap is a second road shape in the same place on the map. A collider on it would put
    // another solid surface in the way of the downward casts.
    EXPECT_EQ(level.transform()
                  .Find("Scene/Track_mountain_pass/minimap")
                  ->gameObject()
                  .GetComponent<engine::MeshCollider>(),
              nullptr);
    // Brings the poses of the freshly placed colliders into physics. Without this step the casts
    // could still work with old ones.
    engine::Physics::SyncTransforms();

    // Every grid slot stands 0.1 m over asphalt.
    for (const TemplateGridSlot& slot : data->grids[0].slots) {
        engine::RaycastHit hit;
        ASSERT_TRUE(engine::Physics::Raycast(slot.position + engine::Vector3{0.0f, 5.0f, 0.0f},
                                             engine::Vec3::Down, hit, 20.0f))
            << slot.name;
        // A hit on Kerbs or Verges would mean that the slot stands beside the lane.
        EXPECT_EQ(hit.collider->gameObject().name(), "Road") << slot.name;
        // The ray starts 5 m over a slot that is itself 0.1 m up, hence 5.1 m down to the asphalt,
        // give or take 5 cm.
        EXPECT_NEAR(hit.distance, 5.1f, 0.05f) << slot.name;
    }
    // Through the road, the next thing down is the respawn plane, a trigger.
    const engine::Vector3 above = data->startGrid.position + engine::Vector3{0.0f, 5.0f, 0.0f};
    // Collide makes triggers count as hits. Without it the respawn plane would not be sure to
    // appear in the list.
    std::vector<engine::RaycastHit> hits = engine::Physics::RaycastAll(
        above, engine::Vec3::Down, 500.0f, engine::Physics::DefaultRaycastLayers,
        engine::QueryTriggerInteraction::Collide);
    // Nearest first, so that the last entry is the lowest surface under the start grid.
    std::sort(hits.begin(), hits.end(),
              [](const auto& a, const auto& b) { return a.distance < b.distance; });
    // The road and the plane make two. The ground between them may add more, so only the last hit
    // is looked at.
    ASSERT_GE(hits.size(), 2u);
    const engine::Collider& plane = *hits.back().collider;
    EXPECT_EQ(plane.gameObject().name(), "RespawnTrigger");
    EXPECT_TRUE(plane.isTrigger());
    // Its centre 50 m under the lowest road point, its top face half its thickness above that.
    EXPECT_NEAR(hits.back().point.y, data->respawnTrigger.position.y + 10.0f, 0.01f);
}

TEST_F(LevelLibraryTest, TheHarbourLoopsPickUpsAreTriggersWithTheirKindsAndVisuals) {
    LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
    const engine::GameObject* stored = engine::Resources::LoadTemplate("Level/Level_1");
    ASSERT_NE(stored, nullptr);
    engine::GameObject& level = engine::Instantiate(*stored);
    const engine::Transform* group = level.transform().Find("Scene/Collectibles");
    ASSERT_NE(group, nullptr);
    // Asserted because the checks after the loop use the fixed indices 0, 4 and 8.
    ASSERT_EQ(group->childCount(), 9);
    for (int i = 0; i < group->childCount(); ++i) {
        const engine::GameObject& pickup = group->GetChild(i).gameObject();
        const auto* trigger = pickup.GetComponent<engine::SphereCollider>();
        ASSERT_NE(trigger, nullptr) << pickup.name();
        EXPECT_TRUE(trigger->isTrigger());
        // Looked up by the common base type, so all kinds of pick-up pass here. The kinds are told
        // apart after the loop.
        const auto* collectible = pickup.GetComponent<VOXA::RaceCollectible>();
        ASSERT_NE(collectible, nullptr) << pickup.name();
        ASSERT_TRUE(collectible->visual) << "the copy's own visual";
        // A visual still belonging to the stored template would fail here, as it does not lie
        // under this pick-up.
        EXPECT_TRUE(collectible->visual->transform().IsChildOf(pickup.transform()));
        EXPECT_NE(collectible->visual->GetComponent<engine::MeshRenderer>(), nullptr);
    }
    // These indices depend on the order of the pick-ups in the level: index 0 is a time one, index
    // 4 a score one and index 8 a nitrous one. Reordering them means changing the numbers here.
    const auto* time = group->GetChild(0).gameObject().GetComponent<VOXA::TimeCollectible>();
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->value, 5.0f);
    EXPECT_NE(group->GetChild(4).gameObject().GetComponent<VOXA::ScoreCollectible>(), nullptr);
    EXPECT_NE(group->GetChild(8).gameObject().GetComponent<VOXA::NitrousCollectible>(), nullptr);
}

TEST_F(LevelLibraryTest, ABallDroppedBesideTheHighestRoadLandsOnTheGround) {
    LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
    engine::GameObject& level =
        engine::Instantiate(*engine::Resources::LoadTemplate("Level/Level_5"));
    const auto data = engine::Resources::Load<LevelTemplate>("Level/Level_5");
    const auto* terrain = level.GetComponentInChildren<engine::TerrainCollider>();
    ASSERT_NE(terrain, nullptr);
    EXPECT_EQ(terrain->gameObject().name(), "Terrain");
    // The top of the mountain pass, some 40 m over the start; 15 m outside its left barrier.
    const LevelRoad& road = data->roads.front();
    // Sections are compared by height alone. On a tie the first of the highest is taken.
    const RoadSection& top =
        *std::max_element(road.sections.begin(), road.sections.end(),
                          [](const auto& a, const auto& b) { return a.position.y < b.position.y; });
    // Guards the point of the test: on a low road, flat ground could pass the height check further
    // down.
    ASSERT_GT(top.position.y, 30.0f);
    // Measured from the centre line. A 12 m road with 1 m kerbs and 3 m verges, for example, gives
    // 6 + 1 + 3 + 15 = 25 m.
    const float outside = top.width * 0.5f + road.style.kerbWidth + road.style.vergeWidth + 15.0f;
    // Point takes a signed sideways offset, and a negative one goes to the left.
    const engine::Vector3 beside = top.Point(-outside);
    engine::Physics::SyncTransforms();
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(beside + engine::Vector3{0.0f, 20.0f, 0.0f},
                                         engine::Vec3::Down, hit, 200.0f));
    // The terrain has to be the first thing met, so no part of the road's own geometry may reach
    // out this far.
    EXPECT_EQ(hit.collider, terrain);
    // The collider and the height data must describe the same ground to within a millimetre.
    EXPECT_NEAR(hit.point.y, terrain->terrainData()->HeightAt(beside.x, beside.z), 1e-3f);
    // With the top at 40 m the ground must lie above 25 m, which flat ground at the start's height
    // would not.
    EXPECT_GT(hit.point.y, top.position.y - 15.0f);  // the ground rises with the road

    engine::GameObject& ball = engine::GameObject::Create("Ball");
    ball.transform().SetPosition(beside + engine::Vector3{0.0f, 5.0f, 0.0f});
    ball.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
    ball.AddComponent<engine::Rigidbody>().SetMass(80.0f);
    // 120 steps of 0.02 s make 2.4 s. A free fall of 5 m takes about 1 s, and the rest is time to
    // settle.
    world.Step(120, 0.02);
    const engine::Vector3 at = ball.transform().position();
    // The height is read where the ball ended, since it may have rolled. Its centre rests one
    // radius over flat ground. On a slope it is the radius divided by the cosine, 0.577 m at 30
    // degrees, which the tolerance still admits.
    EXPECT_NEAR(at.y, terrain->terrainData()->HeightAt(at.x, at.z) + 0.5f, 0.1f);
    // The plane's top face is 10 m over its centre, so the ball must end at least 10 m clear of
    // it.
    EXPECT_GT(at.y, data->respawnTrigger.position.y + 20.0f);
}

TEST_F(LevelLibraryTest, TheGroundBesideTheRoadIsGravelAndFarOutGrass) {
    LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
    engine::GameObject& level =
        engine::Instantiate(*engine::Resources::LoadTemplate("Level/Level_5"));
    const auto data = engine::Resources::Load<LevelTemplate>("Level/Level_5");
    const auto* terrain = level.GetComponentInChildren<engine::TerrainCollider>();
    ASSERT_NE(terrain, nullptr);
    const auto* ground = terrain->gameObject().GetComponent<Mek::TerrainGroundEntity>();
    ASSERT_NE(ground, nullptr);
    // A registry that knows both kinds of ground.
    engine::GameObject& registryObject = engine::GameObject::Create("GroundDetection");
    // The object stays switched off while the component is added and filled, so that the registry
    // wakes with both configs already in its list.
    registryObject.SetActive(false);
    auto& registry = registryObject.AddComponent<Mek::GroundDetection>();
    for (const Mek::GroundType type : {Mek::GroundType::Ground, Mek::GroundType::Gravel}) {
        Mek::GroundConfig config;
        // Only the type is set. It is the one field compared below, and the others keep their
        // defaults.
        config.GroundType = type;
        registry.Configs.push_back(config);
    }
    registryObject.SetActive(true);
    const LevelRoad& road = data->roads.front();
    // Halving the size gives a valid index for any list that is not empty.
    const RoadSection& section = road.sections[road.sections.size() / 2];
    // Just past the verge, where a rider who leaves the road lands.
    const engine::Vector3 beside = section.Point(
        -(section.width * 0.5f + road.style.kerbWidth + road.style.vergeWidth + 1.0f));
    // The point lies 1 m past the verge: for a 12 m road with 1 m kerbs and 3 m verges, 11 m left
    // of the centre line.
    EXPECT_EQ(ground->GetGroundConfig(beside).GroundType, Mek::GroundType::Gravel);
    const engine::TerrainData& painted = *terrain->terrainData();
    // The origin is a flat pair whose y holds the world's z, so it goes into the third place here.
    // Two metres inwards keeps the point on the ground's grid.
    const engine::Vector3 corner{painted.origin.x + 2.0f, 0.0f, painted.origin.y + 2.0f};
    EXPECT_EQ(ground->GetGroundConfig(corner).GroundType, Mek::GroundType::Ground);
}

TEST_F(LevelLibraryTest, WithoutRoadGeometryTheRaceObjectIsTheSameAndTheRoadsAreBare) {
    LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
    const auto data = engine::Resources::Load<LevelTemplate>("Level/Level_2");
    ASSERT_TRUE(data);
    engine::GameObject& full = engine::GameObject::Create("Full");
    // Both objects are assembled from the same data, so any difference between them comes from the
    // option alone.
    AssembleLevel(*data, full);
    engine::GameObject& bare = engine::GameObject::Create("Bare");
    AssembleLevel(*data, bare, {.roadGeometry = false});

    EXPECT_FALSE(full.GetComponentsInChildren<RoadSurface>(true).empty());
    // The argument true includes inactive objects, so a surface that was merely switched off would
    // be found too.
    EXPECT_TRUE(bare.GetComponentsInChildren<RoadSurface>(true).empty());
    EXPECT_TRUE(bare.GetComponentsInChildren<engine::MeshCollider>(true).empty());
    EXPECT_TRUE(bare.GetComponentsInChildren<engine::TerrainCollider>(true).empty());
    EXPECT_EQ(full.GetComponentsInChildren<engine::TerrainCollider>(true).size(), 1u);
    VOXA::Track* fullTrack = full.GetComponent<LevelData>()->track.get();
    VOXA::Track* bareTrack = bare.GetComponent<LevelData>()->track.get();
    ASSERT_NE(bareTrack, nullptr);
    // Distance along the route must mean the same with and without road geometry, or race progress
    // on the two could not be compared.
    EXPECT_FLOAT_EQ(bareTrack->CheckpointRoute()->Distance(),
                    fullTrack->CheckpointRoute()->Distance());
    EXPECT_EQ(bareTrack->CheckpointRoute()->nodes.size(),
              fullTrack->CheckpointRoute()->nodes.size());
    // The respawn plane is no road geometry: a fallen racer still meets it.
    EXPECT_NE(bare.transform()
                  .Find("Scene/RespawnTrigger")
                  ->gameObject()
                  .GetComponent<engine::BoxCollider>(),
              nullptr);
}

TEST_F(LevelLibraryTest, TheTracksidePropsCarryTheirBehaviour) {
    LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
    const engine::GameObject* stored = engine::Resources::LoadTemplate("Level/Level_2");
    ASSERT_NE(stored, nullptr);
    engine::GameObject& level = engine::Instantiate(*stored);
    const engine::Transform* props = level.transform().Find("Scene/TrackProps");
    ASSERT_NE(props, nullptr);
    const auto boards = props->gameObject().GetComponentsInChildren<VOXA::BillboardObject>();
    ASSERT_FALSE(boards.empty());
    EXPECT_TRUE(boards.front()->ignoreYAxis);
    EXPECT_EQ(props->gameObject().GetComponentsInChildren<VOXA::Rotator>().size(), 2u);
    const auto switches =
        props->gameObject().GetComponentsInChildren<VOXA::VehicleHeadlightTrigger>();
    // Asserted because the next lines tell the two apart by index: the first has to be set to on
    // and the second to off.
    ASSERT_EQ(switches.size(), 2u);
    EXPECT_TRUE(switches[0]->on);
    EXPECT_FALSE(switches[1]->on);
    for (const VOXA::VehicleHeadlightTrigger* trigger : switches) {
        const auto* box = trigger->gameObject().GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger());
        // Casts with the default mask (the wheels' ground, the riders' sensors) pass through.
        EXPECT_EQ((1 << trigger->gameObject().layer()) & engine::Physics::DefaultRaycastLayers, 0);
    }
}

TEST_F(LevelLibraryTest, FaultyTemplateFilesAreLeftOutWithALogLine) {
    test::TempFolder folder;
    // A real level file serves as the good text. value() throws if it cannot be read, so the test
    // does not go on with empty text.
    const std::string good =
        engine::ReadFile(std::string(BIKERACE_LEVELS_DIR) + "/Level_1.json").value();
    engine::WriteFileAtomic(folder / "Level_1.json", good);
    // Valid JSON with an accepted start but none of the level's content, so it fails as malformed
    // and not as unreadable text.
    engine::WriteFileAtomic(folder / "Level_2.json", "{\"format\": 1}");
    engine::WriteFileAtomic(folder / "Level_4.json", good);  // holds level 1
    // Neither the zero-padded name nor the text file below may add a level. No log line is asked
    // for either of them.
    engine::WriteFileAtomic(folder / "Level_05.json", good);
    engine::WriteFileAtomic(folder / "notes.txt", "not a level");
    // The good file is registered although faulty ones lie beside it.
    EXPECT_EQ(LevelLibrary::RegisterFolder(folder.path()), std::vector<int>{1});
    EXPECT_TRUE(world.Logged("Level_2.json' is malformed"));
    EXPECT_TRUE(world.Logged("Level_4.json' holds level 1; it was left out"));
    // A file that was left out leaves nothing under its path, neither an object nor data.
    EXPECT_EQ(engine::Resources::LoadTemplate("Level/Level_2"), nullptr);
    EXPECT_FALSE(engine::Resources::Load<LevelTemplate>("Level/Level_4"));

    // A folder that does not exist gives an empty list and a log line instead of an exception.
    EXPECT_TRUE(LevelLibrary::RegisterFolder(folder / "missing").empty());
    EXPECT_TRUE(world.Logged("cannot be read"));
}

}  // namespace
