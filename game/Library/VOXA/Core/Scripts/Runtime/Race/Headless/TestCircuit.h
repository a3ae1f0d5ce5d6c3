#pragma once
// A round test circuit built in code, for tests, benchmarks and headless races away from the
// level templates: a track with a looping checkpoint route (the start-and-finish line first),
// one looping AI route along the same line, and a standing and a rolling grid behind the line
// in two lanes. The circuit runs clockwise seen from above, starting at (0, 0, -radius) heading
// +X. Objects are made in the active scene under `parent` (a root when none).
#include <vector>

#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointType.h"

namespace VOXA {

class Track;

struct TestCircuitOptions {
    float radius = 150.0f;
    int checkpoints = 8;
    int aiNodes = 48;
    int gridSlots = 10;
    // Per checkpoint (by index); missing entries are plain checkpoints.
    std::vector<CheckpointType> checkpointTypes;
    float checkpointHalfWidth = 20.0f;
    float gridFirstRow = 2.0f;
    float gridRowSpacing = 8.0f;
    float gridLane = 4.0f;
    // Open routes end where the start line would be; a point-to-point track.
    bool loop = true;
    // A flat ground under the whole circuit (a static box whose top is y = 0), for bikes that
    // ride on something.
    bool ground = false;
    // The AI route's usable width either side of its centre (negative: the checkpoints').
    float aiHalfWidth = -1.0f;
    // The AI route's speed limit in km/h (negative: none).
    float aiSpeedLimit = -1.0f;
};

class TestCircuit {
public:
    static Track& Build(const TestCircuitOptions& options = {},
                        engine::Transform* parent = nullptr);
    // Lap length of the circle along the route's polygon of `nodes` nodes.
    static float LapLength(const TestCircuitOptions& options);
};

}  // namespace VOXA
