#pragma once
// Builds low-poly meshes in code: primitives (boxes, cylinders, cones, spheres, tori) and free
// triangles under a transform stack and a current colour. Faceted shapes give each face its
// own vertices so that it shades flat; the smooth forms share vertices (rounder, and about a
// quarter of the vertices). Faces wind clockwise seen from the front, as the engine expects.
// For other smooth surfaces (terrain, roads) add shared vertices and index them yourself.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshBuilder {
public:
    MeshBuilder();

    // The colour of what is added next (alpha is the lit shader's paint mask).
    void SetColor(const Color32& color) { color_ = color; }
    const Color32& color() const { return color_; }

    // Later shapes are placed by the top of the stack times this matrix.
    void PushTransform(const Matrix4x4& transform);
    void PopTransform();

    // Clockwise a, b, c from the front.
    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c);
    void AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d);
    void AddBox(const Vector3& centre, const Vector3& size);
    // A box whose top face is smaller by taper (0..1 of the size on X and Z): fairings, seats.
    void AddTaperedBox(const Vector3& centre, const Vector3& size, float taperX, float taperZ);
    // Round sections between two points, radius at each end (a cone when one is 0).
    void AddCylinder(const Vector3& from, const Vector3& to, float radiusFrom, float radiusTo,
                     int sides, bool caps = true, bool smooth = false);
    void AddSphere(const Vector3& centre, const Vector3& radii, int rings, int segments,
                   bool smooth = false);
    // A ring around axis through centre: tyres.
    void AddTorus(const Vector3& centre, const Vector3& axis, float majorRadius, float minorRadius,
                  int segments, int sides, bool smooth = false);

    // Shared vertices, for smooth surfaces: returns the index to use in AddIndices.
    std::uint32_t AddVertex(const Vector3& position, const Vector3& normal,
                            const Vector2& uv = Vector2{0.0f});
    void AddIndices(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    int vertexCount() const { return static_cast<int>(positions_.size()); }
    // A new mesh with one submesh and its bounds.
    std::shared_ptr<Mesh> Build(std::string name) const;
    void AppendTo(Mesh& mesh) const;

private:
    Vector3 Point(const Vector3& p) const;
    Vector3 Direction(const Vector3& d) const;

    std::vector<Matrix4x4> stack_;
    Color32 color_{255, 255, 255, 255};
    std::vector<Vector3> positions_;
    std::vector<Vector3> normals_;
    std::vector<Color32> colors_;
    std::vector<Vector2> uv_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
