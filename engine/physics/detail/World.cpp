/*
 * Keeps a Bullet dynamics world in step with the engine's transforms, rigidbodies, colliders,
 * wheels and joints. Registration and changes mostly just mark records dirty; Flush then turns the
 * marks into Bullet shapes, bodies and objects in a fixed order, because later stages read what
 * earlier ones made. Step runs one tick: SyncTransforms pulls moved transforms in, PreStep and the
 * wheel solver prepare the bodies, Bullet advances, and WriteBack pushes the poses out before
 * contacts are delivered. Pose stamps decide what has moved, so WriteBack renews them to keep its
 * own writes from passing for outside moves.
 */
#include "engine/physics/detail/World.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/detail/ContactReporter.h"
#include "engine/physics/detail/WheelSolver.h"

namespace engine::physics_detail {
namespace {

// Contact manifolds and collision algorithms kept in Bullet's pools.
constexpr int kContactPoolSize = 512;

// Bullet lets a body fall asleep only after it has stayed below both speeds for a while.
constexpr float kSleepLinear = 0.1f;   // m/s
constexpr float kSleepAngular = 0.1f;  // rad/s
// Stands in for the step length in the damping formula until PreStep has recorded a real one in
// dampingStep.
constexpr float kDefaultStep = 0.02f;

// The user pointer must have been stored as an Owner*, as Build and PlaceObject do, because the
// way back from void* is only valid for that same type. The result is null for a missing object or
// one without an owner.
const Owner* OwnerOf(const btCollisionObject* object) {
    return object ? static_cast<const Owner*>(object->getUserPointer()) : nullptr;
}

// The layer matrix and the rules of who meets whom, for the broadphase.
bool PairWanted(const Owner& a, const Owner& b) {
    // Colliders without a body have a null owningBody, which must not count as a shared one.
    if (a.owningBody && a.owningBody == b.owningBody) {
        return false;  // a body's own trigger against its own shapes
    }
    if (a.trigger && b.trigger) {
        return false;
    }
    if (!a.detect || !b.detect) {
        return false;
    }
    // So a trigger on a kinematic body meets a static wall, and a kinematic body meets a static
    // trigger, but the solid shapes of two kinematic bodies do not meet.
    if (!a.dynamic && !b.dynamic) {
        // Static and kinematic things only meet through a trigger that is on a body.
        if (!(a.trigger || b.trigger) || !(a.onBody || b.onBody)) {
            return false;
        }
    }
    // Both sides must agree. For a body these masks are the union over its shapes, so a pair may
    // pass here although some of its shapes should not meet; ChildShapesMeet settles that per
    // child.
    return (a.layers & b.meets) != 0 && (b.layers & a.meets) != 0;
}

// Bullet asks this when it is about to add an overlapping pair and keeps an accepted pair until
// the boxes part. A change to an Owner's masks therefore has to go through RefreshProxy to affect
// pairs that already exist.
class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                 btBroadphaseProxy* proxy1) const override {
        const Owner* a = OwnerOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
        const Owner* b = OwnerOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
        // An object without an Owner is paired with nothing.
        return a && b && PairWanted(*a, *b);
    }
};

// Two children of compound shapes (or a child and another object's shape) meet only when their
// colliders' layers do.
bool ChildShapesMeet(const btCollisionShape* first, const btCollisionShape* second) {
    // A shape's user pointer is read as a ColliderRecord, unlike an object's, which is read as an
    // Owner.
    const auto* a = static_cast<const ColliderRecord*>(first->getUserPointer());
    const auto* b = static_cast<const ColliderRecord*>(second->getUserPointer());
    if (!a || !b) {
        // Without a record there is no layer to compare, so the pair is left to collide.
        return true;
    }
    return a->world.Meets(a->layer, b->layer);
}

// Friction and bounciness per contact from the two colliders' materials (per child of a
// compound, per mesh for triangles).
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* first, int,
                      int index0, const btCollisionObjectWrapper* second, int, int index1) {
    // Bullet calls this only if one of the two objects carries CF_CUSTOM_MATERIAL_CALLBACK, the
    // flag ApplyBodySettings and PlaceObject set. Without it, Bullet's own combined friction and
    // restitution would stand.
    const ColliderRecord* a = World::ColliderOf(first->getCollisionObject(), index0);
    const ColliderRecord* b = World::ColliderOf(second->getCollisionObject(), index1);
    const PhysicMaterial* materialA = a ? a->component->sharedMaterial().get() : nullptr;
    const PhysicMaterial* materialB = b ? b->component->sharedMaterial().get() : nullptr;
    point.m_combinedFriction = PhysicMaterial::CombinedFriction(materialA, materialB);
    point.m_combinedRestitution = PhysicMaterial::CombinedBounciness(materialA, materialB);
    return true;
}

// Whether the object's box lies wholly above every height of the terrain under it (by more than
// Bullet's contact distance), so that no triangle of it can touch. Only for an unturned terrain;
// a large box is left to Bullet.
bool ClearAboveTerrain(const btCollisionObject& terrainObject, const btCollisionObject& other) {
    const auto* record =
        static_cast<const ColliderRecord*>(terrainObject.getCollisionShape()->getUserPointer());
    const btBroadphaseProxy* proxy = other.getBroadphaseHandle();
    // False here, as in the tests below, only means that the quick answer is not available and
    // Bullet must run its own test.
    if (!record || !record->terrain || !proxy) {
        return false;
    }
    const btTransform& pose = terrainObject.getWorldTransform();
    // The column and row arithmetic below takes the grid's axes to be the world's, which holds
    // only without rotation.
    if (pose.getBasis() != btMatrix3x3::getIdentity()) {
        return false;
    }
    const TerrainData& terrain = *record->terrain;
    // The shape's scaling is the size of a grid cell along x and z, and the factor on heights
    // along y.
    const btVector3& unit = terrainObject.getCollisionShape()->getLocalScaling();
    const float halfColumns = 0.5f * static_cast<float>(terrain.columns - 1);
    const float halfRows = 0.5f * static_cast<float>(terrain.rows - 1);
    const btVector3 low = proxy->m_aabbMin - pose.getOrigin();
    const btVector3 high = proxy->m_aabbMax - pose.getOrigin();
    // The grid is centred on the terrain's origin. With 129 columns of 2 m, halfColumns is 64, and
    // a box from x = -3 to 3 gives 62.5 and 65.5, hence columns 62 to 66, the samples on both
    // sides of it. The floor comes before the cast because a cast alone would round negative
    // values towards zero.
    const int c0 = std::max(0, static_cast<int>(std::floor(low.x() / unit.x() + halfColumns)));
    const int c1 = std::min(terrain.columns - 1,
                            static_cast<int>(std::floor(high.x() / unit.x() + halfColumns)) + 1);
    const int r0 = std::max(0, static_cast<int>(std::floor(low.z() / unit.z() + halfRows)));
    const int r1 = std::min(terrain.rows - 1,
                            static_cast<int>(std::floor(high.z() / unit.z() + halfRows)) + 1);
    constexpr int kMostHeights = 64;
    if (c0 > c1 || r0 > r1) {
        return true;  // beside the grid altogether
    }
    // Five columns by five rows make 25 samples and are scanned here; nine by nine make 81 and go
    // to Bullet.
    if ((c1 - c0 + 1) * (r1 - r0 + 1) > kMostHeights) {
        return false;
    }
    // Triangles are flat between samples, so the highest sample bounds the triangles that lie
    // under the box.
    float top = -BT_LARGE_FLOAT;
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            top = std::max(top, terrain.Height(c, r));
        }
    }
    const float margin = 2.0f * gContactBreakingThreshold;
    // Bullet centres a heightfield vertically on the middle of its height range, hence the
    // subtraction of terrainMid before scaling. With top 12, terrainMid 10, a y unit of 1 and a
    // breaking threshold of 0.02, the box must start more than 2.04 above the terrain's origin.
    return low.y() > (top - record->terrainMid) * unit.y() + margin;
}

// Bullet's pair step, except that a body clear above the terrain under it is not tested against
// it: the terrain spans the whole level, so every body is always paired with it, and most of the
// time nothing of the body is anywhere near the ground. A pair that still holds contacts goes to
// Bullet, which lets them go as the body leaves.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                  const btDispatcherInfo& info) {
    const auto* first = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* second = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const bool firstIsTerrain =
        first->getCollisionShape()->getShapeType() == TERRAIN_SHAPE_PROXYTYPE;
    const bool secondIsTerrain =
        second->getCollisionShape()->getShapeType() == TERRAIN_SHAPE_PROXYTYPE;
    if (firstIsTerrain != secondIsTerrain) {
        // A pair skipped while its manifold still held points would keep them unrefreshed, and the
        // solver would go on pushing against ground that the body has left.
        bool touching = false;
        // The algorithm is null until Bullet has processed the pair for the first time, so there
        // can be no contacts before that.
        if (pair.m_algorithm) {
            btManifoldArray manifolds;
            pair.m_algorithm->getAllContactManifolds(manifolds);
            for (int i = 0; i < manifolds.size() && !touching; ++i) {
                touching = manifolds[i]->getNumContacts() > 0;
            }
        }
        if (!touching && ClearAboveTerrain(firstIsTerrain ? *first : *second,
                                           firstIsTerrain ? *second : *first)) {
            // Leaving before the default callback also means that no collision algorithm is
            // allocated for a body that has not yet come near the ground.
            return;
        }
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Bullet keeps these hooks in globals; every world installs the same stateless functions.
void InstallCallbacks() {
    gContactAddedCallback = &CombineMaterials;
    // Bullet has one hook for a compound against a single shape and another for two compounds, so
    // the layer test has to be installed in both.
    gCompoundChildShapePairCallback = &ChildShapesMeet;
    gCompoundCompoundChildShapePairCallback = &ChildShapesMeet;
}

// A btTransform holds only rotation and origin, so a collider's scale cannot travel this way.
// Scale changes are handled by marking the shape dirty instead.
btTransform PoseOf(const Transform& transform, const Vector3& localOffset) {
    const Vector3 origin =
        localOffset == Vector3(0.0f) ? transform.position() : transform.TransformPoint(localOffset);
    return btTransform(ToBt(transform.rotation()), ToBt(origin));
}

bool SameScale(const Vector3& a, const Vector3& b) {
    return a == b;
}

// Linear or angular damping per step as Bullet applies it, (1 - d)^dt, for a velocity divided by
// (1 + drag * dt) every step.
float BulletDamping(float drag, float step) {
    if (drag <= 0.0f || step <= 0.0f) {
        return 0.0f;
    }
    // Solves (1 - d)^step = 1 / (1 + drag * step) for d. With drag 1 and a step of 0.02 the wanted
    // factor is 1 / 1.02, about 0.980; raised to the 50th power it is about 0.372, so d is about
    // 0.628. The result depends on the step, which is why PreStep computes it again when the step
    // changes.
    return 1.0f - std::pow(1.0f / (1.0f + drag * step), 1.0f / step);
}

}  // namespace

// Moving a parent changes the world pose of its children without touching their own stamps, so the
// newest stamp up the chain is taken. The stop transform is left out: a collider measured up to
// its body does not seem to move when the body does, and one on the body's own object yields 0.
std::uint64_t ChainStamp(const Transform& transform, const Transform* stop) {
    std::uint64_t stamp = 0;
    for (const Transform* at = &transform; at && at != stop; at = at->parent()) {
        stamp = std::max(stamp, at->poseStamp());
    }
    return stamp;
}

ColliderRecord::ColliderRecord(World& world, Collider& component)
    : Owner(Kind::Collider), world(world), component(&component) {}
ColliderRecord::~ColliderRecord() = default;

BodyRecord::BodyRecord(World& world, Rigidbody& component)
    : Owner(Kind::Body), world(world), component(&component) {
    // A body is its own owningBody. PlaceObject gives the body's triggers the same pointer, which
    // is how PairWanted recognises the two as belonging together.
    owningBody = this;
    onBody = true;
}
BodyRecord::~BodyRecord() = default;

JointRecord::JointRecord(World& world, Joint& component) : world(world), component(&component) {}
JointRecord::~JointRecord() = default;

World::World() {
    InstallCallbacks();
    // Bullet's default pools hold 4096 contact manifolds and collision algorithms each, some
    // 4 MB written up front; a race has a few hundred touching pairs at most, and past the
    // pools Bullet takes memory from the heap as it goes.
    btDefaultCollisionConstructionInfo construction;
    construction.m_defaultMaxPersistentManifoldPoolSize = kContactPoolSize;
    construction.m_defaultMaxCollisionAlgorithmPoolSize = kContactPoolSize;
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>(construction);
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    dispatcher_->setNearCallback(&NearCallback);
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    // Bullet keeps plain pointers to the dispatcher, broadphase, solver and configuration, so they
    // must be created before the world and outlive it. The same goes for the pair filter below.
    dynamics_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                          solver_.get(), configuration_.get());
    filter_ = std::make_unique<PairFilter>();
    dynamics_->getPairCache()->setOverlapFilterCallback(filter_.get());
    dynamics_->setGravity(gravity_);
    // Static objects are moved only by us, and then we update their boxes ourselves.
    dynamics_->setForceUpdateAllAabbs(false);
    btContactSolverInfo& info = dynamics_->getSolverInfo();
    info.m_numIterations = 10;
    info.m_restitutionVelocityThreshold = 2.0f;
    fixedBody_ = std::make_unique<btRigidBody>(0.0f, nullptr, nullptr);
    // With each bit set, all layers meet until SetMeets clears a pair.
    matrix_.fill(~0u);
    contacts_ = std::make_unique<ContactReporter>(*this);
}

// Components may outlive the world, so their back pointers are cleared along with the removals.
// Constraints leave Bullet first because they refer to the bodies.
World::~World() {
    for (auto& joint : joints_) {
        RemoveConstraint(*joint);
        joint->component->record_ = nullptr;
    }
    for (auto& body : bodies_) {
        if (body->inWorld) {
            dynamics_->removeRigidBody(body->body.get());
        }
        body->component->record_ = nullptr;
        for (WheelCollider* wheel : body->wheels) {
            wheel->body_ = nullptr;
        }
    }
    for (auto& collider : colliders_) {
        RemoveObject(*collider);
        collider->component->record_ = nullptr;
    }
    // Wheels are not owned here; the list holds plain pointers, so the components are only told
    // that their world is gone.
    for (WheelCollider* wheel : wheels_) {
        wheel->world_ = nullptr;
        wheel->body_ = nullptr;
        wheel->registered_ = false;
    }
    // Users go before what they use: joints refer to bodies, and a body's compound points at
    // shapes that the collider records own.
    joints_.clear();
    bodies_.clear();
    colliders_.clear();
}

// --- registration ---

BodyRecord* World::Add(Rigidbody& component) {
    // This only creates the record. The Bullet body is made by Build during a later Flush, so
    // record->body is null until then.
    bodies_.push_back(std::make_unique<BodyRecord>(*this, component));
    BodyRecord* record = bodies_.back().get();
    // Colliders, wheels and joints below the new body move onto it.
    for (auto& collider : colliders_) {
        if (collider->component->transform().IsChildOf(component.transform())) {
            collider->attachDirty = true;
        }
    }
    for (auto& joint : joints_) {
        joint->dirty = true;
    }
    writeOrderDirty_ = true;
    dirty_ = true;
    return record;
}

// Takes the body out of Bullet and leaves its colliders, wheels and joints marked so that the next
// Flush finds them a new home. An unknown pointer is ignored.
void World::Remove(BodyRecord* record) {
    const auto found = std::find_if(bodies_.begin(), bodies_.end(),
                                    [&](const auto& owned) { return owned.get() == record; });
    if (found == bodies_.end()) {
        return;
    }
    // A constraint refers to its btRigidBody, so it has to go before the body is destroyed at the
    // end.
    for (auto& joint : joints_) {
        if (joint->a == record || joint->b == record) {
            RemoveConstraint(*joint);
            joint->dirty = true;
        }
    }
    // A copy is needed because Detach erases from the very lists that would otherwise be iterated.
    const std::vector<ColliderRecord*> attached = [&] {
        std::vector<ColliderRecord*> all = record->shapes;
        all.insert(all.end(), record->triggers.begin(), record->triggers.end());
        return all;
    }();
    for (ColliderRecord* collider : attached) {
        Detach(*collider);
        collider->attachDirty = true;
    }
    for (WheelCollider* wheel : record->wheels) {
        wheel->body_ = nullptr;
    }
    Rigidbody& component = *record->component;
    // The velocities are parked in the component, where Build picks them up if the component is
    // registered again.
    if (record->body) {
        component.parked_.velocity = ToVec(record->body->getLinearVelocity());
        component.parked_.angularVelocity = ToVec(record->body->getAngularVelocity());
    }
    if (record->inWorld) {
        dynamics_->removeRigidBody(record->body.get());
    }
    bodies_.erase(found);
    writeOrderDirty_ = true;
    dirty_ = true;
}

ColliderRecord* World::Add(Collider& component) {
    colliders_.push_back(std::make_unique<ColliderRecord>(*this, component));
    dirty_ = true;
    return colliders_.back().get();
}

void World::Remove(ColliderRecord* record) {
    const auto found = std::find_if(colliders_.begin(), colliders_.end(),
                                    [&](const auto& owned) { return owned.get() == record; });
    if (found == colliders_.end()) {
        return;
    }
    Detach(*record);
    // Detach returns early for a collider that has no body, so its static object has to be removed
    // here. A second removal does nothing, since RemoveObject checks objectInWorld.
    RemoveObject(*record);
    colliders_.erase(found);
    dirty_ = true;
}

// The wheel gets its body in Flush, which assigns the wheels anew on each working pass.
void World::Add(WheelCollider& wheel) {
    wheels_.push_back(&wheel);
    dirty_ = true;
}

void World::Remove(WheelCollider& wheel) {
    if (wheel.body_) {
        auto& list = wheel.body_->wheels;
        list.erase(std::remove(list.begin(), list.end(), &wheel), list.end());
        // The remaining wheels now carry the body between them, so their shares have to be
        // computed again.
        wheel.body_->sprungDirty = true;
        wheel.body_ = nullptr;
    }
    wheels_.erase(std::remove(wheels_.begin(), wheels_.end(), &wheel), wheels_.end());
    dirty_ = true;
}

JointRecord* World::Add(Joint& component) {
    joints_.push_back(std::make_unique<JointRecord>(*this, component));
    dirty_ = true;
    return joints_.back().get();
}

void World::Remove(JointRecord* record) {
    const auto found = std::find_if(joints_.begin(), joints_.end(),
                                    [&](const auto& owned) { return owned.get() == record; });
    if (found == joints_.end()) {
        return;
    }
    // No dirty mark is needed, as no other record is built from a joint.
    RemoveConstraint(*record);
    joints_.erase(found);
}

// --- building ---

void World::Flush() {
    if (!dirty_) {
        return;
    }
    // Cleared at the start because the stages below may set it again, for instance when Attach
    // calls Detach. The test at the end then runs another pass, and this stops once a pass asks
    // for nothing new.
    dirty_ = false;
    // One matrix change can affect each mask, so the bodies' masks are renewed at once and the
    // colliders' in the placing stage below.
    if (matrixDirty_) {
        matrixDirty_ = false;
        for (auto& body : bodies_) {
            UpdateBodyFilter(*body);
        }
        for (auto& collider : colliders_) {
            collider->filterDirty = true;
        }
    }
    // The order of the stages matters. Attaching decides the body and so how a mesh is cooked,
    // Build needs the cooked shapes with their volumes and inertias, and PlaceObject needs the
    // built body's pose and the trigger's local pose.
    for (auto& collider : colliders_) {
        if (collider->attachDirty) {
            Attach(*collider);
        }
    }
    for (auto& collider : colliders_) {
        if (collider->shapeDirty) {
            Cook(*collider);
        }
    }
    for (auto& body : bodies_) {
        if (body->massDirty) {
            Build(*body);
        }
    }
    for (auto& collider : colliders_) {
        // A solid collider on a body lives inside the body's compound and has no collision object
        // of its own; for it, only the masks can need renewing.
        const bool ownObject = !collider->attached || collider->trigger;
        if (ownObject && collider->objectDirty) {
            PlaceObject(*collider);
        } else if (collider->filterDirty) {
            UpdateColliderFilter(*collider);
        }
    }
    // Wheels go to the nearest body above them, in registration order.
    for (auto& body : bodies_) {
        body->wheels.clear();
        body->sprungDirty = true;
    }
    for (WheelCollider* wheel : wheels_) {
        wheel->body_ = nullptr;
        for (const Transform* at = &wheel->transform(); at; at = at->parent()) {
            auto* rigidbody = at->gameObject().GetComponent<Rigidbody>();
            if (rigidbody && rigidbody->record_) {
                wheel->body_ = rigidbody->record_;
                break;
            }
        }
        if (wheel->body_) {
            wheel->body_->wheels.push_back(wheel);
            // The substep settings belong to the body, so where several of its wheels set them,
            // the last one registered decides.
            if (wheel->substeps_.set) {
                wheel->body_->substepThreshold = wheel->substeps_.speedThreshold;
                wheel->body_->substepsBelow = wheel->substeps_.below;
                wheel->body_->substepsAbove = wheel->substeps_.above;
            }
        }
    }
    // Joints come last, when the bodies of this pass have been built.
    for (auto& joint : joints_) {
        if (joint->dirty) {
            BuildJoint(*joint);
        }
    }
    if (dirty_) {
        // A step above asked for more (a mesh that must be convex on a dynamic body).
        Flush();
    }
}

void World::Attach(ColliderRecord& record) {
    record.attachDirty = false;
    Collider& collider = *record.component;
    BodyRecord* target = nullptr;
    // The search starts at the collider's own object, and the first rigidbody with a record wins.
    // One that has no record is passed over in favour of a body further up.
    for (const Transform* at = &collider.transform(); at; at = at->parent()) {
        auto* rigidbody = at->gameObject().GetComponent<Rigidbody>();
        if (rigidbody && rigidbody->record_) {
            target = rigidbody->record_;
            break;
        }
    }
    const bool trigger = collider.isTrigger();
    // Detach clears placed, so a collider that lost its body takes this path even if the search
    // finds the same target and trigger state as before.
    if (target != record.attached || trigger != record.trigger || !record.placed) {
        // This must come before record.trigger changes, because Detach uses the old value to
        // choose the list that holds the record.
        Detach(record);
        RemoveObject(record);
        record.trigger = trigger;
        record.attached = target;
        record.placed = true;
        if (target) {
            (trigger ? target->triggers : target->shapes).push_back(&record);
            target->massDirty = true;
        }
        // A mesh is cooked differently for dynamic bodies.
        record.shapeDirty = true;
        record.objectDirty = true;
    }
    record.layer = collider.gameObject().layer();
    // Measured only up to the body, so that the body's own motion does not look like the collider
    // moving on it.
    record.stamp =
        ChainStamp(collider.transform(), target ? &target->component->transform() : nullptr);
}

void World::Detach(ColliderRecord& record) {
    BodyRecord* body = record.attached;
    if (!body) {
        return;
    }
    auto& list = record.trigger ? body->triggers : body->shapes;
    list.erase(std::remove(list.begin(), list.end(), &record), list.end());
    // A trigger adds no mass and is not in the compound, so only a solid shape asks for a rebuild.
    // Until Build has run, the old compound still points at this collider's shape, so a Flush has
    // to come before Bullet reads it again.
    if (!record.trigger) {
        body->massDirty = true;
        dirty_ = true;
    }
    RemoveObject(record);
    record.attached = nullptr;
    record.childIndex = -1;
    record.placed = false;
}

void World::Build(BodyRecord& record) {
    record.massDirty = false;
    Rigidbody& component = *record.component;
    const Rigidbody::Settings& settings = component.settings_;
    const Transform& transform = component.transform();
    // Collider poses are measured against the body's transform and not against Bullet's pose, so
    // that both ends of the difference come from the same hierarchy.
    const btTransform objectFrame(ToBt(transform.rotation()), ToBt(transform.position()));
    const btTransform objectInverse = objectFrame.inverse();

    // Where the object is now: Bullet's pose once simulated, else the transform.
    btTransform objectPose = objectFrame;
    btVector3 oldCom(0, 0, 0);
    // Parked velocities count only for a body's first placement; after that Bullet's own values
    // are carried over the rebuild.
    btVector3 linear = ToBt(component.parked_.velocity);
    btVector3 angular = ToBt(component.parked_.angularVelocity);
    if (record.everPlaced) {
        objectPose = ObjectPose(record);
        oldCom = record.body->getCenterOfMassPosition();
        linear = record.body->getLinearVelocity();
        angular = record.body->getAngularVelocity();
    }

    // Each shape's pose in the object's frame, and the mass distribution (uniform density).
    struct Part {
        btTransform pose;
        float weight;
    };
    std::vector<Part> parts;
    parts.reserve(record.shapes.size());
    float totalVolume = 0.0f;
    btVector3 centroid(0, 0, 0);
    for (ColliderRecord* shape : record.shapes) {
        const Transform& at = shape->component->transform();
        const btTransform pose = objectInverse * PoseOf(at, shape->center);
        // The floor gives a flat shape a tiny weight, so that a body made only of such shapes
        // still has a volume to divide by. A collider without a cooked shape weighs nothing.
        const float volume = shape->shape ? std::max(shape->volume, 1e-9f) : 0.0f;
        parts.push_back({pose, volume});
        totalVolume += volume;
        centroid += pose.getOrigin() * volume;
    }
    btVector3 com = ToBt(settings.centerOfMass);
    if (!settings.manualCenterOfMass) {
        // Two shapes of volume 1 at x = 0 and volume 3 at x = 2 give a centre at 6 / 4 = 1.5.
        // Without any volume the object's origin is used.
        com = totalVolume > 0.0f ? centroid / totalVolume : btVector3(0, 0, 0);
    }

    btQuaternion inertiaRotation = ToBt(settings.inertiaTensorRotation);
    btVector3 inertia = ToBt(settings.inertiaTensor);
    if (!settings.manualInertia) {
        btMatrix3x3 tensor;
        tensor.setZero();
        const float mass = settings.mass;
        if (totalVolume > 0.0f) {
            for (std::size_t i = 0; i < parts.size(); ++i) {
                const ColliderRecord& shape = *record.shapes[i];
                if (!shape.shape) {
                    continue;
                }
                // Mass is shared out by volume: 8 kg over volumes 1 and 3 makes parts of 2 kg and
                // 6 kg.
                const float partMass = mass * parts[i].weight / totalVolume;
                const btMatrix3x3& r = parts[i].pose.getBasis();
                btMatrix3x3 local;
                local.setValue(shape.unitInertia.x() * partMass, 0, 0, 0,
                               shape.unitInertia.y() * partMass, 0, 0, 0,
                               shape.unitInertia.z() * partMass);
                // The unit inertia is diagonal in the shape's own axes and stated per kilogram, so
                // it is scaled by the part's mass and then turned into the object's frame.
                tensor = tensor + r * local * r.transpose();
                // Parallel axes: the part's mass away from the centre of mass.
                const btVector3 d = parts[i].pose.getOrigin() - com;
                const float d2 = d.length2();
                // For the 2 kg part at x = 0 with the centre at 1.5, d is (-1.5, 0, 0) and d2 is
                // 2.25. The matrix is then diagonal with 0, 2.25 and 2.25, adding 4.5 to the
                // moments about y and z and nothing about x.
                btMatrix3x3 shift;
                shift.setValue(d2 - d.x() * d.x(), -d.x() * d.y(), -d.x() * d.z(), -d.y() * d.x(),
                               d2 - d.y() * d.y(), -d.y() * d.z(), -d.z() * d.x(), -d.z() * d.y(),
                               d2 - d.z() * d.z());
                tensor = tensor + shift * btScalar(partMass);
            }
        } else {
            // No colliders: a solid sphere of half a metre.
            const float moment = 0.4f * mass * 0.25f;
            // Two fifths of the mass times the squared radius comes to a tenth of the mass, so a
            // 10 kg body gets a moment of 1 about each axis.
            tensor.setValue(moment, 0, 0, 0, moment, 0, 0, 0, moment);
        }
        btMatrix3x3 rotation;
        rotation.setIdentity();
        // Bullet stores a body's inertia as three moments, so the tensor is brought to its
        // principal axes. The moments are then read off the diagonal, and the rotation says how
        // those axes lie in the object's frame.
        tensor.diagonalize(rotation, btScalar(1e-6), 20);
        inertia = btVector3(tensor[0][0], tensor[1][1], tensor[2][2]);
        // A rotation set by hand is kept, even though the moments beside it are the computed ones.
        if (!settings.manualInertiaRotation) {
            rotation.getRotation(inertiaRotation);
        }
    }
    // Keep the moments positive so that the solver never divides by zero.
    const float floorMoment = std::max(1e-6f, settings.mass * 1e-6f);
    inertia.setX(std::max(inertia.x(), floorMoment));
    inertia.setY(std::max(inertia.y(), floorMoment));
    inertia.setZ(std::max(inertia.z(), floorMoment));
    record.inertia = inertia;
    // Bullet's body frame sits at the centre of mass and is turned to the inertia axes. Its pose
    // is the object's pose times comLocal, and ObjectPose undoes this; a local pose handed to
    // Bullet must be premultiplied by comInverse for the same reason.
    record.comLocal = btTransform(inertiaRotation, com);
    const btTransform comInverse = record.comLocal.inverse();

    // The first argument turns on the compound's internal box tree, used here from nine shapes up.
    auto compound = std::make_unique<btCompoundShape>(record.shapes.size() > 8,
                                                      static_cast<int>(record.shapes.size()));
    int index = 0;
    for (std::size_t i = 0; i < record.shapes.size(); ++i) {
        ColliderRecord& shape = *record.shapes[i];
        shape.local = comInverse * parts[i].pose;
        if (!shape.shape) {
            shape.childIndex = -1;
            continue;
        }
        compound->addChildShape(shape.local, shape.shape.get());
        // Only shapes actually added are counted, which keeps childIndex equal to Bullet's own
        // child number. Three colliders of which the second has no shape get 0, -1 and 1.
        shape.childIndex = index++;
    }
    // The compound's child list is what the world reads back by index.
    std::vector<ColliderRecord*> children;
    for (ColliderRecord* shape : record.shapes) {
        if (shape->childIndex >= 0) {
            children.push_back(shape);
        }
    }
    record.children = std::move(children);
    for (ColliderRecord* trigger : record.triggers) {
        const Transform& at = trigger->component->transform();
        // The centre of mass may have moved, so the trigger's offset from it is computed anew. The
        // dirty mark has Flush place the object in its next stage, after the body has its new
        // pose.
        trigger->local = comInverse * (objectInverse * PoseOf(at, trigger->center));
        trigger->objectDirty = true;
    }

    // The body is out of the world while its shape, mass and flags change, and is added again
    // below. This drops the pairs and contacts made with the old shape.
    if (record.inWorld) {
        dynamics_->removeRigidBody(record.body.get());
        record.inWorld = false;
    }
    btCollisionShape* shape = compound.get();
    // A Bullet body needs a shape even without colliders, so an empty one stands in. It is kept in
    // the record for later rebuilds.
    if (compound->getNumChildShapes() == 0) {
        if (!record.empty) {
            record.empty = std::make_unique<btEmptyShape>();
        }
        shape = record.empty.get();
    }
    if (!record.body) {
        // No motion state is passed; WriteBack reads the poses straight from the body.
        btRigidBody::btRigidBodyConstructionInfo info(settings.mass, nullptr, shape, inertia);
        record.body = std::make_unique<btRigidBody>(info);
        record.body->setUserPointer(static_cast<Owner*>(&record));
    } else {
        record.body->setCollisionShape(shape);
    }
    // This frees the previous compound, so it must follow the setCollisionShape call that points
    // the body at the new one.
    record.compound = std::move(compound);

    const btTransform bodyPose = objectPose * record.comLocal;
    record.body->setCenterOfMassTransform(bodyPose);
    record.body->setInterpolationWorldTransform(bodyPose);
    // The centre of mass moved within the body: keep the velocity of the material points.
    if (record.everPlaced) {
        // The velocity of the new centre is v + w x r, with r the way the centre moved. With a
        // spin of 2 rad/s about y and a shift of 0.5 m along x, it changes by -1 m/s along z.
        linear += angular.cross(bodyPose.getOrigin() - oldCom);
    }
    record.everPlaced = true;
    record.scale = transform.lossyScale();
    // Must come before the velocities are set, as it sets the linear and angular factors that they
    // are multiplied by.
    ApplyBodySettings(record);
    if (!settings.isKinematic) {
        record.body->setLinearVelocity(linear * record.body->getLinearFactor());
        record.body->setAngularVelocity(angular * record.body->getAngularFactor());
    }
    // The masks have to be right before the body is added, because adding it can make Bullet ask
    // the pair filter at once.
    UpdateBodyFilter(record);
    dynamics_->addRigidBody(record.body.get());
    record.inWorld = true;
    record.stamp = ChainStamp(transform, nullptr);
    record.sprungDirty = true;
    // The centre of mass may have moved, so joints on this body are marked and get rebuilt in the
    // last stage of Flush.
    for (auto& joint : joints_) {
        if (joint->a == &record || joint->b == &record) {
            joint->dirty = true;
        }
    }
    writeOrderDirty_ = true;
}

void World::ApplyBodySettings(BodyRecord& record) {
    if (!record.body) {
        return;
    }
    const Rigidbody::Settings& settings = record.component->settings_;
    btRigidBody& body = *record.body;
    // The custom material flag is what makes Bullet call CombineMaterials for this body's
    // contacts.
    int flags = body.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (settings.isKinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        // Bullet treats zero mass as immovable, so forces and contacts do not move a kinematic
        // body.
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        body.setActivationState(DISABLE_DEACTIVATION);
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
        body.setMassProps(settings.mass, record.inertia);
        // A plain setActivationState call has no effect on a body in this state, so leaving it
        // after a kinematic spell takes the forced version.
        if (body.getActivationState() == DISABLE_DEACTIVATION) {
            body.forceActivationState(ACTIVE_TAG);
        }
        body.activate(true);
    }
    if (!settings.detectCollisions) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    } else {
        flags &= ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    body.setCollisionFlags(flags);
    // Without this flag Bullet would overwrite the body's gravity with the world's when the body
    // is added, and useGravity would be lost.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // setMassProps changes only the local inverse inertia; the world-space tensor that the solver
    // reads has to be refreshed after it.
    body.updateInertiaTensor();
    ApplyGravity(record);
    const float step = record.dampingStep > 0.0f ? record.dampingStep : kDefaultStep;
    body.setDamping(BulletDamping(settings.drag, step), BulletDamping(settings.angularDrag, step));
    body.setSleepingThresholds(kSleepLinear, kSleepAngular);
    // A factor of 0 cancels motion along or about that axis, and 1 leaves it free.
    const auto factor = [&](RigidbodyConstraints flag) {
        return HasFlag(settings.constraints, flag) ? 0.0f : 1.0f;
    };
    body.setLinearFactor(btVector3(factor(RigidbodyConstraints::FreezePositionX),
                                   factor(RigidbodyConstraints::FreezePositionY),
                                   factor(RigidbodyConstraints::FreezePositionZ)));
    body.setAngularFactor(btVector3(factor(RigidbodyConstraints::FreezeRotationX),
                                    factor(RigidbodyConstraints::FreezeRotationY),
                                    factor(RigidbodyConstraints::FreezeRotationZ)));
    if (settings.detectionMode != CollisionDetectionMode::Discrete && record.compound) {
        btVector3 low;
        btVector3 high;
        record.compound->getAabb(btTransform::getIdentity(), low, high);
        const btVector3 size = high - low;
        // Half the smallest extent is the motion per step beyond which Bullet sweeps a sphere
        // along the path. A compound whose box measures 2 by 1 by 4 gets a threshold of 0.5 and a
        // radius of 0.4, so the sphere stays within the box. The floor of 0.01 matters because a
        // threshold of zero turns the sweep off.
        const float smallest = std::max(0.01f, std::min({size.x(), size.y(), size.z()}));
        body.setCcdMotionThreshold(0.5f * smallest);
        body.setCcdSweptSphereRadius(0.4f * smallest);
    } else {
        body.setCcdMotionThreshold(0.0f);
        body.setCcdSweptSphereRadius(0.0f);
    }
    record.dynamic = !settings.isKinematic;
    record.detect = settings.detectCollisions;
    // The pair filter reads these flags from the trigger's own Owner, not from the body, so they
    // have to be copied.
    for (ColliderRecord* trigger : record.triggers) {
        trigger->dynamic = record.dynamic;
        trigger->detect = record.detect;
    }
}

void World::ApplyGravity(BodyRecord& record) {
    if (!record.body) {
        return;
    }
    const bool useGravity = record.component->settings_.useGravity;
    record.body->setGravity(useGravity ? gravity_ : btVector3(0, 0, 0));
}

btTransform World::ObjectPose(const BodyRecord& record) const {
    // The inverse of the step in Build from object to centre of mass. The body must already have
    // been built, since record.body is used without a test.
    return record.body->getWorldTransform() * record.comLocal.inverse();
}

// Moves the body to an object pose, either as a jump or, for a kinematic body's requested move, as
// motion that Bullet can see.
void World::PlaceBody(BodyRecord& record, const btTransform& objectPose, bool teleport) {
    const btTransform pose = objectPose * record.comLocal;
    btRigidBody& body = *record.body;
    if (teleport) {
        body.setCenterOfMassTransform(pose);
        // For a kinematic body Bullet would keep the previous pose here and read the jump as
        // velocity; with both poses equal there is none.
        body.setInterpolationWorldTransform(pose);
    } else {
        // Only the current pose changes, so the difference from the interpolation pose becomes the
        // body's velocity in the step. The inertia tensor has to be refreshed by hand on this
        // path.
        body.setWorldTransform(pose);
        body.updateInertiaTensor();
    }
    if (record.inWorld) {
        dynamics_->updateSingleAabb(&body);
    }
    if (!record.component->settings_.isKinematic) {
        body.activate(true);
    }
    // Triggers are separate collision objects and do not follow the body by themselves.
    for (ColliderRecord* trigger : record.triggers) {
        if (trigger->objectInWorld) {
            trigger->object->setWorldTransform(pose * trigger->local);
            dynamics_->updateSingleAabb(trigger->object.get());
        }
    }
}

void World::PlaceObject(ColliderRecord& record) {
    record.objectDirty = false;
    record.filterDirty = false;
    // The object is taken out first because Bullet reads the flags and the shape when an object is
    // added. A collider without a shape then simply stays out.
    RemoveObject(record);
    if (!record.shape) {
        return;
    }
    if (!record.object) {
        record.object = std::make_unique<btCollisionObject>();
        record.object->setUserPointer(static_cast<Owner*>(&record));
    }
    btCollisionObject& object = *record.object;
    object.setCollisionShape(record.shape.get());
    BodyRecord* body = record.attached;
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    flags |= record.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    flags |= body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    object.setCollisionFlags(flags);
    // Static geometry sleeps, so that sleeping bodies resting on it are left alone.
    object.forceActivationState(body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    // These Owner fields must be filled in before addCollisionObject, which can call the pair
    // filter straight away.
    record.onBody = body != nullptr;
    record.owningBody = body;
    record.dynamic = body && body->dynamic;
    record.detect = body ? body->detect : true;
    // Layers wrap to the 32 bits of the mask, so layer 35 would share bit 3.
    record.layers = 1u << (record.layer & 31);
    record.meets = LayerRow(record.layer);
    if (body) {
        // Needs the attached body and record.local to be up to date, which holds in Flush because
        // Build runs first.
        object.setWorldTransform(body->body->getWorldTransform() * record.local);
    } else {
        object.setWorldTransform(PoseOf(record.component->transform(), record.center));
    }
    dynamics_->addCollisionObject(&object);
    record.objectInWorld = true;
}

void World::RemoveObject(ColliderRecord& record) {
    // The object itself is kept for reuse by PlaceObject. The flag makes repeated calls harmless,
    // which Attach, Detach and Remove rely on.
    if (record.objectInWorld) {
        dynamics_->removeCollisionObject(record.object.get());
        record.objectInWorld = false;
    }
}

void World::UpdateBodyFilter(BodyRecord& record) {
    std::uint32_t layers = 0;
    std::uint32_t meets = 0;
    // The attached shapes, not the compound's children: a collider detached since the last
    // build is gone from the one at once and from the other only when the body is rebuilt.
    for (const ColliderRecord* shape : record.shapes) {
        if (!shape->shape) {
            continue;
        }
        // The masks are unions: shapes on layers 3 and 5 give 0x28, and the body may meet whatever
        // either layer meets.
        layers |= 1u << (shape->layer & 31);
        meets |= LayerRow(shape->layer);
    }
    const bool changed = layers != record.layers || meets != record.meets;
    record.layers = layers;
    record.meets = meets;
    // A refresh throws away the body's pairs, so it is done only for a real change. A body outside
    // the world is filtered when it is added.
    if (changed && record.inWorld) {
        RefreshProxy(*record.body);
    }
}

void World::UpdateColliderFilter(ColliderRecord& record) {
    record.filterDirty = false;
    const std::uint32_t layers = 1u << (record.layer & 31);
    const std::uint32_t meets = LayerRow(record.layer);
    // The masks are stored even for a solid collider inside a compound, but only one with its own
    // object has a proxy to refresh.
    const bool changed = layers != record.layers || meets != record.meets;
    record.layers = layers;
    record.meets = meets;
    if (record.objectInWorld && changed) {
        RefreshProxy(*record.object);
    }
}

void World::RefreshProxy(btCollisionObject& object) {
    // Drops the object's pairs so that the filter decides them again.
    dynamics_->refreshBroadphaseProxy(&object);
    if (btBroadphaseProxy* proxy = object.getBroadphaseHandle()) {
        dynamics_->getPairCache()->cleanProxyFromPairs(proxy, dispatcher_.get());
    }
}

// --- following transforms ---

void World::SyncTransforms() {
    // Records registered since the last step must be built before their stamps can be compared
    // with their transforms.
    Flush();
    for (auto& owned : bodies_) {
        BodyRecord& record = *owned;
        if (!record.inWorld) {
            continue;
        }
        const Transform& transform = record.component->transform();
        const std::uint64_t stamp = ChainStamp(transform, nullptr);
        const bool kinematic = record.component->settings_.isKinematic;
        // A differing stamp means that the body's object or one of its ancestors was moved from
        // outside, and the transform then overrides Bullet's pose.
        if (stamp != record.stamp) {
            record.stamp = stamp;
            const btTransform pose(ToBt(transform.rotation()), ToBt(transform.position()));
            PlaceBody(record, pose, true);
            if (!SameScale(transform.lossyScale(), record.scale)) {
                record.scale = transform.lossyScale();
                for (ColliderRecord* shape : record.shapes) {
                    shape->shapeDirty = true;
                }
                for (ColliderRecord* trigger : record.triggers) {
                    trigger->shapeDirty = true;
                }
                dirty_ = true;
            }
            // The hierarchy itself may have changed, which would alter the depths that the write
            // order is sorted by.
            writeOrderDirty_ = true;
        }
        // A requested move comes after the transform and replaces only the position or the
        // rotation it names. The flags stay set, because WriteBack needs them to tell whether a
        // kinematic body moved.
        if (record.movePosition || record.moveRotation) {
            btTransform pose = ObjectPose(record);
            if (record.movePosition) {
                pose.setOrigin(record.movePositionTarget);
            }
            if (record.moveRotation) {
                pose.setRotation(record.moveRotationTarget);
            }
            // A kinematic body keeps its last pose for Bullet to derive its velocity from.
            PlaceBody(record, pose, !kinematic);
        }
    }
    for (auto& owned : colliders_) {
        ColliderRecord& record = *owned;
        const Transform& transform = record.component->transform();
        const int layer = record.component->gameObject().layer();
        if (layer != record.layer) {
            record.layer = layer;
            // A solid collider's layer is part of its body's union, while a trigger or static
            // collider has masks and a proxy of its own.
            if (record.attached && !record.trigger) {
                UpdateBodyFilter(*record.attached);
            } else {
                UpdateColliderFilter(record);
            }
        }
        const Transform* stop =
            record.attached ? &record.attached->component->transform() : nullptr;
        const std::uint64_t stamp = ChainStamp(transform, stop);
        if (stamp != record.stamp) {
            record.stamp = stamp;
            SyncCollider(record);
        }
    }
    // The loops above may only have marked things, such as a new scale or a new parent, and these
    // have to be built before Bullet steps.
    Flush();
}

void World::SyncCollider(ColliderRecord& record) {
    const Transform& transform = record.component->transform();
    BodyRecord* target = nullptr;
    for (const Transform* at = &transform; at; at = at->parent()) {
        auto* rigidbody = at->gameObject().GetComponent<Rigidbody>();
        if (rigidbody && rigidbody->record_) {
            target = rigidbody->record_;
            break;
        }
    }
    // The cases run from the widest consequence to the narrowest: a new body means attaching
    // again, a new scale means cooking again, and otherwise the pose alone is updated. The first
    // two return early because Flush does the rest.
    if (target != record.attached) {
        record.attachDirty = true;
        dirty_ = true;
        return;
    }
    if (!SameScale(transform.lossyScale(), record.scale)) {
        record.shapeDirty = true;
        dirty_ = true;
        return;
    }
    BodyRecord* body = record.attached;
    if (!body) {
        if (record.objectInWorld) {
            record.object->setWorldTransform(PoseOf(transform, record.center));
            dynamics_->updateSingleAabb(record.object.get());
        }
        return;
    }
    const Rigidbody::Settings& settings = body->component->settings_;
    // If both values were set by hand, moving a shape changes neither, and the child can be
    // shifted within the compound below without a rebuild.
    if (!record.trigger && (!settings.manualCenterOfMass || !settings.manualInertia)) {
        // The mass distribution moved with the collider.
        body->massDirty = true;
        dirty_ = true;
        return;
    }
    const Transform& bodyTransform = body->component->transform();
    const btTransform objectFrame(ToBt(bodyTransform.rotation()), ToBt(bodyTransform.position()));
    // The same formula as in Build, so an update in place and a full rebuild agree.
    record.local =
        body->comLocal.inverse() * (objectFrame.inverse() * PoseOf(transform, record.center));
    if (record.trigger) {
        if (record.objectInWorld) {
            record.object->setWorldTransform(body->body->getWorldTransform() * record.local);
            dynamics_->updateSingleAabb(record.object.get());
        }
    } else if (record.childIndex >= 0) {
        // The last argument has the compound recompute its local bounds, which the update of the
        // body's box then reads.
        body->compound->updateChildTransform(record.childIndex, record.local, true);
        if (body->inWorld) {
            dynamics_->updateSingleAabb(body->body.get());
        }
    }
}

// --- the step ---

void World::PreStep(float deltaTime) {
    for (auto& owned : bodies_) {
        BodyRecord& record = *owned;
        if (!record.inWorld) {
            continue;
        }
        btRigidBody& body = *record.body;
        const Rigidbody::Settings& settings = record.component->settings_;
        if (!settings.isKinematic) {
            if (record.dampingStep != deltaTime) {
                record.dampingStep = deltaTime;
                body.setDamping(BulletDamping(settings.drag, deltaTime),
                                BulletDamping(settings.angularDrag, deltaTime));
            }
            const btVector3 spin = body.getAngularVelocity();
            const float limit = settings.maxAngularVelocity;
            // At a limit of 7, a spin of 14 is scaled by one half and keeps its axis. A zero spin
            // cannot pass this test, so the division by its length is not reached with zero.
            if (spin.length2() > limit * limit) {
                body.setAngularVelocity(spin * (limit / spin.length()));
            }
        }
        // Taken before the wheel solver and Bullet run, so neither value includes this step's
        // wheel forces or contact response. Bullet clears the forces at the end of its step.
        record.preStepVelocity = body.getLinearVelocity();
        record.pendingForce = body.getTotalForce();
    }
}

void World::Step(float deltaTime) {
    // Written as a negated comparison so that a NaN step is refused along with zero and negative
    // ones.
    if (!(deltaTime > 0.0f)) {
        return;
    }
    SyncTransforms();
    PreStep(deltaTime);
    // Wheel forces have to be on the bodies before Bullet integrates them.
    for (auto& body : bodies_) {
        if (!body->wheels.empty()) {
            WheelSolver::Step(*this, *body, deltaTime);
        }
    }
    for (auto& body : bodies_) {
        if (!body->inWorld) {
            continue;
        }
        for (ColliderRecord* trigger : body->triggers) {
            if (trigger->objectInWorld) {
                // No box update is needed here: triggers on bodies are kept active, and Bullet
                // refreshes the boxes of active objects during its step.
                trigger->object->setWorldTransform(body->body->getWorldTransform() *
                                                   trigger->local);
            }
        }
    }
    lastStep_ = deltaTime;
    // With zero substeps allowed, Bullet takes a single step of exactly deltaTime and keeps no
    // remainder, so the caller decides the step length.
    dynamics_->stepSimulation(deltaTime, 0, deltaTime);
    // Poses are written first, so whatever Deliver sets off finds the transforms already moved.
    WriteBack();
    contacts_->Gather();
    CheckJoints(deltaTime);
    contacts_->Deliver();
}

void World::RebuildWriteOrder() {
    writeOrderDirty_ = false;
    writeOrder_.clear();
    for (auto& body : bodies_) {
        // Counts each ancestor, whether or not it has a body, so depth 0 means an object without a
        // parent.
        int depth = 0;
        for (const Transform* at = body->component->transform().parent(); at; at = at->parent()) {
            ++depth;
        }
        body->depth = depth;
        writeOrder_.push_back(body.get());
    }
    // Parents before children, so that a child's world pose is set against its parent's new one.
    std::stable_sort(writeOrder_.begin(), writeOrder_.end(),
                     [](const BodyRecord* a, const BodyRecord* b) { return a->depth < b->depth; });
}

void World::WriteBack() {
    if (writeOrderDirty_) {
        RebuildWriteOrder();
    }
    for (BodyRecord* record : writeOrder_) {
        if (!record->inWorld) {
            continue;
        }
        const bool kinematic = record->component->settings_.isKinematic;
        const bool moved = record->movePosition || record->moveRotation;
        // A requested move lasts for one step, so the flags are cleared once they have been read.
        record->movePosition = false;
        record->moveRotation = false;
        // A kinematic body is written only if a move was requested. A sleeping body at the root
        // has not moved, but one with a parent is still written, because its parent's new pose
        // would otherwise carry it along.
        if (kinematic ? !moved : (record->depth == 0 && !record->body->isActive())) {
            continue;
        }
        const btTransform pose = ObjectPose(*record);
        record->component->transform().SetPositionAndRotation(ToVec(pose.getOrigin()),
                                                              ToQuat(pose.getRotation()));
    }
    // Runs once the writes are finished, so the stamps include them. Without this the next
    // SyncTransforms would take the results of the step for outside moves and teleport the bodies.
    for (BodyRecord* record : writeOrder_) {
        if (record->inWorld) {
            record->stamp = ChainStamp(record->component->transform(), nullptr);
        }
    }
}

// --- settings ---

void World::SetGravity(const btVector3& gravity) {
    gravity_ = gravity;
    dynamics_->setGravity(gravity);
    for (auto& body : bodies_) {
        ApplyGravity(*body);
        // A sleeping body would not react to the new gravity until something else woke it.
        if (body->body && !body->component->settings_.isKinematic) {
            body->body->activate(true);
        }
    }
}

void World::SetMeets(int layerA, int layerB, bool meets) {
    // Both rows are changed to keep the matrix symmetric: SetMeets(3, 5, false) clears bit 5 in
    // row 3 and bit 3 in row 5. Equal layers simply change the same bit twice.
    const auto set = [&](int row, int column) {
        if (meets) {
            matrix_[row] |= 1u << column;
        } else {
            matrix_[row] &= ~(1u << column);
        }
    };
    set(layerA & 31, layerB & 31);
    set(layerB & 31, layerA & 31);
    // The masks are renewed in the next Flush, so a run of calls costs one pass over the records.
    matrixDirty_ = true;
    dirty_ = true;
}

int World::solverIterations() const {
    return dynamics_->getSolverInfo().m_numIterations;
}

void World::SetSolverIterations(int iterations) {
    // At least one iteration is kept, whatever is asked for.
    dynamics_->getSolverInfo().m_numIterations = std::max(1, iterations);
}

float World::bounceThreshold() const {
    return dynamics_->getSolverInfo().m_restitutionVelocityThreshold;
}

void World::SetBounceThreshold(float speed) {
    // Negative speeds become 0.
    dynamics_->getSolverInfo().m_restitutionVelocityThreshold = std::max(0.0f, speed);
}

}  // namespace engine::physics_detail
