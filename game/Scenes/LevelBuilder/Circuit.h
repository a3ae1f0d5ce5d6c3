#pragma once
// An authored circuit: the waypoints a road is laid through (a closed smooth curve), the road's
// style, and optional branches that leave the circuit at one waypoint and rejoin it at another.
// Read from content/circuits by CircuitFile; the level builder turns it into a level template.
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "game/Scenes/LevelBuilder/LevelRoad.h"

struct CircuitWaypoint {
    engine::Vector3 position{};
    float width = 12.0f;  // asphalt width here, metres
    float bank = 0.0f;    // degrees; positive lowers the right edge (for right-hand bends)
};

struct CircuitBranch {
    std::string name;
    int from = 0;                            // waypoint of the circuit where the branch leaves
    int to = 0;                              // waypoint of the circuit where it rejoins
    float probability = 0.5f;                // weight of the branch when an AI rider chooses
    std::vector<CircuitWaypoint> waypoints;  // between the two, in driving order
};

// A pick-up on the lap: `kind` "time" (seconds on the racer's own clock), "score" (points) or
// "nitrous" (a nitrous refill), `distance` metres along the lap from the start line, `offset`
// metres to the right of the centre line.
struct CircuitCollectible {
    std::string kind;
    float distance = 0.0f;
    float offset = 0.0f;
    float value = 0.0f;
};

// A stretch of the circuit ridden with the headlights on (under trees, through a cutting), from
// one waypoint to another in driving order (it may cross the start line).
struct CircuitHeadlightStretch {
    int from = 0;
    int to = 0;
};

struct Circuit {
    int level = 1;  // the template is "Level_" + level
    std::string name;
    std::string trackId;  // id of the track's content item
    std::string skybox;
    float width = 12.0f;        // default asphalt width of the waypoints
    float nodeSpacing = 10.0f;  // target metres between the AI route's nodes
    RoadStyle road;
    std::vector<CircuitWaypoint> waypoints;
    std::vector<CircuitBranch> branches;
    std::vector<CircuitCollectible> collectibles;
    std::vector<CircuitHeadlightStretch> headlights;
};
