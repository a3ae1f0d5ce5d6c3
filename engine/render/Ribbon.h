#pragma once
// Builds a camera-facing strip along a polyline into a mesh: the shared geometry of trail and
// line renderers. Widths and colours are given per point; the strip turns about each segment
// so that its flat side faces the camera.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"

namespace engine {

struct RibbonPoint {
    Vector3 position{0.0f};
    float width = 1.0f;
    Color color = Color::white;
    float u = 0.0f;  // texture coordinate along the strip
};

// Replaces the mesh's content; fewer than two points give an empty mesh.
void BuildRibbon(const std::vector<RibbonPoint>& points, const Vector3& cameraPosition, Mesh& mesh);

}  // namespace engine
