/*
 * Pushes mesh vertices near a hit along the impact velocity and later eases them back. Setup
 * records each mesh's undamaged vertices, and both denting and repair measure against that record,
 * so it has to be taken before the first dent. A collision goes through Impact, which filters and
 * scales it, to DeformationMesh, which moves the vertices of one mesh. Repair switches on a
 * process that Update advances every frame until all vertices are close to the record. The two
 * flags _isRepairing and _isRepaired carry that state between calls.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/MeshDeformation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collision.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace VOXA {

// Copies the settings and mesh references only. The recorded vertices, timers and flags start
// fresh, so the copy's own Start records its own meshes.
MeshDeformation::MeshDeformation(const MeshDeformation& other)
    : engine::Behaviour(other),
      deformable(other.deformable),
      deformationAmount(other.deformationAmount),
      deformationRadius(other.deformationRadius),
      maxDeformation(other.maxDeformation),
      repairSpeed(other.repairSpeed),
      deformableMeshes(other.deformableMeshes) {}

// Copied references still name the source's filters, and this swaps them for their remapped
// counterparts. It has to happen before Start, because Setup records whichever filters the list
// holds then.
void MeshDeformation::RemapReferences(const engine::ObjectRemap& remap) {
    for (auto& mesh : deformableMeshes) {
        mesh = remap.Remap(mesh);
    }
}

void MeshDeformation::Start() {
    Setup();
}

void MeshDeformation::Setup() {
    // A second run would record dented vertices as the undamaged shape.
    if (_initialized) {
        return;
    }
    _orginalVerts.clear();
    for (const auto& ref : deformableMeshes) {
        engine::MeshFilter* filter = ref.get();
        if (filter == nullptr) {
            // An empty record keeps the indices of _orginalVerts in step with deformableMeshes.
            // With the second of three filters gone, the third still finds its shape at index 2.
            _orginalVerts.emplace_back();
            continue;
        }
        // The object's own copy: a dent must not spread to every car sharing the mesh.
        engine::Mesh& mesh = filter->mesh();
        mesh.MarkDynamic();
        _orginalVerts.push_back(mesh.vertices());
    }
    _initialized = true;
}

// Only the first contact point makes a dent, however many the collision reports.
void MeshDeformation::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.contactCount() == 0) {
        return;
    }
    Impact(collision.GetContact(0).point, collision.relativeVelocity());
}

// Ignores hits before Setup, while deforming is switched off, during the pause after the last
// accepted hit, and at or below _minVelocity: 2 m/s leaves no mark, 2.1 m/s can.
void MeshDeformation::Impact(const engine::Vector3& point,
                             const engine::Vector3& relativeVelocity) {
    if (!_initialized || !deformable || engine::Time::time() < _nextTimeDeform ||
        engine::Vec3::Magnitude(relativeVelocity) <= _minVelocity) {
        return;
    }
    // RepairMesh returns early while this is true, so a new dent has to clear it. A repair already
    // running then takes in the new dent as well.
    _isRepaired = false;
    const engine::Vector3 velocity = relativeVelocity * 0.02f;
    for (std::size_t i = 0; i < deformableMeshes.size(); ++i) {
        if (engine::MeshFilter* filter = deformableMeshes[i].get()) {
            DeformationMesh(filter->mesh(), filter->transform(), point, velocity,
                            static_cast<int>(i));
        }
    }
    // The pause starts even when no vertex was within reach, so a burst of contacts costs one pass
    // over the meshes per 0.1 s.
    _nextTimeDeform = engine::Time::time() + _delayTimeDeform;
}

// The index i selects the recorded shape and must be the mesh's place in deformableMeshes; an
// index outside the record changes nothing. Point and velocity arrive in world space and are
// brought into the mesh's local space, where the vertices, the radius and the limit are compared.
bool MeshDeformation::DeformationMesh(engine::Mesh& mesh, const engine::Transform& t,
                                      const engine::Vector3& contactPoint,
                                      const engine::Vector3& contactVelocity, int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= _orginalVerts.size()) {
        return false;
    }
    const std::vector<engine::Vector3>& original = _orginalVerts[static_cast<std::size_t>(i)];
    const engine::Vector3 localPoint = t.InverseTransformPoint(contactPoint);
    const engine::Vector3 localVelocity = t.InverseTransformDirection(contactVelocity);
    std::vector<engine::Vector3> vertices = mesh.vertices();
    bool moved = false;
    for (std::size_t v = 0; v < vertices.size() && v < original.size(); ++v) {
        const float d = engine::Vec3::Magnitude(vertices[v] - localPoint);
        if (d > deformationRadius) {
            continue;
        }
        // The push fades linearly to zero at the radius. With the default radius 0.5 and amount 1,
        // a 10 m/s hit arrives here as 0.2, so a vertex 0.1 away moves 0.2 * 0.4 = 0.08.
        vertices[v] += localVelocity * (deformationRadius - d) * deformationAmount;
        const engine::Vector3 offset = vertices[v] - original[v];
        const float distance = engine::Vec3::Magnitude(offset);
        // Measured from the undamaged position and not from the last one, so repeated hits cannot
        // add up past the limit. The excess is cut along the offset's direction: an offset of 0.4
        // is shortened to 0.25. The division needs distance above zero, which holds for any limit
        // of zero or more.
        if (distance > maxDeformation) {
            vertices[v] = original[v] + offset / distance * maxDeformation;
        }
        moved = true;
    }
    if (moved) {
        mesh.SetVertices(std::move(vertices));
        mesh.RecalculateNormals();
        mesh.RecalculateBounds();
    }
    return moved;
}

// Takes the first repair step at once; Update does the rest.
void MeshDeformation::Repair() {
    if (!_initialized) {
        return;
    }
    _isRepairing = true;
    RepairMesh();
}

void MeshDeformation::Update() {
    RepairMesh();
}

void MeshDeformation::RepairMesh() {
    if (!_initialized || !_isRepairing || _isRepaired) {
        return;
    }
    // Assumed done until a vertex of any mesh proves otherwise below.
    _isRepaired = true;
    // A fraction of the way each frame; more than all of it would overshoot the shape.
    const float fraction = engine::Mathf::Clamp01(engine::Time::deltaTime() * repairSpeed);
    for (std::size_t i = 0; i < deformableMeshes.size() && i < _orginalVerts.size(); ++i) {
        engine::MeshFilter* filter = deformableMeshes[i].get();
        if (filter == nullptr) {
            continue;
        }
        engine::Mesh& mesh = filter->mesh();
        std::vector<engine::Vector3> vertices = mesh.vertices();
        const std::vector<engine::Vector3>& original = _orginalVerts[i];
        for (std::size_t v = 0; v < vertices.size() && v < original.size(); ++v) {
            // Each step closes a share of the remaining gap, so the motion slows as it nears the
            // shape. At repairSpeed 3 and a 0.02 s frame the share is 0.06, and a gap of 0.25
            // shrinks to 0.235. Since the gap never quite closes this way, 0.002 or less counts as
            // restored.
            vertices[v] += (original[v] - vertices[v]) * fraction;
            if (engine::Vec3::Magnitude(vertices[v] - original[v]) > _minVertsDistanceToRestore) {
                _isRepaired = false;
            }
        }
        mesh.SetVertices(std::move(vertices));
        mesh.RecalculateNormals();
        mesh.RecalculateBounds();
    }
    if (_isRepaired) {
        _isRepairing = false;
    }
}

// Measured in each mesh's local space. Gives 0 before Setup, when there is no record to compare
// with.
float MeshDeformation::MaxDisplacement() const {
    float largest = 0.0f;
    for (std::size_t i = 0; i < deformableMeshes.size() && i < _orginalVerts.size(); ++i) {
        const engine::MeshFilter* filter = deformableMeshes[i].get();
        const engine::Mesh* mesh = filter ? filter->sharedMesh().get() : nullptr;
        if (mesh == nullptr) {
            continue;
        }
        const auto& vertices = mesh->vertices();
        for (std::size_t v = 0; v < vertices.size() && v < _orginalVerts[i].size(); ++v) {
            largest = std::max(largest, engine::Vec3::Magnitude(vertices[v] - _orginalVerts[i][v]));
        }
    }
    return largest;
}

}  // namespace VOXA
