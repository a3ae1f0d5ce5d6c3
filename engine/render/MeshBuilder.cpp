/*
 * Collects simple shapes into parallel vertex lists plus one index list, then copies them into a
 * Mesh. Each vertex is transformed by the top of stack_ and given the current color_ as it is
 * added, so later changes to either affect only later shapes. Every path that adds a vertex must
 * append to positions_, normals_, colors_ and uv_ alike, or the mesh setters will refuse the
 * lists. Faces are wound clockwise seen from outside. AppendTo and Build leave the builder
 * unchanged, so it can be used again.
 */
#include "engine/render/MeshBuilder.h"

#include <cassert>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Two unit vectors at right angles to the axis and to each other.
void Basis(const Vector3& axis, Vector3& u, Vector3& v) {
    const Vector3 n = Vec3::Normalized(axis);
    // The helper must not be parallel to the axis, or the cross product vanishes. For an axis
    // along Y, Right is used and gives u = +Z and v = +X.
    const Vector3 helper = std::abs(n.y) < 0.9f ? Vec3::Up : Vec3::Right;
    u = Vec3::Normalized(Vec3::Cross(helper, n));
    v = Vec3::Cross(n, u);
}

}  // namespace

// The identity at the bottom means stack_.back() is valid even when nothing was pushed.
MeshBuilder::MeshBuilder() : stack_{Matrix4x4{1.0f}} {}

void MeshBuilder::PushTransform(const Matrix4x4& transform) {
    // The new transform applies first and the enclosing ones after it, so nested pushes work in
    // their parent's space.
    stack_.push_back(stack_.back() * transform);
}

void MeshBuilder::PopTransform() {
    assert(stack_.size() > 1 && "PopTransform without PushTransform");
    // Where asserts are compiled out, an extra pop is ignored and the bottom identity survives.
    if (stack_.size() > 1) {
        stack_.pop_back();
    }
}

Vector3 MeshBuilder::Point(const Vector3& p) const {
    return Mat4::MultiplyPoint3x4(stack_.back(), p);
}

Vector3 MeshBuilder::Direction(const Vector3& d) const {
    // The inverse transpose keeps normals perpendicular to surfaces under uneven scale: scaling X
    // by 2 turns direction (1,1,0) into (0.5,1,0) before normalising. The 3x3 part must be
    // invertible, so no axis may be scaled to zero.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(stack_.back())));
    return Vec3::Normalized(normalMatrix * d);
}

// Returns the new vertex's index for use with AddIndices, which lets several triangles share it.
std::uint32_t MeshBuilder::AddVertex(const Vector3& position, const Vector3& normal,
                                     const Vector2& uv) {
    positions_.push_back(Point(position));
    normals_.push_back(Direction(normal));
    colors_.push_back(color_);
    uv_.push_back(uv);
    return static_cast<std::uint32_t>(positions_.size() - 1);
}

void MeshBuilder::AddIndices(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices_.insert(indices_.end(), {a, b, c});
}

void MeshBuilder::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c) {
    // Corners are transformed before the normal is taken, so it always follows the final winding.
    // The three vertices belong to this triangle alone, which gives a flat face.
    const Vector3 wa = Point(a), wb = Point(b), wc = Point(c);
    const Vector3 normal = Vec3::Normalized(Vec3::Cross(wb - wa, wc - wa));
    const auto base = static_cast<std::uint32_t>(positions_.size());
    for (const Vector3& p : {wa, wb, wc}) {
        positions_.push_back(p);
        normals_.push_back(normal);
        colors_.push_back(color_);
    }
    uv_.insert(uv_.end(), {{0, 0}, {0, 1}, {1, 1}});
    indices_.insert(indices_.end(), {base, base + 1, base + 2});
}

void MeshBuilder::AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
    const Vector3 wa = Point(a), wb = Point(b), wc = Point(c), wd = Point(d);
    // Adds the cross products of both halves, so a quad that is not quite flat gets one
    // area-weighted normal.
    const Vector3 normal =
        Vec3::Normalized(Vec3::Cross(wb - wa, wc - wa) + Vec3::Cross(wc - wa, wd - wa));
    const auto base = static_cast<std::uint32_t>(positions_.size());
    for (const Vector3& p : {wa, wb, wc, wd}) {
        positions_.push_back(p);
        normals_.push_back(normal);
        colors_.push_back(color_);
    }
    uv_.insert(uv_.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    // Splits along the a-c diagonal. With 8 vertices already stored the indices are 8, 9, 10 and
    // 8, 10, 11.
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void MeshBuilder::AddBox(const Vector3& centre, const Vector3& size) {
    AddTaperedBox(centre, size, 0.0f, 0.0f);
}

void MeshBuilder::AddTaperedBox(const Vector3& centre, const Vector3& size, float taperX,
                                float taperZ) {
    const Vector3 h = size * 0.5f;
    // Taper shrinks only the top: 0 keeps the full width and 1 closes it to the centre line. A
    // size.x of 4 with taperX 0.25 gives h.x = 2 and tx = 1.5.
    const float tx = h.x * (1.0f - Mathf::Clamp01(taperX));
    const float tz = h.z * (1.0f - Mathf::Clamp01(taperZ));
    const Vector3 c = centre;
    // Bottom corners then top corners.
    const Vector3 b0{c.x - h.x, c.y - h.y, c.z - h.z}, b1{c.x + h.x, c.y - h.y, c.z - h.z};
    const Vector3 b2{c.x + h.x, c.y - h.y, c.z + h.z}, b3{c.x - h.x, c.y - h.y, c.z + h.z};
    const Vector3 t0{c.x - tx, c.y + h.y, c.z - tz}, t1{c.x + tx, c.y + h.y, c.z - tz};
    const Vector3 t2{c.x + tx, c.y + h.y, c.z + tz}, t3{c.x - tx, c.y + h.y, c.z + tz};
    AddQuad(t0, t3, t2, t1);  // top
    AddQuad(b0, b1, b2, b3);  // bottom
    AddQuad(b0, t0, t1, b1);  // back (-Z)
    AddQuad(b2, t2, t3, b3);  // front (+Z)
    AddQuad(b3, t3, t0, b0);  // left (-X)
    AddQuad(b1, t1, t2, b2);  // right (+X)
}

void MeshBuilder::AddCylinder(const Vector3& from, const Vector3& to, float radiusFrom,
                              float radiusTo, int sides, bool caps, bool smooth) {
    sides = std::max(3, sides);
    const Vector3 axis = to - from;
    // Without a length there is no axis to build a basis from, so nothing is added.
    if (Vec3::SqrMagnitude(axis) <= 0.0f) {
        return;
    }
    Vector3 u, v;
    Basis(axis, u, v);
    // A point on the circle round a centre. i may equal sides, which is a full turn and lands back
    // on point 0 apart from rounding.
    auto ring = [&](const Vector3& centre, float radius, int i) {
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(sides);
        return centre + (u * std::cos(a) + v * std::sin(a)) * radius;
    };
    // Shared normals are used only when both ends have a radius; a cone with a pointed end takes
    // the flat path below even if smooth is set.
    if (smooth && radiusFrom > 0.0f && radiusTo > 0.0f) {
        // Shared side vertices with normals straight out from the axis (tilted by the taper).
        const Vector3 n = Vec3::Normalized(axis);
        // Radii 2 and 1 over a length of 4 give a slope of 0.25, leaning the normals towards the
        // narrower end.
        const float slope = (radiusFrom - radiusTo) / Vec3::Magnitude(axis);
        std::vector<std::uint32_t> low(static_cast<std::size_t>(sides)),
            high(static_cast<std::size_t>(sides));
        for (int i = 0; i < sides; ++i) {
            const Vector3 out = Vec3::Normalized(ring(Vector3{0.0f}, 1.0f, i) + n * slope);
            low[static_cast<std::size_t>(i)] = AddVertex(ring(from, radiusFrom, i), out);
            high[static_cast<std::size_t>(i)] = AddVertex(ring(to, radiusTo, i), out);
        }
        for (int i = 0; i < sides; ++i) {
            const auto a = static_cast<std::size_t>(i),
                       b = static_cast<std::size_t>((i + 1) % sides);
            AddIndices(low[a], low[b], high[b]);
            AddIndices(low[a], high[b], high[a]);
        }
        if (caps) {
            for (int i = 0; i < sides; ++i) {
                // Caps get vertices of their own, so their flat normals do not mix with the side
                // normals and the rim stays sharp.
                AddTriangle(from, ring(from, radiusFrom, i + 1), ring(from, radiusFrom, i));
                AddTriangle(to, ring(to, radiusTo, i), ring(to, radiusTo, i + 1));
            }
        }
        return;
    }
    for (int i = 0; i < sides; ++i) {
        const Vector3 a0 = ring(from, radiusFrom, i), a1 = ring(from, radiusFrom, i + 1);
        const Vector3 b0 = ring(to, radiusTo, i), b1 = ring(to, radiusTo, i + 1);
        // An end with no radius collapses to a point, so the side becomes a triangle instead of a
        // quad.
        if (radiusTo <= 0.0f) {
            AddTriangle(a0, a1, to);
        } else if (radiusFrom <= 0.0f) {
            AddTriangle(from, b1, b0);
        } else {
            AddQuad(a0, a1, b1, b0);
        }
        if (caps) {
            if (radiusFrom > 0.0f) {
                AddTriangle(from, a1, a0);
            }
            if (radiusTo > 0.0f) {
                AddTriangle(to, b0, b1);
            }
        }
    }
}

void MeshBuilder::AddSphere(const Vector3& centre, const Vector3& radii, int rings, int segments,
                            bool smooth) {
    rings = std::max(2, rings);
    segments = std::max(3, segments);
    // Ring 0 is the +Y pole and the last ring the -Y pole; segments run round the Y axis.
    auto unitAt = [&](int ring, int segment) {
        const float polar = Mathf::PI * static_cast<float>(ring) / static_cast<float>(rings);
        const float around =
            2.0f * Mathf::PI * static_cast<float>(segment) / static_cast<float>(segments);
        return Vector3{std::sin(polar) * std::cos(around), std::cos(polar),
                       std::sin(polar) * std::sin(around)};
    };
    auto point = [&](int ring, int segment) { return centre + unitAt(ring, segment) * radii; };
    if (smooth) {
        // The normal of an ellipsoid at a point is the point's unit direction divided by the radii.
        std::vector<std::uint32_t> grid;
        for (int r = 0; r <= rings; ++r) {
            // The inclusive bound repeats the first column at the seam. With 8 rings and 16
            // segments that is 9 x 17 = 153 vertices, and at(2, 3) is 2 * 17 + 3 = 37.
            for (int g = 0; g <= segments; ++g) {
                const Vector3 unit = unitAt(r, g);
                // Divides by the radii, so none of them may be zero on the smooth path.
                grid.push_back(AddVertex(centre + unit * radii, Vec3::Normalized(unit / radii)));
            }
        }
        const auto at = [&](int r, int g) {
            return grid[static_cast<std::size_t>(r * (segments + 1) + g)];
        };
        for (int r = 0; r < rings; ++r) {
            for (int g = 0; g < segments; ++g) {
                // All points of a pole ring coincide, so the triangle with two corners there has
                // no area and is skipped: the first one in the top row, the second in the bottom
                // row.
                if (r > 0) {
                    AddIndices(at(r, g), at(r, g + 1), at(r + 1, g + 1));
                }
                if (r < rings - 1) {
                    AddIndices(at(r, g), at(r + 1, g + 1), at(r + 1, g));
                }
            }
        }
        return;
    }
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const Vector3 a = point(r, s), b = point(r, s + 1), c = point(r + 1, s + 1),
                          d = point(r + 1, s);
            // Same rule for flat faces: c and d differ in the top row while a and b are the pole,
            // and the reverse holds in the bottom row.
            if (r == 0) {
                AddTriangle(a, c, d);
            } else if (r == rings - 1) {
                AddTriangle(a, b, d);
            } else {
                AddQuad(a, b, c, d);
            }
        }
    }
}

void MeshBuilder::AddTorus(const Vector3& centre, const Vector3& axis, float majorRadius,
                           float minorRadius, int segments, int sides, bool smooth) {
    segments = std::max(3, segments);
    sides = std::max(3, sides);
    Vector3 u, v;
    Basis(axis, u, v);
    const Vector3 n = Vec3::Normalized(axis);
    // segment goes round the axis and side round the tube. With radii 3 and 1, side 0 lies 4 from
    // the axis and the side half a turn on lies 2 from it.
    auto point = [&](int segment, int side) {
        const float a =
            2.0f * Mathf::PI * static_cast<float>(segment) / static_cast<float>(segments);
        const float b = 2.0f * Mathf::PI * static_cast<float>(side) / static_cast<float>(sides);
        const Vector3 out = u * std::cos(a) + v * std::sin(a);
        return centre + out * (majorRadius + minorRadius * std::cos(b)) +
               n * (minorRadius * std::sin(b));
    };
    if (smooth) {
        std::vector<std::uint32_t> grid;
        for (int s = 0; s < segments; ++s) {
            const float a = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            const Vector3 out = u * std::cos(a) + v * std::sin(a);
            for (int t = 0; t < sides; ++t) {
                const float b =
                    2.0f * Mathf::PI * static_cast<float>(t) / static_cast<float>(sides);
                // out and n are perpendicular unit vectors, so this mix is already a unit normal
                // pointing away from the tube's centre.
                grid.push_back(AddVertex(point(s, t), out * std::cos(b) + n * std::sin(b)));
            }
        }
        // Both directions close on themselves, so the modulo reuses the first row and column
        // instead of storing them twice. With 12 segments and 8 sides, at(12, 8) is vertex 0.
        const auto at = [&](int s, int t) {
            return grid[static_cast<std::size_t>((s % segments) * sides + (t % sides))];
        };
        for (int s = 0; s < segments; ++s) {
            for (int t = 0; t < sides; ++t) {
                AddIndices(at(s, t), at(s + 1, t), at(s + 1, t + 1));
                AddIndices(at(s, t), at(s + 1, t + 1), at(s, t + 1));
            }
        }
        return;
    }
    for (int s = 0; s < segments; ++s) {
        for (int t = 0; t < sides; ++t) {
            AddQuad(point(s, t), point(s + 1, t), point(s + 1, t + 1), point(s, t + 1));
        }
    }
}

// Adds the shapes to submesh 0 and leaves the indices of other submeshes alone. Tangents are
// dropped once vertices are added, because SetVertices clears lists of the old length.
void MeshBuilder::AppendTo(Mesh& mesh) const {
    std::vector<Vector3> positions = mesh.vertices();
    std::vector<Vector3> normals = mesh.normals();
    std::vector<Color32> colors = mesh.colors32();
    std::vector<Vector2> uv = mesh.uv();
    const auto base = static_cast<std::uint32_t>(positions.size());
    // Fills in attributes the mesh did not have, so that the appended values line up with their
    // own vertices.
    normals.resize(positions.size(), Vec3::Up);
    colors.resize(positions.size(), Color32{255, 255, 255, 255});
    uv.resize(positions.size(), Vector2{0.0f});
    positions.insert(positions.end(), positions_.begin(), positions_.end());
    normals.insert(normals.end(), normals_.begin(), normals_.end());
    colors.insert(colors.end(), colors_.begin(), colors_.end());
    uv.insert(uv.end(), uv_.begin(), uv_.end());
    std::vector<std::uint32_t> indices = mesh.GetTriangles(0);
    for (std::uint32_t i : indices_) {
        // Builder indices count from 0, so they move past the existing vertices: on a mesh with 4,
        // index 0 becomes 4.
        indices.push_back(base + i);
    }
    // Positions must go in first, since the other setters check against the new vertex count.
    // SetTriangles comes last and also refreshes the bounds.
    mesh.SetVertices(std::move(positions));
    mesh.SetNormals(std::move(normals));
    mesh.SetColors(std::move(colors));
    mesh.SetUVs(std::move(uv));
    mesh.SetTriangles(std::move(indices), 0);
}

// Copies the lists into a new mesh in the same order as AppendTo. An empty builder gives an empty
// mesh, as empty lists pass the checks.
std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) const {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->SetVertices(positions_);
    mesh->SetNormals(normals_);
    mesh->SetColors(colors_);
    mesh->SetUVs(uv_);
    mesh->SetTriangles(indices_);
    return mesh;
}

}  // namespace engine
