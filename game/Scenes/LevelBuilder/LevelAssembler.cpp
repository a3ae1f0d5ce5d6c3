/*
 * Turns one level's template data into a tree of objects and components and wires the links
 * between them. AssembleLevel runs the helpers in turn: scenery goes under "Scene", then the
 * checkpoint route, AI routes, camera route and grids go under one Track object. The helpers place
 * objects through MakeChild or MakePose, so template poses are relative to the parent they are
 * given. Order matters for the routes: AddAIRoutes fills the list that AddCameraRoute then
 * indexes. Route indices and enum numbers in the template are used as they come, so they must be
 * in range before this runs.
 */
#include "game/Scenes/LevelBuilder/LevelAssembler.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/TriangleMesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/Library/Torvel/Scripts/GamePlay/ObjectGroundEntity.h"
#include "game/Library/Torvel/Scripts/GamePlay/TerrainGroundEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraRoute.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/RouteCamera.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/NitrousCollectible.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RespawnTrigger.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ScoreCollectible.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/TimeCollectible.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/AINode.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/AIRoute.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointNode.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointRoute.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/RaceGrid.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/Track.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/BillboardObject.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Rotator.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/VehicleHeadlightTrigger.h"
#include "game/Scenes/LevelBuilder/LevelData.h"
#include "game/Scenes/LevelBuilder/LevelTerrain.h"
#include "game/Scenes/LevelBuilder/RoadMeshBuilder.h"
#include "game/Scenes/LevelBuilder/RoadSurface.h"

namespace {

using engine::GameObject;

// The trigger reaches 0.7 units beyond the drawn ball, so a pick-up can be taken without touching
// its visual.
constexpr float kCollectibleRadius = 1.2f;
constexpr float kCollectibleVisualRadius = 0.5f;
constexpr const char* kCollectSound = "collect";
// Indexed by the collectible's kind: 0 time, 1 score, 2 nitrous. The order must stay in step with
// the branches in AddCollectibles.
constexpr std::array<engine::Color32, 3> kCollectibleColours{engine::Color32{255, 200, 40, 255},
                                                             engine::Color32{60, 220, 90, 255},
                                                             engine::Color32{60, 140, 255, 255}};
// The physics' "Ignore Raycast" layer: default casts (ground, sensors) pass through.
constexpr int kIgnoreRaycastLayerIndex = 2;

// A child at the parent's origin; a template parent gets a template child, so nothing below a
// template is ever awakened.
GameObject& MakeChild(const std::string& name, GameObject& parent) {
    GameObject& child = GameObject::CreateChild(parent, name);
    child.transform().SetLocalPosition(engine::Vector3{});
    child.transform().SetLocalRotation(engine::Quat::Identity);
    child.transform().SetLocalScale(engine::Vector3{1.0f});
    return child;
}

// Takes any template record derived from TemplatePose and reads just its name, position and
// rotation. Scale stays 1; callers whose record has one, such as the grid slots and trigger boxes,
// set it afterwards.
GameObject& MakePose(const TemplatePose& pose, GameObject& parent) {
    GameObject& child = MakeChild(pose.name, parent);
    child.transform().SetLocalPosition(pose.position);
    child.transform().SetLocalRotation(pose.rotation);
    return child;
}

void CopyWidths(const TemplateRouteNode& from, VOXA::RouteNode& to) {
    to.leftWidth = from.leftWidth;
    to.rightWidth = from.rightWidth;
    to.combinedWidth = from.combinedWidth;
}

void AddRoad(const LevelRoad& road, GameObject& environment, bool rendering) {
    // Built once per road and shared: the drawn surfaces and the minimap copy all refer to this
    // one mesh. With rendering off nothing holds on to it and it is freed on return.
    const auto mesh = std::make_shared<const RoadMesh>(BuildRoadMesh(road));
    GameObject& roadObject = MakeChild(road.name, environment);
    for (const RoadSurfaceMesh& surfaceMesh : mesh->surfaces) {
        if (surfaceMesh.empty()) {
            continue;
        }
        GameObject& surfaceObject = MakeChild(surfaceMesh.name, roadObject);
        if (rendering) {
            auto& surface = surfaceObject.AddComponent<RoadSurface>();
            // The aliasing constructor points at one surface but shares ownership of the whole
            // RoadMesh, so the surface stays valid after this function returns. All the road's
            // surfaces stay in memory until the last such pointer goes.
            surface.mesh = std::shared_ptr<const RoadSurfaceMesh>(mesh, &surfaceMesh);
            surface.groundType = surfaceMesh.groundType;
            surface.collides = surfaceMesh.collides;
        }
        // The wheels read their grip from the ground entity on the collider they stand on.
        surfaceObject.AddComponent<Mek::ObjectGroundEntity>(surfaceMesh.groundType);
        if (surfaceMesh.collides) {
            // The road's static collider, one per surface so a contact tells its ground.
            auto collision = std::make_shared<engine::TriangleMesh>();
            // The collider takes its own copy of the triangles and so does not depend on the
            // RoadMesh, which may be gone after this call.
            collision->vertices = surfaceMesh.vertices;
            collision->triangles = surfaceMesh.triangles;
            surfaceObject.AddComponent<engine::MeshCollider>().SetSharedMesh(std::move(collision));
        }
    }
    // The minimap draws a copy of the asphalt from below the road, on its own layer.
    if (const RoadSurfaceMesh* asphalt = rendering ? mesh->Find("Road") : nullptr) {
        // Made only when the road has a surface named "Road". Each such road adds its own object
        // called "minimap" under the same environment, so the name is not unique in a level with
        // several roads.
        GameObject& minimap = MakeChild("minimap", environment);
        minimap.transform().SetLocalPosition({0.0f, -10.0f, 0.0f});
        minimap.SetLayer(LevelLayers::kMiniMap);
        auto& surface = minimap.AddComponent<RoadSurface>();
        surface.mesh = std::shared_ptr<const RoadSurfaceMesh>(mesh, asphalt);
        surface.groundType = asphalt->groundType;
        surface.collides = false;
    }
}

// The ground under and round the roads: the level's terrain collider, on the ground entity the
// wheels read their grip from. The drawn ground shares its heights.
void AddTerrain(const LevelTemplate& level, GameObject& environment) {
    if (level.terrain.heights.empty()) {
        return;
    }
    // The level is const, so the layers are painted into a copy of its terrain. Painting has to
    // come before CacheDominantTextures, which is given the painted alphamaps.
    auto painted = std::make_shared<engine::TerrainData>(level.terrain);
    PaintLevelTerrain(level.roads, *painted);
    GameObject& terrain = MakeChild("Terrain", environment);
    auto& ground = terrain.AddComponent<Mek::TerrainGroundEntity>();
    ground.DefaultType = RoadGroundType::Ground;
    ground.GroundConfigs = {{"Grass", static_cast<std::uint8_t>(LevelTerrainRules::kGrassLayer),
                             RoadGroundType::Ground},
                            {"Gravel", static_cast<std::uint8_t>(LevelTerrainRules::kGravelLayer),
                             RoadGroundType::Gravel}};
    // The terrain's origin is a ground-plane pair, so its y is the world's z: an origin of (-500,
    // -300) gives the offset (-500, 0, -300).
    ground.MapOffset = {painted->origin.x, 0.0f, painted->origin.y};
    ground.CacheDominantTextures(painted->alphamaps, painted->alphamapResolution, painted->Width(),
                                 painted->Length());
    // Its configs and map offset are read when it wakes; it may have woken with none.
    ground.Awake();
    // The move empties `painted`, so this has to stay behind every line that reads it.
    terrain.AddComponent<engine::TerrainCollider>().SetTerrainData(std::move(painted));
}

void AddCheckpointRoute(const LevelTemplate& level, GameObject& track) {
    GameObject& routeObject = MakeChild("Route [Checkpoint]", track);
    auto& route = routeObject.AddComponent<VOXA::CheckpointRoute>();
    route.loop = level.checkpointLoop;
    for (const TemplateRecommendZone& zone : level.recommendZones) {
        // Zone and checkpoint types are cast by number, so the template's numbers must match the
        // enums' values.
        route.recommendZones.push_back({zone.startDistance, zone.endDistance,
                                        static_cast<VOXA::RecommendZoneType>(zone.type)});
    }
    for (const TemplateCheckpoint& checkpoint : level.checkpoints) {
        GameObject& nodeObject = MakePose(checkpoint, routeObject);
        auto& node = nodeObject.AddComponent<VOXA::CheckpointNode>();
        CopyWidths(checkpoint, node);
        node.type = static_cast<VOXA::CheckpointType>(checkpoint.type);
        node.timeExtend = checkpoint.timeExtend;
        route.nodes.emplace_back(&node);
    }
    // Runs last, when the loop flag, the zones and all nodes, in template order, are in place.
    route.Setup();
}

void AddAIRoutes(const LevelTemplate& level, GameObject& track, std::vector<VOXA::AIRoute*>& made) {
    // Mirrors the template: nodes[r][n] is the component made from level.aiRoutes[r].nodes[n]. The
    // linking loop relies on this, and on `made` being empty on entry, since branch numbers index
    // it directly.
    std::vector<std::vector<VOXA::AINode*>> nodes;
    for (const TemplateAIRoute& data : level.aiRoutes) {
        GameObject& routeObject = MakeChild(data.name, track);
        auto& route = routeObject.AddComponent<VOXA::AIRoute>();
        route.loop = data.loop;
        route.priority = data.priority;
        route.branchProbability = data.branchProbability;
        route.speedLimit = data.speedLimit;
        route.speedZones = data.speedZones;
        // Added even for a route without nodes, or the lists of later routes would slip by one
        // place.
        nodes.emplace_back();
        for (const TemplateAINode& nodeData : data.nodes) {
            GameObject& nodeObject = MakePose(nodeData, routeObject);
            auto& node = nodeObject.AddComponent<VOXA::AINode>();
            CopyWidths(nodeData, node);
            node.racingLineOffset = nodeData.racingLineOffset;
            route.nodes.emplace_back(&node);
            nodes.back().push_back(&node);
        }
        made.push_back(&route);
    }
    // Branch links once every route exists (a route may name one made after it).
    for (std::size_t r = 0; r < level.aiRoutes.size(); ++r) {
        for (std::size_t n = 0; n < level.aiRoutes[r].nodes.size(); ++n) {
            for (const int branch : level.aiRoutes[r].nodes[n].branchRoutes) {
                // A branch number is the position of a route in the template: 2 links to the third
                // route made. It must lie from 0 to one below the route count, as a negative one
                // would turn into a huge index in the cast.
                nodes[r][n]->branchRoutes.emplace_back(made[static_cast<std::size_t>(branch)]);
            }
        }
    }
    // A separate pass, so that each route is set up with its branch links already filled in,
    // including links to routes made later.
    for (VOXA::AIRoute* route : made) {
        route->Setup();
    }
}

void AddCameraRoute(const LevelTemplate& level, GameObject& track,
                    const std::vector<VOXA::AIRoute*>& routes) {
    GameObject& routeObject = MakeChild("Route [Camera]", track);
    auto& cameraRoute = routeObject.AddComponent<VOXA::CameraRoute>();
    // Needs at least one AI route, with cameraRoute a valid position in the list that AddAIRoutes
    // filled in template order.
    cameraRoute.route = routes[static_cast<std::size_t>(level.cameraRoute)];
    for (const TemplateCamera& camera : level.cameras) {
        GameObject& cameraObject = MakePose(camera, routeObject);
        // A trackside camera stays where it stands and turns to watch the followed racer; it
        // waits at priority 0 until the route cameras hold the view.
        auto& shot = cameraObject.AddComponent<engine::VirtualCamera>();
        shot.priority = 0;
        shot.bodyMode = engine::BodyMode::DoNothing;
        shot.lens.fieldOfView = 40.0f;
        shot.lens.nearClipPlane = 0.5f;
        shot.lens.farClipPlane = 1500.0f;
        cameraObject.AddComponent<VOXA::RouteCamera>().routeDistance = camera.routeDistance;
    }
    cameraRoute.GetCameras();
}

void AddGrids(const LevelTemplate& level, GameObject& track) {
    for (const TemplateGrid& data : level.grids) {
        GameObject& gridObject = MakeChild(data.name, track);
        gridObject.AddComponent<VOXA::RaceGrid>().gridType =
            static_cast<VOXA::RaceStartMode>(data.gridType);
        for (const TemplateGridSlot& slot : data.slots) {
            MakePose(slot, gridObject).transform().SetLocalScale(slot.scale);
        }
    }
}

// Each pick-up: a trigger sphere the bikes ride through, the kind's component and, when the
// level is drawn, a small ball as its visual (gold time, green score, blue nitrous).
void AddCollectibles(const LevelTemplate& level, GameObject& scene, bool visuals) {
    if (level.collectibles.empty()) {
        return;
    }
    GameObject& group = MakeChild("Collectibles", scene);
    for (const TemplateCollectible& collectible : level.collectibles) {
        GameObject& pickup = MakePose(collectible, group);
        auto& trigger = pickup.AddComponent<engine::SphereCollider>();
        trigger.SetRadius(kCollectibleRadius);
        trigger.SetIsTrigger(true);
        // The three kinds keep their amount in their own fields, so each branch fills that and
        // hands back a pointer to the common base, through which the shared members are set once
        // below.
        VOXA::RaceCollectible* made = nullptr;
        if (collectible.kind == 1) {
            auto& score = pickup.AddComponent<VOXA::ScoreCollectible>();
            score.value = collectible.value;
            made = &score;
        } else if (collectible.kind == 2) {
            auto& nitrous = pickup.AddComponent<VOXA::NitrousCollectible>();
            nitrous.regenValue = collectible.value;
            made = &nitrous;
        } else {
            auto& time = pickup.AddComponent<VOXA::TimeCollectible>();
            time.value = collectible.value;
            made = &time;
        }
        made->collectSound = kCollectSound;
        // The child exists with visuals off too, just without a mesh, so `made->visual` refers to
        // an object in either case.
        GameObject& visual = MakeChild("Visual", pickup);
        if (visuals) {
            engine::MeshBuilder builder;
            // The clamp keeps the lookup inside the three-colour table: a kind of -1 takes entry
            // 0, gold, which fits the time pick-up it became above.
            builder.SetColor(
                kCollectibleColours[static_cast<std::size_t>(std::clamp(collectible.kind, 0, 2))]);
            builder.AddSphere(engine::Vector3{}, engine::Vector3{kCollectibleVisualRadius}, 6, 8);
            visual.AddComponent<engine::MeshFilter>().SetSharedMesh(builder.Build("Collectible"));
            visual.AddComponent<engine::MeshRenderer>();
        }
        made->visual = visual;
    }
}

// Marshal boards turn to the race camera about the vertical, signs turn on their poles, and
// the headlight switches are triggers that casts pass through.
void AddTracksideProps(const LevelTemplate& level, GameObject& scene) {
    GameObject& props = MakeChild("TrackProps", scene);
    for (const TemplatePose& board : level.billboards) {
        MakePose(board, props).AddComponent<VOXA::BillboardObject>().ignoreYAxis = true;
    }
    for (const TemplatePose& sign : level.rotators) {
        auto& rotator = MakePose(sign, props).AddComponent<VOXA::Rotator>();
        rotator.axis = VOXA::Axis::Y;
        rotator.speed = 45.0f;
    }
    for (const TemplateHeadlightTrigger& data : level.headlightTriggers) {
        GameObject& trigger = MakePose(data, props);
        // No size is given to the box below, so the template's scale is what sets the extent of
        // the switch.
        trigger.transform().SetLocalScale(data.scale);
        trigger.SetLayer(kIgnoreRaycastLayerIndex);
        trigger.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
        trigger.AddComponent<VOXA::VehicleHeadlightTrigger>().on = data.on;
    }
}

}  // namespace

void AssembleLevel(const LevelTemplate& level, GameObject& root,
                   const LevelAssemblyOptions& options) {
    auto& levelData = root.AddComponent<LevelData>();
    levelData.material = level.skybox;

    GameObject& scene = MakeChild("Scene", root);
    GameObject& environment = MakeChild("Track_" + level.trackId, scene);
    for (const LevelRoad& road : level.roads) {
        if (options.roadGeometry) {
            AddRoad(road, environment, options.roadRendering);
        } else {
            // Keeps a bare object per road, so the named hierarchy is the same down to the roads
            // with geometry off.
            MakeChild(road.name, environment);
        }
    }
    // The ground belongs to the geometry, so turning that off leaves a level with neither road nor
    // terrain colliders; the trigger volumes are still made.
    if (options.roadGeometry) {
        AddTerrain(level, environment);
    }
    MakePose(level.startGrid, environment);
    MakeChild("TrackObjectsEnabler", scene);
    GameObject& respawn = MakePose(level.respawnTrigger, scene);
    respawn.transform().SetLocalScale(level.respawnTrigger.scale);
    respawn.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
    respawn.AddComponent<VOXA::RespawnTrigger>();
    // roadRendering alone decides about the balls: with it on and roadGeometry off, the
    // collectibles still get their visuals.
    AddCollectibles(level, scene, options.roadRendering);
    GameObject& intro = MakeChild("IntroCameraSequence", scene);
    for (const TemplatePose& shot : level.introShots) {
        MakePose(shot, intro);
    }
    AddTracksideProps(level, scene);

    GameObject& kit = MakeChild("[VOXA]", root);
    GameObject& trackObject = MakeChild("Track", kit);
    auto& track = trackObject.AddComponent<VOXA::Track>();
    track.raceStartOffsetDuration = level.raceStartOffsetDuration;
    levelData.track = &track;

    AddCheckpointRoute(level, trackObject);
    // Filled by AddAIRoutes and read by AddCameraRoute; with the two calls swapped the list would
    // be empty and its index out of range.
    std::vector<VOXA::AIRoute*> routes;
    AddAIRoutes(level, trackObject, routes);
    AddCameraRoute(level, trackObject, routes);
    AddGrids(level, trackObject);
}
