#pragma once
// Lays a smooth centre line through waypoints (a centripetal Catmull-Rom curve, which neither
// overshoots nor loops in tight bends) and samples it at even arc-length steps into road
// sections, with width and banking blended between the waypoints.
#include <optional>
#include <vector>

#include "game/Scenes/LevelBuilder/Circuit.h"
#include "game/Scenes/LevelBuilder/RoadSection.h"

struct PathSamples {
    std::vector<RoadSection> sections;
    std::vector<float> distances;  // arc length from the first section to each
    float length = 0.0f;           // whole curve (a closed curve includes the closing stretch)
    // Arc length at which the curve passes each waypoint it was laid through.
    std::vector<float> waypointDistances;
};

// A closed curve through every waypoint; `spacing` is the target step, adjusted so the steps
// are even around the loop.
PathSamples SampleClosedPath(const std::vector<CircuitWaypoint>& waypoints, float spacing);

// An open curve through `waypoints` from first to last; `before` and `after` (the neighbours
// beyond the ends, when there are any) shape the tangents at the ends.
PathSamples SampleOpenPath(const std::vector<CircuitWaypoint>& waypoints, float spacing,
                           const std::optional<CircuitWaypoint>& before,
                           const std::optional<CircuitWaypoint>& after);

// Signed turn rate of a sampled path in the ground plane, per section: 1/radius, positive
// bending right.
std::vector<float> Curvature(const std::vector<RoadSection>& sections, bool closed);
