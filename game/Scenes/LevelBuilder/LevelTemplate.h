#pragma once
// A level template as data: everything a race needs from a level (the roads, the checkpoint
// route with its recommend zones, the AI routes with racing lines and speed zones, the grids,
// the respawn plane, the trackside and intro cameras, the pick-ups on the road, the trackside
// props, the ground). The level builder makes it from a circuit; LevelTemplateFile stores it;
// LevelAssembler turns it into the level's objects.
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/TerrainData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/AISpeedZone.h"
#include "game/Scenes/LevelBuilder/LevelRoad.h"

struct TemplatePose {
    std::string name;
    engine::Vector3 position{};
    engine::Quaternion rotation = engine::Quat::Identity;
};

struct TemplateRouteNode : TemplatePose {
    float leftWidth = 10.0f;
    float rightWidth = 10.0f;
    float combinedWidth = 20.0f;
};

struct TemplateCheckpoint : TemplateRouteNode {
    int type = 0;  // checkpoint flags: 1 sector, 2 time extension, 4 speed trap, 8 arrow
    float timeExtend = 30.0f;
};

struct TemplateAINode : TemplateRouteNode {
    float racingLineOffset = 0.0f;
    std::vector<int> branchRoutes;  // indices into LevelTemplate::aiRoutes
};

struct TemplateAIRoute {
    std::string name;
    bool loop = true;
    float priority = 10.0f;
    float branchProbability = 0.5f;
    float speedLimit = -1.0f;
    std::vector<VOXA::AISpeedZone> speedZones;
    std::vector<TemplateAINode> nodes;
};

// A stretch of the lap (checkpoint-route metres) where the player gets a riding hint.
struct TemplateRecommendZone {
    float startDistance = 0.0f;
    float endDistance = 0.0f;
    int type = 0;  // hint flags: 1 brake, 2 turn left, 4 turn right
};

struct TemplateCamera : TemplatePose {
    float routeDistance = 0.0f;  // where this camera's stretch of the camera route begins
};

struct TemplateGridSlot : TemplatePose {
    engine::Vector3 scale{1.0f, 1.0f, 1.0f};
};

struct TemplateGrid {
    std::string name;
    int gridType = 0;  // 0 standing start, 1 rolling start
    std::vector<TemplateGridSlot> slots;
};

struct TemplateBox : TemplatePose {
    engine::Vector3 scale{1.0f, 1.0f, 1.0f};  // of a unit box
};

// A pick-up on the road: what it gives (kind 0 time, 1 score, 2 nitrous) and how much.
struct TemplateCollectible : TemplatePose {
    int kind = 0;
    float value = 0.0f;
};

// A box across the road that switches the riders' headlights on (on) or off as they pass.
struct TemplateHeadlightTrigger : TemplateBox {
    bool on = true;
};

struct LevelTemplate {
    int level = 1;
    std::string name;
    std::string trackId;
    std::string skybox;
    float raceStartOffsetDuration = 10.0f;
    float lapLength = 0.0f;        // along the main road's centre line
    std::vector<LevelRoad> roads;  // the main road first
    TemplatePose startGrid;        // the start-and-finish line
    bool checkpointLoop = true;
    std::vector<TemplateCheckpoint> checkpoints;
    std::vector<TemplateRecommendZone> recommendZones;
    std::vector<TemplateAIRoute> aiRoutes;  // the main route first
    int cameraRoute = 0;  // the AI route along which the camera stretches are measured
    std::vector<TemplateCamera> cameras;
    std::vector<TemplatePose> introShots;
    std::vector<TemplateGrid> grids;
    TemplateBox respawnTrigger;
    std::vector<TemplateCollectible> collectibles;
    // Trackside pieces with a behaviour of their own: marshal boards that turn to the race
    // camera, turning signs by the start line, and the headlight switches of the dark stretches.
    std::vector<TemplatePose> billboards;
    std::vector<TemplatePose> rotators;
    std::vector<TemplateHeadlightTrigger> headlightTriggers;
    engine::TerrainData terrain;  // no heights: a level without ground (older templates)
};
