/*
 * Collisions are filtered and split into contact records in damageQueue_, which CheckDamageQueue
 * drains in small batches through DoSetDamage. That step changes vertex copies and part records in
 * memory; FinalizeDamage then pushes dented meshes to the renderer and colliders and hands the
 * collected damage to the parts. Start has to run first, because it gathers the meshes and parts,
 * the start mass and the centre point that hits are measured against. Restoring copies the start
 * vertices back and uploads them through the same UploadMesh as a dent.
 */
#include "game/Library/Torvel/Scripts/GamePlay/VehicleDamageController.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriangleMesh.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/Library/Torvel/Scripts/GamePlay/DamageableObject.h"
#include "game/Library/Torvel/Scripts/GamePlay/DetachableObject.h"
#include "game/Library/Torvel/Scripts/GamePlay/VehicleController.h"

namespace Mek {

namespace {

constexpr float kTiny = 0.00001f;
// Impulses (N*s) are scaled to the size of relative speeds before they are compared.
constexpr float kImpulseScale = 0.001f;
constexpr float kMinHitFactor = 0.02f;

// Shortens a vector to maxLength and keeps its direction: length 100 with a limit of 50 is scaled
// by 0.5. The test against zero keeps a zero vector out of the division.
engine::Vector3 ClampLength(const engine::Vector3& v, float maxLength) {
    const float length = engine::Vec3::Magnitude(v);
    return length > maxLength && length > 0.0f ? v * (maxLength / length) : v;
}

// Gives a zero vector where there is no direction to speak of. The results go into dot products,
// where zero adds nothing instead of spreading NaN.
engine::Vector3 NormalizedOrZero(const engine::Vector3& v) {
    const float length = engine::Vec3::Magnitude(v);
    return length > kTiny ? v / length : engine::Vector3{};
}

std::shared_ptr<const engine::TriangleMesh> TriangleMeshOf(
    const std::vector<engine::Vector3>& vertices, std::vector<std::uint32_t> triangles) {
    auto mesh = std::make_shared<engine::TriangleMesh>();
    mesh->vertices = vertices;
    mesh->triangles = std::move(triangles);
    return mesh;
}

engine::Bounds BoundsOf(const std::vector<engine::Vector3>& vertices) {
    engine::Bounds bounds;
    if (!vertices.empty()) {
        bounds.SetMinMax(vertices.front(), vertices.front());
        for (const engine::Vector3& vertex : vertices) {
            bounds.Encapsulate(vertex);
        }
    }
    return bounds;
}

bool Below(const engine::Transform& transform, const engine::Transform& ancestor) {
    for (const engine::Transform* up = &transform; up != nullptr; up = up->parent()) {
        if (up == &ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Keeps the largest value offered until ApplyDamage: 3, then 5, then 4 leaves 5. Several contacts
// in one batch therefore do not add up on a part.
void DamageableObjectData::TrySetMaxDamage(float damage) {
    Damage = std::max(Damage, damage);
}

// Clears the collected damage even when the part is gone, so that nothing carries over into the
// next batch.
void DamageableObjectData::ApplyDamage() {
    if (Damage > 0.0f && DamageableObject) {
        DamageableObject->SetDamage(Damage);
    }
    Damage = 0.0f;
}

engine::AnimationCurve VehicleDamageController::DefaultSmoothRestoreCurve() {
    engine::Keyframe first{0.0f, 0.0f, -0.8f, -0.8f, 0.0f, 0.8f, engine::WeightedMode::None};
    engine::Keyframe last{1.0f, 1.0f, -1.4f, -1.4f, 0.7f, -0.1f, engine::WeightedMode::None};
    return engine::AnimationCurve({first, last});
}

engine::Rigidbody* VehicleDamageController::RB() const {
    if (!m_RB) {
        m_RB.Reset(gameObject().GetComponent<engine::Rigidbody>());
    }
    return m_RB.get();
}

VehicleController* VehicleDamageController::Vehicle() const {
    if (!m_VehicleController) {
        m_VehicleController.Reset(gameObject().GetComponent<VehicleController>());
    }
    return m_VehicleController.get();
}

engine::Vector3 VehicleDamageController::CenterPoint() const {
    return transform().TransformPoint(localCenterPoint_);
}

bool VehicleDamageController::Ignored(const engine::Transform& transform) const {
    return std::any_of(IgnoreFindInChildsMeshesAndColliders.begin(),
                       IgnoreFindInChildsMeshesAndColliders.end(),
                       [&](const engine::Ref<engine::Transform>& ignored) {
                           return ignored && Below(transform, *ignored);
                       });
}

// The order matters: the centre point is averaged over what CollectMeshes gathered, and
// RestoreParts needs the part lists and the start mass filled in.
void VehicleDamageController::Start() {
    engine::Rigidbody* body = RB();
    initialMass_ = body != nullptr ? body->mass() : 0.0f;
    if (!DamageDistanceCurve) {
        engine::Log::Warning("[" + gameObject().name() +
                             "] DamageDistanceCurve not set: damage falls off linearly");
    }
    CollectMeshes();
    for (DetachableObject* part : gameObject().GetComponentsInChildren<DetachableObject>(true)) {
        detachableObjects_.emplace_back(part);
    }
    for (MoveableDO* part : gameObject().GetComponentsInChildren<MoveableDO>(true)) {
        moveObjects_.emplace_back(part);
    }
    for (DamageableObject* part : gameObject().GetComponentsInChildren<DamageableObject>(true)) {
        damageableObjects_.push_back({engine::Ref<DamageableObject>(part), 0.0f});
    }
    engine::Vector3 sum{};
    std::size_t count = 0;
    for (const DamageMeshData& mesh : damageableMeshes_) {
        const engine::Vector3 offset = mesh.Transform->localPosition();
        for (const engine::Vector3& vertex : mesh.InitialVerts) {
            sum += vertex + offset;
        }
        count += mesh.InitialVerts.size();
    }
    localCenterPoint_ = count > 0 ? sum / static_cast<float>(count) : engine::Vector3{};
    isInited_ = true;
    // A restore that undoes nothing yet: it must not lift the vehicle off its spawn point as
    // the immediate restore would.
    RestoreParts();
    ActionExtentions::SafeInvoke(OnRestoreAction);
}

// Builds the records in two passes: first render meshes, each with the mesh collider on the same
// object if there is one, then mesh colliders that no record has claimed. Objects under an ignored
// transform are left out of both.
void VehicleDamageController::CollectMeshes() {
    for (engine::MeshFilter* filter : gameObject().GetComponentsInChildren<engine::MeshFilter>()) {
        const bool ignored =
            std::any_of(IgnoreDeformMeshes.begin(), IgnoreDeformMeshes.end(),
                        [&](const engine::Ref<engine::MeshFilter>& f) { return f == filter; });
        if (ignored || !filter->sharedMesh() || filter->sharedMesh()->vertexCount() == 0 ||
            Ignored(filter->transform())) {
            continue;
        }
        // The vehicle's own copy, so that a dent shows on this vehicle only.
        engine::Mesh& own = filter->mesh();
        own.MarkDynamic();
        DamageMeshData data;
        data.Transform.Reset(&filter->transform());
        // Read after the mesh() call above, so that the record holds the vehicle's copy and not
        // the mesh it was made from.
        data.Mesh = filter->sharedMesh();
        data.InitialVerts = own.vertices();
        data.Verts = own.vertices();
        if (auto* collider = filter->gameObject().GetComponent<engine::MeshCollider>()) {
            const bool colliderIgnored = std::any_of(
                IgnoreDeformColliders.begin(), IgnoreDeformColliders.end(),
                [&](const engine::Ref<engine::MeshCollider>& c) { return c == collider; });
            if (!colliderIgnored) {
                data.MeshCollider.Reset(collider);
                // The collider takes over the render mesh's triangles, so one vertex array serves
                // both and a dent appears in physics where it is seen.
                collider->SetSharedMesh(TriangleMeshOf(own.vertices(), own.triangles()));
            }
        }
        damageableMeshes_.push_back(std::move(data));
    }
    if (damageableMeshes_.empty()) {
        engine::Log::Error(
            "DeformMeshes not found (Maybe the 'Read/Write Enabled' checkbox is disabled)");
    }
    for (engine::MeshCollider* collider :
         gameObject().GetComponentsInChildren<engine::MeshCollider>()) {
        const bool ignored =
            std::any_of(IgnoreDeformColliders.begin(), IgnoreDeformColliders.end(),
                        [&](const engine::Ref<engine::MeshCollider>& c) { return c == collider; });
        // A collider already paired with a render mesh must not get a second record, or two vertex
        // arrays would overwrite each other's shape. One whose render mesh was skipped through
        // IgnoreDeformMeshes is not paired and can still be dented from here.
        const bool recorded =
            std::any_of(damageableMeshes_.begin(), damageableMeshes_.end(),
                        [&](const DamageMeshData& d) { return d.MeshCollider == collider; });
        if (ignored || recorded || !collider->sharedMesh() ||
            collider->sharedMesh()->vertices.empty() || Ignored(collider->transform())) {
            continue;
        }
        DamageMeshData data;
        data.Transform.Reset(&collider->transform());
        data.MeshCollider.Reset(collider);
        data.InitialVerts = collider->sharedMesh()->vertices;
        data.Verts = data.InitialVerts;
        data.ColliderTriangles = collider->sharedMesh()->triangles;
        damageableMeshes_.push_back(std::move(data));
    }
}

void VehicleDamageController::FixedUpdate() {
    // Nothing to do while nothing collides.
    if (!damageQueue_.empty()) {
        CheckDamageQueue();
    }
}

void VehicleDamageController::OnCollisionEnter(const engine::Collision& collision) {
    OnCollision(collision, false);
}

void VehicleDamageController::OnCollisionStay(const engine::Collision& collision) {
    OnCollision(collision, true);
}

// Filters a collision, then queues one record per contact, up to MaxContactPoints. A first contact
// is judged by relative speed alone; a lasting one also by its scaled impulse, since bodies
// pressed together may hardly move against each other. A first contact is processed at once, while
// a lasting one waits for a later drain of the queue.
void VehicleDamageController::OnCollision(const engine::Collision& collision,
                                          bool fromStayCollistion) {
    const VehicleController* vehicle = Vehicle();
    // Switched off (the racing kit's damage switch), the vehicle takes no damage.
    if (!enabled() || static_cast<int>(damageQueue_.size()) > MaxDamageQueueCount ||
        (vehicle != nullptr && !vehicle->IsLocalVehicle)) {
        return;
    }
    const int n = std::min(collision.contactCount(), std::max(MaxContactPoints, 0));
    // An impulse of 8000 N*s becomes 8 and can so be compared with a speed of 8 m/s; the clamp
    // caps it at MaxImpulseMagnitude.
    const float impulse = std::clamp(engine::Vec3::Magnitude(collision.impulse()) * kImpulseScale,
                                     0.0f, MaxImpulseMagnitude);
    const float speed = engine::Vec3::Magnitude(collision.relativeVelocity());
    float massFactor = 1.0f;
    const engine::Rigidbody* other = collision.rigidbody();
    const engine::Rigidbody* own = RB();
    if (other != nullptr && !other->isKinematic() && own != nullptr && own->mass() > 0.0f) {
        const float ratio = std::clamp(other->mass() / own->mass(), 0.0f, 1.0f);
        // Light, movable objects do less harm: 50 kg against a 1000 kg vehicle gives a ratio of
        // 0.05 and a factor of about 0.22. Above a ratio of 0.1 the full force counts, as it does
        // for kinematic bodies and for collisions without a body.
        massFactor = ratio <= 0.1f ? std::sqrt(ratio) : 1.0f;
    }
    if (std::max(speed, fromStayCollistion ? impulse : 0.0f) * DamageFactor <= 1.0f || n <= 0) {
        return;
    }
    engine::Vector3 impulseForce{};
    engine::Vector3 impulseNormal{};
    if (fromStayCollistion && impulse > speed) {
        impulseForce = ClampLength(collision.impulse() * kImpulseScale, MaxImpulseMagnitude);
        impulseNormal = NormalizedOrZero(collision.impulse());
    }
    const engine::Vector3 center = CenterPoint();
    for (int i = 0; i < n; ++i) {
        const engine::ContactPoint& contact = collision.GetContact(i);
        engine::Vector3 force = impulseForce;
        engine::Vector3 normal = impulseNormal;
        if (!fromStayCollistion || speed > impulse) {
            force = collision.relativeVelocity();
            normal = contact.normal;
        }
        // In a lasting contact the force may point out of the vehicle. It is turned inward, and
        // the normal is flipped with it so that their dot product, which DoSetDamage relies on,
        // keeps its sign.
        if (fromStayCollistion && engine::Vec3::Dot(force, contact.point - center) > 0.0f) {
            force = -force;
            normal = -normal;
        }
        // The shares of one collision sum to 1: three contacts carry a multiplier of 1/3 each.
        // DoSetDamage applies it to part damage, not to dents.
        damageQueue_.push_back({contact.point, force, normal, massFactor, 1.0f / n});
        if (EnableLogAndGizmo) {
            currentGizmoIndex_ = (currentGizmoIndex_ + 1) % static_cast<int>(gizmosData_.size());
            gizmosData_[static_cast<std::size_t>(currentGizmoIndex_)] = {contact.point, normal,
                                                                         force};
        }
    }
    if (EnableLogAndGizmo) {
        std::ostringstream line;
        if (speed > impulse || !fromStayCollistion) {
            line << "relativeVelocity " << speed;
        } else {
            line << "impuls " << impulse;
        }
        engine::Log::Info(line.str());
    }
    if (!fromStayCollistion) {
        CheckDamageQueue();
    }
}

// Takes at most MaxContactPoints records in the order they came and leaves the rest queued, which
// spreads the work: 30 waiting records with a limit of 3 need ten calls. Uploading waits until the
// batch is done, so a mesh hit by three records is uploaded once.
void VehicleDamageController::CheckDamageQueue() {
    int taken = 0;
    while (!damageQueue_.empty() && taken < MaxContactPoints) {
        const DamageData data = damageQueue_.front();
        damageQueue_.pop_front();
        ++taken;
        DoSetDamage(data);
    }
    if (needFinalizeInThisFrame_) {
        FinalizeDamage();
        needFinalizeInThisFrame_ = false;
    }
}

// The input is squared distance over squared radius, which saves a square root. Half way out is
// 0.25, where the linear fallback gives 0.75.
float VehicleDamageController::Falloff(float normalizedSquaredDistance) const {
    return DamageDistanceCurve ? DamageDistanceCurve->Evaluate(normalizedSquaredDistance)
                               : 1.0f - normalizedSquaredDistance;
}

// Turns one record into a radius and a strength, then applies them to meshes, damageable, moveable
// and detachable parts in turn. Take a force of 25, default settings, linear falloff, MassFactor 1
// and a square hit towards the centre: h is 0.6, f is 25, R is 1.5, and a vertex at the point
// itself moves 25 * 0.006 * 0.3 = 0.045 before noise.
void VehicleDamageController::DoSetDamage(const DamageData& data) {
    const engine::Vector3 F = ClampLength(data.DamageForce, MaxCollisionMagnitude);
    const float m = engine::Vec3::Magnitude(F);
    const engine::Vector3 d = m > kTiny ? F / m : engine::Vector3{};
    const engine::Vector3 c = NormalizedOrZero(CenterPoint() - data.DamagePoint);
    // Two conditions multiply: the force must run along the surface normal, and it counts more
    // when aimed at the centre. With the normal fully aligned, straight at the centre gives 2 *
    // 0.3 = 0.6, across it 0.3, directly away 0.
    const float h = engine::Mathf::Clamp01(engine::Vec3::Dot(data.SurfaceNormal, d)) *
                    (engine::Vec3::Dot(d, c) + 1.0f) * 0.3f;
    if (h <= kMinHitFactor) {
        return;
    }
    const float f = m * DamageFactor * data.MassFactor;
    const float R = MaxDeformRadiusInMaxMag * f / MaxCollisionMagnitude;
    if (R <= 0.0f) {
        return;
    }
    const float R2 = R * R;
    const float H = R * 0.5f;
    const float s = DamageFactor * h * 0.01f;

    for (DamageMeshData& mesh : damageableMeshes_) {
        const engine::Transform* meshTransform = mesh.Transform.get();
        if (meshTransform == nullptr) {
            continue;
        }
        const engine::Vector3 local = meshTransform->InverseTransformPoint(data.DamagePoint);
        const engine::Bounds bounds = mesh.Mesh ? mesh.Mesh->bounds() : BoundsOf(mesh.Verts);
        if (!engine::Bounds(local, engine::Vector3{H * 2.0f}).Intersects(bounds)) {
            continue;
        }
        const engine::Vector3 localForce = meshTransform->InverseTransformDirection(F);
        const engine::Vector3 move = localForce * (s * DeformMultiplier);
        for (engine::Vector3& vertex : mesh.Verts) {
            const engine::Vector3 delta = vertex - local;
            const float distance2 = engine::Vec3::Dot(delta, delta);
            if (distance2 >= R2) {
                continue;
            }
            // The noise depends on the vertex position alone, so duplicate vertices at one spot of
            // a mesh move together and the surface does not tear along its seams.
            const float noise =
                UseNoise
                    ? engine::Mathf::PerlinNoise(NoiseSize * vertex.x, NoiseSize * vertex.y) + 0.5f
                    : 1.0f;
            vertex += move * (Falloff(distance2 / R2) * noise);
            mesh.Damaged = true;
        }
    }

    for (DamageableObjectData& part : damageableObjects_) {
        DamageableObject* object = part.DamageableObject.get();
        if (object == nullptr || object->IsDead()) {
            continue;
        }
        const engine::Vector3 centre =
            object->transform().TransformPoint(object->LocalCenterPoint());
        const engine::Vector3 delta = centre - data.DamagePoint;
        const float distance2 = engine::Vec3::Dot(delta, delta);
        if (distance2 < R2) {
            // Held back until FinalizeDamage. With the numbers above, half the radius away and
            // three contacts, the part is offered 0.6 * 25 * 0.75 / 3 = 3.75.
            part.TrySetMaxDamage(h * f * Falloff(distance2 / R2) * data.DamageMultiplier);
        }
    }

    for (const engine::Ref<MoveableDO>& part : moveObjects_) {
        MoveableDO* object = part.get();
        if (object == nullptr || object->IsDead()) {
            continue;
        }
        const engine::Vector3 centre =
            object->transform().TransformPoint(object->LocalCenterPoint());
        const engine::Vector3 delta = centre - data.DamagePoint;
        const float distance2 = engine::Vec3::Dot(delta, delta);
        if (distance2 < R2) {
            // Passed on at once, in the part's own axes, so each record in a batch moves the part,
            // whereas part damage keeps just the largest value.
            object->MoveObject(object->transform().InverseTransformDirection(F) *
                               (s * Falloff(distance2 / R2) * DeformMultiplier));
        }
    }

    for (const engine::Ref<DetachableObject>& part : detachableObjects_) {
        DetachableObject* object = part.get();
        if (object == nullptr) {
            continue;
        }
        const engine::Vector3 local = object->transform().InverseTransformPoint(data.DamagePoint);
        for (const engine::Vector3& point : object->DamageCheckPoints) {
            const engine::Vector3 delta = point - local;
            const float distance2 = engine::Vec3::Dot(delta, delta);
            if (distance2 < R2) {
                object->SetDamageForce(f * h * Falloff(distance2 / R2));
            }
        }
    }

    // Raised while the batch is still open: the vertex copies have changed, but meshes are not
    // uploaded and part damage is not applied yet.
    ActionExtentions::SafeInvoke(OnDamageAction, data);
    needFinalizeInThisFrame_ = true;
}

// Writes Verts to the render mesh and rebuilds the collider from them. The bounds must follow,
// since DoSetDamage uses them to decide whether a later hit can reach this mesh.
void VehicleDamageController::UploadMesh(DamageMeshData& mesh) const {
    if (mesh.Mesh) {
        mesh.Mesh->SetVertices(mesh.Verts);
        if (CalculateNormals) {
            mesh.Mesh->RecalculateNormals();
        }
        mesh.Mesh->RecalculateBounds();
    }
    if (engine::MeshCollider* collider = mesh.MeshCollider.get()) {
        // A new shape for the collider, so that the physics follows the dent.
        collider->SetSharedMesh(nullptr);
        collider->SetSharedMesh(TriangleMeshOf(
            mesh.Verts, mesh.Mesh ? mesh.Mesh->triangles() : mesh.ColliderTriangles));
    }
}

void VehicleDamageController::FinalizeDamage() {
    for (DamageMeshData& mesh : damageableMeshes_) {
        if (mesh.Damaged) {
            UploadMesh(mesh);
            mesh.Damaged = false;
        }
    }
    for (DamageableObjectData& part : damageableObjects_) {
        part.ApplyDamage();
    }
}

// Pending work is cancelled first, so a repeated request replaces a restore that is still waiting.
// With SmoothMeshRestore the parts come back 0.1 s later and the body is made non-kinematic then;
// otherwise the restore happens now. OnRestoreAction is raised at once in both cases, so with the
// delay its listeners run before the parts are back.
void VehicleDamageController::RestoreCar() {
    StopAllCoroutines();
    CancelInvoke();
    if (SmoothMeshRestore) {
        Invoke("RestoreParts", 0.1f, [this] {
            RestoreParts();
            if (engine::Rigidbody* body = RB()) {
                body->SetIsKinematic(false);
            }
        });
    } else {
        ForceRestoreCar();
    }
    ActionExtentions::SafeInvoke(OnRestoreAction);
}

// With MoveCarWhileRestoring the vehicle is lifted by 1 and keeps its heading alone, so it stands
// upright: a pitch of 10, heading of 90 and roll of 170 becomes a heading of 90.
void VehicleDamageController::ForceRestoreCar() {
    if (MoveCarWhileRestoring) {
        const engine::Vector3 position = transform().position() + engine::Vector3{0.0f, 1.0f, 0.0f};
        const float heading = engine::Quat::EulerAngles(transform().rotation()).y;
        const engine::Quaternion upright =
            engine::Quat::AngleAxis(heading, engine::Vector3{0.0f, 1.0f, 0.0f});
        if (engine::Rigidbody* body = RB()) {
            body->SetPosition(position);
            body->SetRotation(upright);
        }
        transform().SetPositionAndRotation(position, upright);
    }
    RestoreParts();
}

void VehicleDamageController::RestoreParts() {
    for (DamageMeshData& mesh : damageableMeshes_) {
        mesh.Verts = mesh.InitialVerts;
        mesh.Damaged = false;
        UploadMesh(mesh);
    }
    for (const engine::Ref<DetachableObject>& part : detachableObjects_) {
        if (part) {
            part->RestoreObject();
        }
    }
    for (DamageableObjectData& part : damageableObjects_) {
        // Damage collected but not yet applied is dropped, or it would strike the part just after
        // its restore.
        part.Damage = 0.0f;
        if (part.DamageableObject) {
            part.DamageableObject->RestoreObject();
        }
    }
    for (const engine::Ref<MoveableDO>& part : moveObjects_) {
        if (part) {
            part->RestoreObject();
        }
    }
    if (engine::Rigidbody* body = RB(); body != nullptr && initialMass_ > 0.0f) {
        body->SetMass(initialMass_);
    }
}

// Copies tuning values; the ignore lists, the log switch and the actions of this controller stay
// as they are. DamageDistanceCurve ends up shared between both controllers, while
// SmoothRestoreCurve is rebuilt from its keys.
void VehicleDamageController::CopySettings(const VehicleDamageController& otherController) {
    DamageFactor = otherController.DamageFactor;
    MaxCollisionMagnitude = otherController.MaxCollisionMagnitude;
    MaxImpulseMagnitude = otherController.MaxImpulseMagnitude;
    MaxDeformRadiusInMaxMag = otherController.MaxDeformRadiusInMaxMag;
    DeformMultiplier = otherController.DeformMultiplier;
    DamageDistanceCurve = otherController.DamageDistanceCurve;
    MaxContactPoints = otherController.MaxContactPoints;
    MaxDamageQueueCount = otherController.MaxDamageQueueCount;
    UseNoise = otherController.UseNoise;
    NoiseSize = otherController.NoiseSize;
    CalculateNormals = otherController.CalculateNormals;
    MoveCarWhileRestoring = otherController.MoveCarWhileRestoring;
    SmoothMeshRestore = otherController.SmoothMeshRestore;
    SmoothRestoreSpeed = otherController.SmoothRestoreSpeed;
    SmoothRestoreCurve = engine::AnimationCurve(otherController.SmoothRestoreCurve.keys());
}

// The ignore lists are matched by object identity, so without the remap they would go on matching
// the old objects.
void VehicleDamageController::RemapReferences(const engine::ObjectRemap& remap) {
    for (auto& filter : IgnoreDeformMeshes) {
        filter = remap.Remap(filter);
    }
    for (auto& collider : IgnoreDeformColliders) {
        collider = remap.Remap(collider);
    }
    for (auto& ignored : IgnoreFindInChildsMeshesAndColliders) {
        ignored = remap.Remap(ignored);
    }
}

}  // namespace Mek
