#pragma once
// One cross-section of a road, sampled along its centre line: where it is, which way it runs,
// how wide and banked it is, and which sides have kerbs and barriers. A road is a run of these;
// the road mesh and the level's routes are built from them.
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

enum RoadSectionFlags : std::uint8_t {
    KerbLeft = 1,
    KerbRight = 2,
    BarrierLeft = 4,
    BarrierRight = 8,
};

struct RoadSection {
    engine::Vector3 position{};                 // centre of the road surface
    engine::Vector3 forward{0.0f, 0.0f, 1.0f};  // unit tangent, climbing or falling with the road
    float width = 12.0f;                        // asphalt edge to edge, metres
    float bank = 0.0f;  // degrees about `forward`; positive lowers the right edge
    std::uint8_t flags = BarrierLeft | BarrierRight;

    // Unit axes across and out of the banked surface (right is level when bank is 0).
    engine::Vector3 Right() const;
    engine::Vector3 Up() const;
    // Forward along the road, up out of its surface.
    engine::Quaternion Rotation() const;
    // A point `across` metres right of the centre and `above` metres out of the surface.
    engine::Vector3 Point(float across, float above = 0.0f) const;
};
