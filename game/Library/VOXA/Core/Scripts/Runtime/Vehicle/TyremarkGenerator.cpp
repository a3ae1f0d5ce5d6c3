/*
 * Turns the points where wheels slip into strips of quads. Add stores a section in the ring and
 * UpdateMesh writes the quad that joins it to its predecessor into the CPU arrays. LateUpdate then
 * hands those arrays to the mesh through Upload if anything changed. Section i owns vertices 4i to
 * 4i+3 and triangle indices 6i to 6i+5, so overwriting a section replaces its own quad and no
 * other.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/TyremarkGenerator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace VOXA {
namespace {

// A vector too short to have a usable direction gives zero, which avoids dividing by nearly
// nothing.
engine::Vector3 NormalisedOrZero(const engine::Vector3& v) {
    const float length = engine::Vec3::Magnitude(v);
    return length > 1e-5f ? v / length : engine::Vector3(0.0f);
}

}  // namespace

// Takes the settings only; the copy builds its own mesh, arrays and ring in Setup, so the two
// never draw into the same mesh.
TyremarkGenerator::TyremarkGenerator(const TyremarkGenerator& other)
    : engine::Behaviour(other),
      maxMarks(other.maxMarks),
      groundOffset(other.groundOffset),
      minDistance(other.minDistance),
      material(other.material) {}

void TyremarkGenerator::Start() {
    Setup();
}

// Reached from Start, Add and Clear, whichever comes first. The _ready flag makes it run once,
// because another run would wipe the ring and the arrays.
void TyremarkGenerator::Setup() {
    if (_ready) {
        return;
    }
    _ready = true;
    // At least one section, since Add writes to the ring and takes a remainder by maxMarks. The
    // arrays are sized from this value, so maxMarks must not change afterwards.
    maxMarks = std::max(1, maxMarks);
    const auto count = static_cast<std::size_t>(maxMarks);
    _marks.assign(count, MarkSection{});
    engine::GameObject& object = gameObject();
    engine::MeshFilter* filter = object.GetComponent<engine::MeshFilter>();
    if (filter == nullptr) {
        filter = &object.AddComponent<engine::MeshFilter>();
    }
    engine::MeshRenderer* renderer = object.GetComponent<engine::MeshRenderer>();
    if (renderer == nullptr) {
        renderer = &object.AddComponent<engine::MeshRenderer>();
    }
    _meshFilter = *filter;
    _meshRenderer = *renderer;
    _markMesh = std::make_shared<engine::Mesh>("Tyremarks");
    _markMesh->MarkDynamic();
    filter->SetSharedMesh(_markMesh);
    _vertices.assign(count * 4, engine::Vector3(0.0f));
    _normal.assign(count * 4, engine::Vector3(0.0f));
    _tangents.assign(count * 4, engine::Vector4(0.0f));
    _colors.assign(count * 4, engine::Color32{});
    _uvs.assign(count * 4, engine::Vector2(0.0f));
    // With all indices 0 every triangle collapses to a point, so unused sections draw nothing.
    _tris.assign(count * 6, 0u);
    renderer->SetShadowCastingMode(engine::ShadowCastingMode::Off);
    renderer->SetReceiveShadows(false);
    if (material) {
        renderer->SetSharedMaterial(material);
    }
    // Section positions are world positions.
    transform().SetPosition(engine::Vector3(0.0f));
    // The object must stay at the origin without rotation, or all marks would shift with it.
    transform().SetRotation(engine::Quat::Identity);
}

// Pass -1 or the index an earlier call returned. Marks from several wheels interleave in the ring,
// so the predecessor is found by index and need not be the neighbouring slot.
int TyremarkGenerator::Add(const engine::Vector3& pos, const engine::Vector3& normal,
                           float intensity, float width, int lastIndex) {
    Setup();
    if (intensity > 1.0f) {
        intensity = 1.0f;
    }
    // Written as a negated comparison so that NaN is refused along with negative values.
    if (!(intensity >= 0.0f)) {
        return -1;
    }
    if (lastIndex >= maxMarks) {
        lastIndex = -1;
    }
    if (lastIndex > 0) {
        const engine::Vector3 delta = pos - _marks[static_cast<std::size_t>(lastIndex)].Pos;
        // Squared lengths spare the root. A wheel that has moved less than minDistance keeps its
        // section, so slow sliding does not use up the ring.
        if (engine::Vec3::Dot(delta, delta) < minDistance * minDistance) {
            return lastIndex;
        }
    }
    MarkSection& current = _marks[static_cast<std::size_t>(_markIndex)];
    // Lifted off the ground along the normal so the mark does not coincide with the road surface.
    current.Pos = pos + normal * groundOffset;
    current.Normal = normal;
    // Stored as a byte with the fraction cut off: 0.5 becomes 127.
    current.Intensity = static_cast<std::uint8_t>(intensity * 255.0f);
    current.LastIndex = lastIndex;
    if (lastIndex != -1) {
        MarkSection& last = _marks[static_cast<std::size_t>(lastIndex)];
        // The cross product of travel direction and ground normal points sideways, and half the
        // width each way gives the strip's two edges. If the travel runs along the normal, the
        // result is zero and both edges fall on the centre.
        const engine::Vector3 x =
            NormalisedOrZero(engine::Vec3::Cross(current.Pos - last.Pos, normal));
        const engine::Vector3 half = x * width * 0.5f;
        current.Posl = current.Pos + half;
        current.Posr = current.Pos - half;
        current.Tangent = engine::Vector4(x.x, x.y, x.z, 1.0f);
        if (last.LastIndex == -1) {
            last.Tangent = current.Tangent;
            last.Posl = current.Pos + half;
            last.Posr = current.Pos - half;
        }
    }
    UpdateMesh(_markIndex);
    const int used = _markIndex;
    // Wraps at the end: with 1024 sections, 1023 is followed by 0, and the oldest mark is
    // overwritten.
    _markIndex = (_markIndex + 1) % maxMarks;
    return used;
}

void TyremarkGenerator::UpdateMesh(int index) {
    engine::MeshRenderer* renderer = _meshRenderer.get();
    if (renderer == nullptr || !renderer->enabled()) {
        return;
    }
    const MarkSection& current = _marks[static_cast<std::size_t>(index)];
    // The first section of a chain has nothing to join to, so it gets no quad.
    if (current.LastIndex == -1) {
        return;
    }
    const MarkSection& last = _marks[static_cast<std::size_t>(current.LastIndex)];
    // For index 3 the vertices are 12 to 15 and the triangle indices start at 18. The previous
    // section supplies the first two vertices, this one the last two.
    const auto v = static_cast<std::size_t>(index) * 4;
    _vertices[v + 0] = last.Posl;
    _vertices[v + 1] = last.Posr;
    _vertices[v + 2] = current.Posl;
    _vertices[v + 3] = current.Posr;
    _normal[v + 0] = last.Normal;
    _normal[v + 1] = last.Normal;
    _normal[v + 2] = current.Normal;
    _normal[v + 3] = current.Normal;
    _tangents[v + 0] = last.Tangent;
    _tangents[v + 1] = last.Tangent;
    _tangents[v + 2] = current.Tangent;
    _tangents[v + 3] = current.Tangent;
    // The colour is black and the intensity goes into alpha, so a strip blends from one section's
    // strength to the next.
    _colors[v + 0] = engine::Color32{0, 0, 0, last.Intensity};
    _colors[v + 1] = engine::Color32{0, 0, 0, last.Intensity};
    _colors[v + 2] = engine::Color32{0, 0, 0, current.Intensity};
    _colors[v + 3] = engine::Color32{0, 0, 0, current.Intensity};
    _uvs[v + 0] = engine::Vector2(0.0f, 0.0f);
    _uvs[v + 1] = engine::Vector2(1.0f, 0.0f);
    _uvs[v + 2] = engine::Vector2(0.0f, 1.0f);
    _uvs[v + 3] = engine::Vector2(1.0f, 1.0f);
    const auto t = static_cast<std::size_t>(index) * 6;
    const auto base = static_cast<std::uint32_t>(v);
    // Two triangles share the diagonal between vertices 1 and 2, both wound the same way. For base
    // 12 they are 12, 14, 13 and 14, 15, 13.
    _tris[t + 0] = base;
    _tris[t + 1] = base + 2;
    _tris[t + 2] = base + 1;
    _tris[t + 3] = base + 2;
    _tris[t + 4] = base + 3;
    _tris[t + 5] = base + 1;
    _updated = true;
}

// Any number of Add calls in a frame ends in a single upload.
void TyremarkGenerator::LateUpdate() {
    if (!_updated) {
        return;
    }
    _updated = false;
    Upload();
}

void TyremarkGenerator::Upload() {
    if (!_markMesh) {
        return;
    }
    _markMesh->SetVertices(_vertices);
    _markMesh->SetNormals(_normal);
    _markMesh->SetTangents(_tangents);
    _markMesh->SetTriangles(_tris);
    _markMesh->SetColors(_colors);
    _markMesh->SetUVs(_uvs);
    if (!_setBounds) {
        // A 10 km cube: the marks are never culled.
        _markMesh->SetBounds(engine::Bounds(engine::Vector3(0.0f), engine::Vector3(10000.0f)));
        _setBounds = true;
    }
    if (engine::MeshFilter* filter = _meshFilter.get()) {
        filter->SetSharedMesh(_markMesh);
    }
}

void TyremarkGenerator::Clear() {
    Setup();
    std::fill(_vertices.begin(), _vertices.end(), engine::Vector3(0.0f));
    std::fill(_normal.begin(), _normal.end(), engine::Vector3(0.0f));
    std::fill(_tangents.begin(), _tangents.end(), engine::Vector4(0.0f));
    std::fill(_colors.begin(), _colors.end(), engine::Color32{});
    std::fill(_uvs.begin(), _uvs.end(), engine::Vector2(0.0f));
    std::fill(_tris.begin(), _tris.end(), 0u);
    // The blank arrays are uploaded right here, so LateUpdate has nothing left to send.
    _updated = false;
    Upload();
}

}  // namespace VOXA
