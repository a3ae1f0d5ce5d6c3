#pragma once
// Turns a vehicle's collisions into damage. Every contact becomes a record in a queue; each
// physics step (and at once for a first contact) a few records are taken and each dents the
// vehicle's meshes around its point, shifts the moveable parts, collects damage for the parts
// in reach and pushes the detachable parts towards coming loose. Dented meshes are uploaded
// (to their colliders too) once per step, and each part loses the largest damage it collected
// in that step. A restore undoes all of it. Sits on the vehicle's root next to its body.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "game/Library/Torvel/Scripts/Utils/ActionExtentions.h"

namespace engine {
class Collision;
class Mesh;
class MeshCollider;
class MeshFilter;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Mek {

class DamageableObject;
class DetachableObject;
class MoveableDO;
class VehicleController;

struct DamageData {
    engine::Vector3 DamagePoint{};
    engine::Vector3 DamageForce{};
    engine::Vector3 SurfaceNormal{};
    float MassFactor = 1.0f;
    float DamageMultiplier = 1.0f;
};

// One deformable mesh of the vehicle: the per-vehicle copy that is dented, its start and
// current vertices, and the mesh collider that follows it.
struct DamageMeshData {
    engine::Ref<engine::Transform> Transform;
    engine::Ref<engine::MeshCollider> MeshCollider;
    bool Damaged = false;
    std::vector<engine::Vector3> InitialVerts;
    std::vector<engine::Vector3> Verts;
    std::shared_ptr<engine::Mesh> Mesh;
    // The collider's triangles, for a mesh known only from its collider (no render mesh).
    std::vector<std::uint32_t> ColliderTriangles;
};

struct DamageableObjectData {
    engine::Ref<Mek::DamageableObject> DamageableObject;
    float Damage = 0.0f;

    void TrySetMaxDamage(float damage);
    void ApplyDamage();
};

struct GizmoData {
    engine::Vector3 ContactPoint{};
    engine::Vector3 Normal{};
    engine::Vector3 Force{};
};

class VehicleDamageController : public engine::Behaviour {
public:
    float DamageFactor = 1.0f;
    float MaxCollisionMagnitude = 50.0f;
    float MaxImpulseMagnitude = 35.0f;
    float MaxDeformRadiusInMaxMag = 3.0f;
    float DeformMultiplier = 0.3f;
    // Falloff sampled at squared distance / squared radius; unset, it falls off linearly.
    std::shared_ptr<const engine::AnimationCurve> DamageDistanceCurve;
    int MaxContactPoints = 3;
    int MaxDamageQueueCount = 200;
    bool UseNoise = true;
    int NoiseSize = 10;
    bool CalculateNormals = true;
    bool MoveCarWhileRestoring = true;
    bool SmoothMeshRestore = true;
    engine::AnimationCurve SmoothRestoreCurve = DefaultSmoothRestoreCurve();
    float SmoothRestoreSpeed = 2.0f;
    std::vector<engine::Ref<engine::MeshFilter>> IgnoreDeformMeshes;
    std::vector<engine::Ref<engine::MeshCollider>> IgnoreDeformColliders;
    std::vector<engine::Ref<engine::Transform>> IgnoreFindInChildsMeshesAndColliders;
    bool EnableLogAndGizmo = false;
    Action<const DamageData&> OnDamageAction;
    Action<> OnRestoreAction;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // A collision of the vehicle (or of one of its loose parts) as contact records.
    void OnCollision(const engine::Collision& collision, bool fromStayCollistion);
    // Queues one record as a contact would; for tests and scripted hits.
    void EnqueueDamage(const DamageData& data) { damageQueue_.push_back(data); }
    void CheckDamageQueue();
    void RestoreCar();
    void ForceRestoreCar();
    void CopySettings(const VehicleDamageController& otherController);

    bool IsInited() const { return isInited_; }
    engine::Rigidbody* RB() const;
    VehicleController* Vehicle() const;
    engine::Vector3 CenterPoint() const;
    const engine::Vector3& LocalCenterPoint() const { return localCenterPoint_; }
    const std::vector<DamageMeshData>& DamageableMeshes() const { return damageableMeshes_; }
    const std::vector<engine::Ref<DetachableObject>>& DetachableObjects() const {
        return detachableObjects_;
    }
    const std::vector<DamageableObjectData>& DamageableObjects() const {
        return damageableObjects_;
    }
    const std::vector<engine::Ref<MoveableDO>>& MoveObjects() const { return moveObjects_; }
    int QueuedCount() const { return static_cast<int>(damageQueue_.size()); }
    float InitialMass() const { return initialMass_; }
    const std::vector<GizmoData>& GizmosData() const { return gizmosData_; }
    int CurrentGizmoIndex() const { return currentGizmoIndex_; }

    static engine::AnimationCurve DefaultSmoothRestoreCurve();

private:
    void CollectMeshes();
    void DoSetDamage(const DamageData& data);
    void FinalizeDamage();
    // Meshes, detachable parts, part health and the body mass back as they started.
    void RestoreParts();
    void UploadMesh(DamageMeshData& mesh) const;
    float Falloff(float normalizedSquaredDistance) const;
    bool Ignored(const engine::Transform& transform) const;

    mutable engine::Ref<engine::Rigidbody> m_RB;
    mutable engine::Ref<VehicleController> m_VehicleController;
    std::vector<DamageMeshData> damageableMeshes_;
    std::vector<engine::Ref<DetachableObject>> detachableObjects_;
    std::vector<DamageableObjectData> damageableObjects_;
    std::vector<engine::Ref<MoveableDO>> moveObjects_;
    engine::Vector3 localCenterPoint_{};
    bool isInited_ = false;
    std::deque<DamageData> damageQueue_;
    float initialMass_ = 0.0f;
    bool needFinalizeInThisFrame_ = false;
    int currentGizmoIndex_ = 0;
    std::vector<GizmoData> gizmosData_ = std::vector<GizmoData>(20);
};

}  // namespace Mek
