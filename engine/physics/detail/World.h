#pragma once
// Internal to engine/physics: the Bullet side of the physics world, and the records that tie each
// component to its Bullet objects. This header includes Bullet: never include it from a public
// header or from game code. Records are owned by the World; a component holds a pointer to its
// record only between its OnEnable and OnDisable, and the record points back at the component
// for the same span.
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TerrainData.h"
#include "engine/physics/TriangleMesh.h"
#include "engine/physics/detail/MeshRayGrid.h"

namespace engine {
class Collider;
class Joint;
class Rigidbody;
class Transform;
class WheelCollider;
}  // namespace engine

namespace engine::physics_detail {

class ContactReporter;
class World;
struct BodyRecord;
struct CookedMesh;

inline btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 ToVec(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion ToQuat(const btQuaternion& q) {
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}

// Triangle data cooked for Bullet, shared by every mesh collider of the same mesh: the indices
// without degenerate triangles, the map back to the mesh's triangle numbers, Bullet's tree (for
// contacts) and the ray grid.
struct CookedMesh {
    std::shared_ptr<const TriangleMesh> mesh;
    std::vector<std::uint32_t> indices;
    std::vector<int> source;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
    MeshRayGrid rays;
};

// The user pointer of every collision object the world adds; the pair filter reads it.
struct Owner {
    enum class Kind : std::uint8_t { Body, Collider };
    explicit Owner(Kind kind) : kind(kind) {}

    Kind kind;
    std::uint32_t layers = 0;  // layer bits of the shapes on this collision object
    std::uint32_t meets = 0;   // layers those shapes meet
    bool trigger = false;
    bool onBody = false;   // belongs to a rigid body (dynamic or kinematic)
    bool dynamic = false;  // belongs to a dynamic body
    bool detect = true;    // the body's detectCollisions
    const BodyRecord* owningBody = nullptr;
};

struct ColliderRecord : Owner {
    ColliderRecord(World& world, Collider& component);
    ~ColliderRecord();

    World& world;
    Collider* component;
    BodyRecord* attached = nullptr;

    std::unique_ptr<btCollisionShape> shape;     // null when the geometry could not be cooked
    std::shared_ptr<CookedMesh> cooked;          // triangle data behind a mesh shape
    std::shared_ptr<const TerrainData> terrain;  // heights behind a terrain shape
    float terrainMid = 0.0f;                     // the middle of its heights, the shape's origin
    float volume = 0.0f;
    btVector3 unitInertia{0, 0, 0};  // principal moments per kg about the shape's centre

    // A static collider or a trigger on a body has a collision object of its own; the other
    // colliders of a body are children of its compound shape.
    std::unique_ptr<btCollisionObject> object;
    bool objectInWorld = false;
    int childIndex = -1;
    btTransform local = btTransform::getIdentity();  // in the body's centre-of-mass frame

    Vector3 center{0.0f};  // the geometry's centre, in the collider's space
    Vector3 scale{1.0f};
    int layer = 0;
    std::uint64_t stamp = 0;
    bool shapeDirty = true;
    bool attachDirty = true;
    bool objectDirty = true;
    bool filterDirty = false;
    bool placed = false;  // attached (or made static) at least once since the last change
    bool warnedConvex = false;
    bool warnedShape = false;
};

struct BodyRecord : Owner {
    BodyRecord(World& world, Rigidbody& component);
    ~BodyRecord();

    World& world;
    Rigidbody* component;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;  // the shape of a body without colliders
    bool inWorld = false;
    bool everPlaced = false;

    std::vector<ColliderRecord*> shapes;    // non-trigger colliders, in attach order
    std::vector<ColliderRecord*> children;  // those with a shape, by compound child index
    std::vector<ColliderRecord*> triggers;  // trigger colliders following the body
    std::vector<WheelCollider*> wheels;     // in registration order

    // The centre-of-mass frame (origin at the centre of mass, axes along the principal axes of
    // inertia) in the object's unscaled frame. Bullet's body pose is this frame in the world.
    btTransform comLocal = btTransform::getIdentity();
    btVector3 inertia{1, 1, 1};
    Vector3 scale{1.0f};
    int depth = 0;
    std::uint64_t stamp = 0;
    bool massDirty = true;
    bool sprungDirty = true;
    float dampingStep = 0.0f;  // the step the Bullet damping values were computed for
    btVector3 preStepVelocity{0, 0, 0};
    btVector3 pendingForce{0, 0, 0};  // the game's forces of this step, for the wheels

    bool movePosition = false;
    bool moveRotation = false;
    btVector3 movePositionTarget{0, 0, 0};
    btQuaternion moveRotationTarget = btQuaternion::getIdentity();

    float substepThreshold = 5.0f;
    int substepsBelow = 12;
    int substepsAbove = 8;
};

struct JointRecord {
    JointRecord(World& world, Joint& component);
    ~JointRecord();

    World& world;
    Joint* component;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    btJointFeedback feedback{};
    BodyRecord* a = nullptr;
    BodyRecord* b = nullptr;
    Ref<Rigidbody> connected;  // the body it was built with, to notice its loss
    bool wantsConnected = false;
    btVector3 anchorInA{0, 0, 0};  // the anchor in A's centre-of-mass frame
    // The joint frame in each object's unscaled frame, fixed when the joint is first made so that
    // a rebuilt body (new centre of mass) keeps the joint's rest pose.
    bool framed = false;
    btTransform frameInObjectA = btTransform::getIdentity();
    btTransform frameInObjectB = btTransform::getIdentity();
    bool dirty = true;
    bool broken = false;
    bool warnedNoBody = false;
};

// What a query may hit.
struct QueryFilter {
    std::uint32_t layerMask = ~0u;
    bool hitTriggers = true;
    const BodyRecord* ignoreBody = nullptr;
    bool wheelRay = false;  // a wheel's own cast: skips triggers and uses the wheel's layer row
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- registration, from the components' OnEnable / OnDisable ---
    BodyRecord* Add(Rigidbody& body);
    void Remove(BodyRecord* record);
    ColliderRecord* Add(Collider& collider);
    void Remove(ColliderRecord* record);
    void Add(WheelCollider& wheel);
    void Remove(WheelCollider& wheel);
    JointRecord* Add(Joint& joint);
    void Remove(JointRecord* record);

    // A change that needs Flush: attachments, shapes, body modes, joints.
    void MarkDirty() { dirty_ = true; }
    // Builds and rebuilds what changed. Runs before every step and query.
    void Flush();
    // Takes in transforms moved by game code.
    void SyncTransforms();
    void Step(float deltaTime);

    // Applies a body's settings (mode, gravity, damping, factors) to Bullet.
    void ApplyBodySettings(BodyRecord& record);
    void ApplyGravity(BodyRecord& record);
    // The object's pose from Bullet's body pose, and the reverse.
    btTransform ObjectPose(const BodyRecord& record) const;
    void PlaceBody(BodyRecord& record, const btTransform& objectPose, bool teleport);

    // --- settings ---
    btVector3 gravity() const { return gravity_; }
    void SetGravity(const btVector3& gravity);
    bool Meets(int layerA, int layerB) const {
        return (matrix_[layerA & 31] >> (layerB & 31)) & 1u;
    }
    std::uint32_t LayerRow(int layer) const { return matrix_[layer & 31]; }
    void SetMeets(int layerA, int layerB, bool meets);
    int solverIterations() const;
    void SetSolverIterations(int iterations);
    bool queriesHitTriggers = true;
    float bounceThreshold() const;
    void SetBounceThreshold(float speed);

    // --- queries ---
    QueryFilter MakeFilter(int layerMask, QueryTriggerInteraction triggers,
                           const Rigidbody* ignoreBody) const;
    bool Raycast(const btVector3& from, const btVector3& to, const QueryFilter& filter,
                 RaycastHit* hit);
    void RaycastAll(const btVector3& from, const btVector3& to, const QueryFilter& filter,
                    std::vector<RaycastHit>& hits);
    bool ShapeCast(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                   const QueryFilter& filter, RaycastHit& hit);
    void Overlap(btCollisionShape& shape, const btTransform& pose, const QueryFilter& filter,
                 std::vector<Collider*>& found);
    // The closest hit of a wheel's ray (no flush, no Ref building beyond the hit's collider).
    struct WheelRayHit {
        float fraction = 1.0f;
        btVector3 point{0, 0, 0};
        btVector3 normal{0, 1, 0};
        const ColliderRecord* collider = nullptr;
    };
    bool WheelRay(const btVector3& from, const btVector3& to, const BodyRecord& own,
                  std::uint32_t layerMask, WheelRayHit& hit) const;

    // The collider behind a collision object and the child index Bullet reports for it.
    static ColliderRecord* ColliderOf(const btCollisionObject* object, int childIndex);
    static bool Passes(const Owner* owner, const QueryFilter& filter);

    btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }
    btRigidBody& fixedBody() { return *fixedBody_; }
    const std::vector<std::unique_ptr<BodyRecord>>& bodies() const { return bodies_; }

private:
    friend class ContactReporter;

    void Attach(ColliderRecord& record);
    void Detach(ColliderRecord& record);
    void Cook(ColliderRecord& record);
    std::shared_ptr<CookedMesh> CookMesh(const std::shared_ptr<const TriangleMesh>& mesh);
    void Build(BodyRecord& record);
    void PlaceObject(ColliderRecord& record);
    void RemoveObject(ColliderRecord& record);
    void BuildJoint(JointRecord& record);
    void RemoveConstraint(JointRecord& record);
    void UpdateBodyFilter(BodyRecord& record);
    void UpdateColliderFilter(ColliderRecord& record);
    void RefreshProxy(btCollisionObject& object);
    void SyncCollider(ColliderRecord& record);
    void PreStep(float deltaTime);
    void WriteBack();
    void CheckJoints(float deltaTime);
    void RebuildWriteOrder();

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btRigidBody> fixedBody_;

    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    std::vector<std::unique_ptr<JointRecord>> joints_;
    std::vector<WheelCollider*> wheels_;
    // Looked up by address only (never walked), so the map's order cannot leak into results.
    std::unordered_map<const TriangleMesh*, std::weak_ptr<CookedMesh>> meshCache_;
    std::vector<BodyRecord*> writeOrder_;
    std::unique_ptr<ContactReporter> contacts_;

    btVector3 gravity_{0.0f, -9.81f, 0.0f};
    std::array<std::uint32_t, 32> matrix_{};
    bool dirty_ = false;
    bool matrixDirty_ = false;
    bool writeOrderDirty_ = true;
    float lastStep_ = 0.02f;  // for joint limits made soft by a spring
};

// The largest pose stamp from transform up to (not including) stop.
std::uint64_t ChainStamp(const Transform& transform, const Transform* stop);

}  // namespace engine::physics_detail
