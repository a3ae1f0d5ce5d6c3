#pragma once
// Dents the kit vehicle's body meshes around a contact in proportion to the impact (never more
// than maxDeformation from the undamaged shape) and moves them back to shape on Repair. Each
// mesh filter gets its own mesh copy when the component starts, so templates stay undamaged.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {
class Mesh;
class MeshFilter;
class Transform;
}  // namespace engine

namespace VOXA {

class MeshDeformation : public engine::Behaviour {
public:
    MeshDeformation() = default;
    MeshDeformation(const MeshDeformation& other);
    MeshDeformation& operator=(const MeshDeformation&) = delete;

    bool IsDeformable() const { return deformable; }
    void SetIsDeformable(bool value) { deformable = value; }
    void Repair();
    void RepairMesh();
    // True when any vertex moved.
    bool DeformationMesh(engine::Mesh& mesh, const engine::Transform& t,
                         const engine::Vector3& contactPoint,
                         const engine::Vector3& contactVelocity, int i);
    // A dent at a world point from a relative velocity (m/s), as a contact would make one.
    void Impact(const engine::Vector3& point, const engine::Vector3& relativeVelocity);
    // The largest distance of any vertex from its undamaged place.
    float MaxDisplacement() const;
    bool IsRepairing() const { return _isRepairing; }
    bool IsRepaired() const { return _isRepaired; }

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    bool deformable = true;
    float deformationAmount = 1.0f;
    float deformationRadius = 0.5f;
    float maxDeformation = 0.25f;
    float repairSpeed = 3.0f;
    std::vector<engine::Ref<engine::MeshFilter>> deformableMeshes;

private:
    void Setup();

    std::vector<std::vector<engine::Vector3>> _orginalVerts;
    float _minVelocity = 2.0f;
    float _delayTimeDeform = 0.1f;
    float _minVertsDistanceToRestore = 0.002f;
    float _nextTimeDeform = 0.0f;
    bool _isRepairing = false;
    bool _isRepaired = false;
    bool _initialized = false;
};

}  // namespace VOXA
