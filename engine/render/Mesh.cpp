/*
 * Stores vertex attributes and submesh index lists, checks edits against the current vertex count,
 * and derives normals, tangents and bounds from them. Positions have to be set first, because the
 * attribute and index setters measure their input against vertices_. Edits to the geometry lists
 * finish with Touch(), which raises the version. GPU resources are tied to the mesh id, so that id
 * must stay unique to one object.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"
#include "engine/render/GpuResources.h"

namespace engine {
namespace {

std::uint64_t NextMeshId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// An empty list passes because it means the attribute is absent. With 4 vertices, 0 or 4 values
// are accepted and 3 are refused.
template <class T>
bool CheckCount(const Mesh& mesh, const std::vector<T>& values, const char* what) {
    if (values.empty() || static_cast<int>(values.size()) == mesh.vertexCount()) {
        return true;
    }
    Log::Error("Mesh '" + mesh.name() + "': " + std::to_string(values.size()) + " " + what +
               " for " + std::to_string(mesh.vertexCount()) + " vertices");
    return false;
}

// GetTriangles returns a reference, so the empty result needs storage that outlives the call.
const std::vector<std::uint32_t>& NoIndices() {
    static const std::vector<std::uint32_t> none;
    return none;
}

}  // namespace

// Starts with one empty submesh, so index 0 exists before any triangles are set.
Mesh::Mesh(std::string name) : name_(std::move(name)), submeshes_(1), id_(NextMeshId()) {}

Mesh::~Mesh() {
    GpuResources::ReleaseMesh(id_);
}

// The copy needs its own id: the destructor releases GPU resources by id, and a shared one would
// release those of the other mesh. Its version starts afresh at 1.
Mesh::Mesh(const Mesh& other)
    : name_(other.name_),
      vertices_(other.vertices_),
      normals_(other.normals_),
      tangents_(other.tangents_),
      colors_(other.colors_),
      uv_(other.uv_),
      submeshes_(other.submeshes_),
      bounds_(other.bounds_),
      dynamic_(other.dynamic_),
      id_(NextMeshId()) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this != &other) {
        name_ = other.name_;
        vertices_ = other.vertices_;
        normals_ = other.normals_;
        tangents_ = other.tangents_;
        colors_ = other.colors_;
        uv_ = other.uv_;
        submeshes_ = other.submeshes_;
        bounds_ = other.bounds_;
        dynamic_ = other.dynamic_;
        // The id stays, so this mesh's own version must move on. Taking the other's number instead
        // could match one already seen for this id and hide the change.
        Touch();
    }
    return *this;
}

// With an unchanged count, attributes and indices are kept, which suits moving vertices about.
// bounds_ is not updated here; SetTriangles does that by default, or RecalculateBounds can be
// called.
void Mesh::SetVertices(std::vector<Vector3> vertices) {
    const bool sameCount = vertices.size() == vertices_.size();
    vertices_ = std::move(vertices);
    if (!sameCount) {
        const std::size_t n = vertices_.size();
        auto fit = [n](auto& list) {
            if (list.size() != n) {
                list.clear();
            }
        };
        fit(normals_);
        fit(tangents_);
        fit(colors_);
        fit(uv_);
        for (auto& indices : submeshes_) {
            // A submesh with any index out of range is emptied whole. Going from 4 vertices to 3
            // clears {0, 1, 2, 0, 2, 3} because of the 3, but keeps {0, 1, 2}.
            const bool inRange =
                std::all_of(indices.begin(), indices.end(), [n](std::uint32_t i) { return i < n; });
            if (!inRange) {
                indices.clear();
            }
        }
    }
    Touch();
}

bool Mesh::SetNormals(std::vector<Vector3> normals) {
    if (!CheckCount(*this, normals, "normals")) {
        return false;
    }
    normals_ = std::move(normals);
    Touch();
    return true;
}

bool Mesh::SetTangents(std::vector<Vector4> tangents) {
    if (!CheckCount(*this, tangents, "tangents")) {
        return false;
    }
    tangents_ = std::move(tangents);
    Touch();
    return true;
}

bool Mesh::SetColors(std::vector<Color32> colors) {
    if (!CheckCount(*this, colors, "colours")) {
        return false;
    }
    colors_ = std::move(colors);
    Touch();
    return true;
}

bool Mesh::SetUVs(std::vector<Vector2> uv) {
    if (!CheckCount(*this, uv, "UVs")) {
        return false;
    }
    uv_ = std::move(uv);
    Touch();
    return true;
}

void Mesh::SetSubMeshCount(int count) {
    submeshes_.resize(static_cast<std::size_t>(std::max(0, count)));
    Touch();
}

// All checks come before the first change, so a refused call leaves the mesh as it was.
bool Mesh::SetTriangles(std::vector<std::uint32_t> triangles, int submesh, bool calculateBounds) {
    if (submesh < 0) {
        Log::Error("Mesh '" + name_ + "': negative submesh index");
        return false;
    }
    if (triangles.size() % 3 != 0) {
        Log::Error("Mesh '" + name_ + "': " + std::to_string(triangles.size()) +
                   " indices is not a whole number of triangles");
        return false;
    }
    const auto count = static_cast<std::uint32_t>(vertices_.size());
    const auto bad = std::find_if(triangles.begin(), triangles.end(),
                                  [count](std::uint32_t i) { return i >= count; });
    if (bad != triangles.end()) {
        Log::Error("Mesh '" + name_ + "': index " + std::to_string(*bad) + " is out of range for " +
                   std::to_string(count) + " vertices");
        return false;
    }
    if (submesh >= subMeshCount()) {
        // Submeshes in between are created empty: setting submesh 2 on a mesh that has one gives
        // three, with submesh 1 empty.
        submeshes_.resize(static_cast<std::size_t>(submesh) + 1);
    }
    submeshes_[static_cast<std::size_t>(submesh)] = std::move(triangles);
    if (calculateBounds) {
        RecalculateBounds();
    }
    Touch();
    return true;
}

const std::vector<std::uint32_t>& Mesh::GetTriangles(int submesh) const {
    if (submesh < 0 || submesh >= subMeshCount()) {
        return NoIndices();
    }
    return submeshes_[static_cast<std::size_t>(submesh)];
}

std::vector<std::uint32_t> Mesh::triangles() const {
    std::vector<std::uint32_t> all;
    for (const auto& indices : submeshes_) {
        all.insert(all.end(), indices.begin(), indices.end());
    }
    return all;
}

int Mesh::triangleCount() const {
    std::size_t count = 0;
    for (const auto& indices : submeshes_) {
        count += indices.size() / 3;
    }
    return static_cast<int>(count);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(vertices_.size(), Vector3{0.0f});
    for (const auto& indices : submeshes_) {
        // Written as i + 2 < size() because size() - 2 would wrap round to a huge unsigned value
        // for an empty list.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vector3& a = vertices_[indices[i]];
            const Vector3& b = vertices_[indices[i + 1]];
            const Vector3& c = vertices_[indices[i + 2]];
            // Clockwise seen from the front (left-handed): (b - a) x (c - a) points out.
            const Vector3 faceNormal = Vec3::Cross(b - a, c - a);
            normals[indices[i]] += faceNormal;
            normals[indices[i + 1]] += faceNormal;
            normals[indices[i + 2]] += faceNormal;
        }
    }
    for (Vector3& n : normals) {
        n = Vec3::Normalized(n);
    }
    normals_ = std::move(normals);
    Touch();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds{};
        return;
    }
    // Starts from a real vertex; starting from zero would pull the origin into every box.
    Vector3 low = vertices_.front();
    Vector3 high = vertices_.front();
    for (const Vector3& v : vertices_) {
        low = Vec3::Min(low, v);
        high = Vec3::Max(high, v);
    }
    bounds_ = Bounds::FromMinMax(low, high);
}

// Solves each triangle's edges for the directions in which U and V grow, sums those per vertex,
// then makes the result perpendicular to the normal.
void Mesh::RecalculateTangents() {
    if (normals_.size() != vertices_.size() || uv_.size() != vertices_.size()) {
        return;
    }
    std::vector<Vector3> tan(vertices_.size(), Vector3{0.0f});
    std::vector<Vector3> bitan(vertices_.size(), Vector3{0.0f});
    for (const auto& indices : submeshes_) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const std::uint32_t ia = indices[i], ib = indices[i + 1], ic = indices[i + 2];
            const Vector3 e1 = vertices_[ib] - vertices_[ia];
            const Vector3 e2 = vertices_[ic] - vertices_[ia];
            const Vector2 d1 = uv_[ib] - uv_[ia];
            const Vector2 d2 = uv_[ic] - uv_[ia];
            const float det = d1.x * d2.y - d2.x * d1.y;
            // Zero means the triangle covers no area in UV space, so it has no usable direction
            // and the division below would fail.
            if (det == 0.0f) {
                continue;
            }
            const float r = 1.0f / det;
            // For UVs (0,0), (0,1), (1,1), d1 is (0,1), d2 is (1,1) and det is -1. That gives t =
            // e2 - e1, the edge along which U grows, and b = e1.
            const Vector3 t = (e1 * d2.y - e2 * d1.y) * r;
            const Vector3 b = (e2 * d1.x - e1 * d2.x) * r;
            for (std::uint32_t v : {ia, ib, ic}) {
                tan[v] += t;
                bitan[v] += b;
            }
        }
    }
    std::vector<Vector4> tangents(vertices_.size());
    for (std::size_t v = 0; v < vertices_.size(); ++v) {
        const Vector3& n = normals_[v];
        // Removes the part of the summed tangent that lies along the normal before normalising.
        const Vector3 t = Vec3::Normalized(tan[v] - n * Vec3::Dot(n, tan[v]));
        // w records handedness: -1 where the UVs are mirrored, so that cross(n, t) * w points the
        // way V grows.
        const float w = Vec3::Dot(Vec3::Cross(n, t), bitan[v]) < 0.0f ? -1.0f : 1.0f;
        tangents[v] = Vector4{t, w};
    }
    tangents_ = std::move(tangents);
    Touch();
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    colors_.clear();
    uv_.clear();
    // Returns to one empty submesh, as after construction.
    submeshes_.assign(1, {});
    bounds_ = Bounds{};
    Touch();
}

}  // namespace engine
