#pragma once
// Geometry built and edited at run time: positions, normals, tangents, 8-bit colours, UVs and
// one index list per submesh (triangles). Meshes are shared through std::shared_ptr; a copy is
// a new mesh (MeshFilter::mesh() makes one for an object of its own). The back end uploads a
// mesh again whenever its version changes; MarkDynamic says that will happen often.
// Setting positions of another count drops attributes and indices that no longer fit.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

class Mesh {
public:
    explicit Mesh(std::string name = "Mesh");
    ~Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> vertices);
    // Attribute lists must be empty or have one value per vertex; a wrong count is refused
    // with an error and the old list kept.
    const std::vector<Vector3>& normals() const { return normals_; }
    bool SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector4>& tangents() const { return tangents_; }
    bool SetTangents(std::vector<Vector4> tangents);
    const std::vector<Color32>& colors32() const { return colors_; }
    bool SetColors(std::vector<Color32> colors);
    const std::vector<Vector2>& uv() const { return uv_; }
    bool SetUVs(std::vector<Vector2> uv);

    int subMeshCount() const { return static_cast<int>(submeshes_.size()); }
    // Grows with empty submeshes or drops the last ones.
    void SetSubMeshCount(int count);
    // Three indices a triangle. Refused with an error when the count is not a multiple of 3 or
    // an index is not below vertexCount(). A submesh past the end grows the count.
    bool SetTriangles(std::vector<std::uint32_t> triangles, int submesh = 0,
                      bool calculateBounds = true);
    const std::vector<std::uint32_t>& GetTriangles(int submesh = 0) const;
    // Every submesh's indices, in order.
    std::vector<std::uint32_t> triangles() const;
    int triangleCount() const;

    // Smooth normals: each vertex gets the area-weighted mean of its triangles' normals, so
    // vertices that faces do not share give flat faces.
    void RecalculateNormals();
    void RecalculateBounds();
    // Tangents from the UVs (needs normals and UVs; else left as they are).
    void RecalculateTangents();
    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }

    void MarkDynamic() { dynamic_ = true; }
    bool isDynamic() const { return dynamic_; }
    // Everything gone (the name and dynamic flag stay).
    void Clear();

    std::uint64_t id() const { return id_; }
    std::uint64_t version() const { return version_; }

private:
    void Touch() { ++version_; }

    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Color32> colors_;
    std::vector<Vector2> uv_;
    std::vector<std::vector<std::uint32_t>> submeshes_;
    Bounds bounds_;
    bool dynamic_ = false;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
};

}  // namespace engine
