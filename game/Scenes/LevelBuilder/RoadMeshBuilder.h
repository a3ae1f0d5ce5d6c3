#pragma once
// Builds a road's mesh from its sections: the asphalt between the edges, a kerb or verge strip
// outside each edge, the run-off verge and an inward-facing barrier wall where a side has one.
// Deterministic: the same road always gives the same arrays.
#include "game/Scenes/LevelBuilder/LevelRoad.h"
#include "game/Scenes/LevelBuilder/RoadMesh.h"

RoadMesh BuildRoadMesh(const LevelRoad& road);
