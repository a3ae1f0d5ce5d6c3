/*
 * Turns a polyline into two vertices per point, pushed apart at right angles to both the line and
 * the view, then joins neighbouring pairs with two triangles each. The arrays are built locally
 * and moved into the mesh at the end.
 */
#include "engine/render/Ribbon.h"

namespace engine {

void BuildRibbon(const std::vector<RibbonPoint>& points, const Vector3& cameraPosition,
                 Mesh& mesh) {
    mesh.Clear();
    if (points.size() < 2) {
        return;
    }
    const std::size_t n = points.size();
    std::vector<Vector3> vertices;
    std::vector<Color32> colors;
    std::vector<Vector2> uv;
    std::vector<Vector3> normals;
    vertices.reserve(n * 2);
    colors.reserve(n * 2);
    uv.reserve(n * 2);
    normals.reserve(n * 2);
    // Serves until a point yields a side of its own, so a strip that starts end-on still has
    // width.
    Vector3 lastSide = Vec3::Right;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector3& p = points[i].position;
        // Direction is taken across both neighbours, clamped at the ends: point 0 uses points 0
        // and 1, point 1 uses points 0 and 2.
        const Vector3 ahead = points[std::min(i + 1, n - 1)].position;
        const Vector3 behind = points[i > 0 ? i - 1 : 0].position;
        const Vector3 along = Vec3::Normalized(ahead - behind);
        const Vector3 toCamera = Vec3::Normalized(cameraPosition - p);
        Vector3 side = Vec3::Normalized(Vec3::Cross(along, toCamera));
        // A normalised side has squared length 1, so a value below 0.5 means there was no
        // direction.
        if (Vec3::SqrMagnitude(side) < 0.5f) {
            side = lastSide;  // seen end-on: keep the last turn rather than collapse
        }
        lastSide = side;
        const Vector3 offset = side * (points[i].width * 0.5f);
        vertices.push_back(p - offset);
        vertices.push_back(p + offset);
        const Color32 c(points[i].color);
        colors.push_back(c);
        colors.push_back(c);
        uv.push_back({points[i].u, 0.0f});
        uv.push_back({points[i].u, 1.0f});
        normals.push_back(toCamera);
        normals.push_back(toCamera);
    }
    std::vector<std::uint32_t> indices;
    indices.reserve((n - 1) * 6);
    for (std::uint32_t i = 0; i + 1 < n; ++i) {
        // Point i owns vertices 2i and 2i + 1. For i = 1 the quad is 2, 3, 4, 5, drawn as
        // triangles 2 3 5 and 2 5 4.
        const std::uint32_t a = i * 2, b = a + 1, c = a + 2, d = a + 3;
        indices.insert(indices.end(), {a, b, d, a, d, c});
    }
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(normals));
    mesh.SetColors(std::move(colors));
    mesh.SetUVs(std::move(uv));
    mesh.SetTriangles(std::move(indices));
}

}  // namespace engine
