#pragma once
// One road of a level: its sampled centre line and the cross-section style around it. A level
// has its main road and one more per branch; each becomes a "Road" object with its own mesh.
#include <string>
#include <vector>

#include "game/Scenes/LevelBuilder/RoadMesh.h"
#include "game/Scenes/LevelBuilder/RoadSection.h"

struct RoadStyle {
    float kerbWidth = 1.2f;   // outside each asphalt edge
    float vergeWidth = 5.0f;  // run-off between kerb and barrier
    float barrierHeight = 1.2f;
    RoadGroundType vergeGround = RoadGroundType::Gravel;
};

struct LevelRoad {
    std::string name = "Road";
    bool loop = true;
    RoadStyle style;
    std::vector<RoadSection> sections;
};
