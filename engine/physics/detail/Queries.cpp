// Ray, sweep and overlap queries against the Bullet world, with layer masks, trigger interaction
// and the skipping of one body's own colliders. Results are ordered by distance, then by the
// collider's instance id, so that equal inputs give equal answers on every run.
#include <LinearMath/btTransformUtil.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/RayCast.h"
#include "engine/physics/detail/World.h"

namespace engine::physics_detail {
namespace {

// The user pointer is untyped, so whatever is stored there must have been an Owner pointer. An
// object with none gives null, and the queries pass over it.
const Owner* OwnerOf(const btCollisionObject* object) {
    return object ? static_cast<const Owner*>(object->getUserPointer()) : nullptr;
}

const Owner* OwnerOf(const btBroadphaseProxy* proxy) {
    return OwnerOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// World::Passes looks at the owner's layers as a whole, which for a body can let through a
// collider on another layer; this test settles it for the single collider. Layer 3 passes a mask
// of binary 1000. Masking with 31 keeps the shift within the 32 bits.
bool ChildPasses(const ColliderRecord& collider, const QueryFilter& filter) {
    return ((filter.layerMask >> (collider.layer & 31)) & 1u) != 0;
}

// Looks up a cooked triangle's number in cooked->source, and gives -1 where there is no cooked
// mesh or the index is out of range. A collider with attached set gives -1 too: for a compound,
// the index in Bullet's shape info is the child's, as ChildIndexOf reads it, and not a triangle's.
int TriangleOf(const ColliderRecord& collider, int index) {
    if (!collider.cooked || collider.attached) {
        return -1;
    }
    const auto& source = collider.cooked->source;
    return index >= 0 && index < static_cast<int>(source.size()) ? source[index] : -1;
}

int TriangleOf(const ColliderRecord& collider, const btCollisionWorld::LocalShapeInfo* info) {
    return info ? TriangleOf(collider, info->m_triangleIndex) : -1;
}

// The tie-break used when two hits lie at the same fraction. component must not be null.
int IdOf(const ColliderRecord& collider) {
    return collider.component->GetInstanceID();
}

// Calls shape(collider, pose) for each collider behind a collision object: the children of a
// body's compound, or the object's own collider.
template <class Shape>
void ForEachShape(const btCollisionObject& object, const Owner& owner, Shape&& shape) {
    // kind decides which cast is valid, so it must agree with the record's real type.
    if (owner.kind == Owner::Kind::Body) {
        const auto& body = static_cast<const BodyRecord&>(owner);
        for (const ColliderRecord* child : body.children) {
            // A child's pose is the body's pose times its local one: a body at x 10, not turned,
            // with a child at local x 1 puts the shape at 11. Testing the children one by one
            // tells the caller which collider was hit without a child index from Bullet.
            shape(*child, object.getWorldTransform() * child->local);
        }
    } else {
        shape(static_cast<const ColliderRecord&>(owner), object.getWorldTransform());
    }
}

// The nearest hit of the segment on colliders the two tests accept; ties go to the lower id.
// Whether the segment from -> to crosses the box [low, high] (slabs; a start inside counts).
bool SegmentCrossesBox(const btVector3& from, const btVector3& to, const btVector3& low,
                       const btVector3& high) {
    // The part of the segment inside the slabs so far; starting from 0 and 1 limits it to the
    // segment itself. Going from x 0 to 10 past a box from 4 to 6 leaves 0.4 to 0.6; if z then
    // allows just 0.7 to 0.9, enter exceeds exit and the box is missed.
    float enter = 0.0f;
    float exit = 1.0f;
    const btVector3 direction = to - from;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: no division is possible, and the start alone decides.
        if (std::fabs(direction[i]) < 1e-12f) {
            if (from[i] < low[i] || from[i] > high[i]) {
                return false;
            }
            continue;
        }
        const float inverse = 1.0f / direction[i];
        float near = (low[i] - from[i]) * inverse;
        float far = (high[i] - from[i]) * inverse;
        if (near > far) {
            std::swap(near, far);
        }
        enter = std::max(enter, near);
        exit = std::min(exit, far);
        if (enter > exit) {
            return false;
        }
    }
    return true;
}

// Calls visit(object) for every collision object whose broadphase box, grown by the swept
// shape's box [growLow, growHigh] round its origin, the segment from -> to crosses: the objects
// the broadphase tree's walk would visit, in the world's own order. A race has a few dozen
// objects, and the rays of the wheels and the sweeps of the AI are short: a straight pass over
// them costs a fraction of the tree's walk.
template <class Visit>
void WalkObjects(const btCollisionObjectArray& objects, const btVector3& from, const btVector3& to,
                 const btVector3& growLow, const btVector3& growHigh, Visit&& visit) {
    // The box round the whole path, grown by the shape, is a cheap first test that rejects distant
    // objects before the slab test.
    btVector3 low = from;
    btVector3 high = from;
    low.setMin(to);
    high.setMax(to);
    low += growLow;
    high += growHigh;
    for (int i = 0; i < objects.size(); ++i) {
        const btCollisionObject* object = objects[i];
        const btBroadphaseProxy* proxy = object->getBroadphaseHandle();
        // An object without a broadphase handle has no box to test and is skipped, so visit may
        // rely on the handle being there.
        if (!proxy || proxy->m_aabbMin.x() > high.x() || proxy->m_aabbMax.x() < low.x() ||
            proxy->m_aabbMin.z() > high.z() || proxy->m_aabbMax.z() < low.z() ||
            proxy->m_aabbMin.y() > high.y() || proxy->m_aabbMax.y() < low.y()) {
            continue;
        }
        // Growing the object's box lets the moving shape be treated as a point. The two ends swap:
        // a shape reaching from -1 to 2 round its origin turns a box from 4 to 6 into 2 to 7, as
        // with its origin at 2 its upper side just touches 4.
        if (SegmentCrossesBox(from, to, proxy->m_aabbMin - growHigh, proxy->m_aabbMax - growLow)) {
            visit(*object);
        }
    }
}

// Finds the nearest hit among the objects that walk hands to the visitor. acceptOwner sifts whole
// objects and acceptCollider the single colliders behind them. Returns null and leaves nearest
// alone when nothing is hit; otherwise the pointer is to the record itself, not a copy.
template <class Walk, class AcceptOwner, class AcceptCollider>
const ColliderRecord* NearestRayBy(Walk&& walk, const btVector3& from, const btVector3& to,
                                   AcceptOwner&& acceptOwner, AcceptCollider&& acceptCollider,
                                   ShapeRayHit& nearest) {
    const ColliderRecord* winner = nullptr;
    float best = 1.0f;
    const auto visit = [&](const btCollisionObject& object) {
        const Owner* owner = OwnerOf(&object);
        if (!owner || !acceptOwner(*owner)) {
            return;
        }
        ForEachShape(object, *owner, [&](const ColliderRecord& collider, const btTransform& pose) {
            if (!collider.shape || !acceptCollider(collider)) {
                return;
            }
            ShapeRayHit hit;
            // Passing best as the limit lets each shape give up early on anything farther than the
            // hit already held.
            if (!RayAgainstShape(*collider.shape, pose, from, to, best, object, hit)) {
                return;
            }
            // A hit that gets here is no farther than best, so when it is not nearer it is a tie,
            // and the lower id takes it. The test for no winner is needed for a first hit at
            // exactly 1, which is not below the starting best.
            if (hit.fraction < best || !winner || IdOf(collider) < IdOf(*winner)) {
                best = hit.fraction;
                winner = &collider;
                nearest = hit;
            }
        });
    };
    walk(visit);
    return winner;
}

// The same search with the broadphase tree's WalkRay as its source of objects; World::WheelRay
// uses WalkObjects instead.
template <class AcceptOwner, class AcceptCollider>
const ColliderRecord* NearestRay(btBroadphaseInterface& broadphase, const btVector3& from,
                                 const btVector3& to, AcceptOwner&& acceptOwner,
                                 AcceptCollider&& acceptCollider, ShapeRayHit& nearest) {
    return NearestRayBy([&](auto& visit) { WalkRay(broadphase, from, to, visit); }, from, to,
                        acceptOwner, acceptCollider, nearest);
}

// Bullet keeps a compound's child index in the triangle field. Without shape info the result is
// -1, which World::ColliderOf can still resolve when there is just one collider to choose.
int ChildIndexOf(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : -1;
}

RaycastHit MakeHit(const ColliderRecord& collider, const btVector3& point, const btVector3& normal,
                   float distance, int triangle) {
    RaycastHit hit;
    hit.point = ToVec(point);
    // A zero normal is passed on as it is, since normalizing it would divide by zero.
    hit.normal = ToVec(normal.fuzzyZero() ? normal : normal.normalized());
    hit.distance = distance;
    hit.triangleIndex = triangle;
    hit.collider.Reset(collider.component);
    return hit;
}

// Distances are compared exactly. With a tolerance, a could equal b and b equal c while a was
// nearer than c, and std::sort needs a consistent order.
bool Nearer(const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) {
        return a.distance < b.distance;
    }
    const Collider* first = a.collider.get();
    const Collider* second = b.collider.get();
    return (first ? first->GetInstanceID() : 0) < (second ? second->GetInstanceID() : 0);
}

// Collects the nearest hit over several objectQuerySingle calls, with m_closestHitFraction
// shrinking as hits come in. It holds the filter by reference, so the filter must outlive it.
class ClosestSweep final : public btCollisionWorld::ConvexResultCallback {
public:
    explicit ClosestSweep(const QueryFilter& filter) : filter_(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return World::Passes(OwnerOf(proxy), filter_);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        ColliderRecord* collider =
            World::ColliderOf(result.m_hitCollisionObject, ChildIndexOf(result.m_localShapeInfo));
        if (!collider || !ChildPasses(*collider, filter_)) {
            // Returning the unchanged fraction ignores this hit and leaves the sweep as long as it
            // was, so a refused child does not hide an accepted one behind it.
            return m_closestHitFraction;
        }
        // On an equal fraction the collider already held stays if its id is lower.
        if (result.m_hitFraction == m_closestHitFraction && collider_ &&
            collider_->component->GetInstanceID() < collider->component->GetInstanceID()) {
            return m_closestHitFraction;
        }
        m_closestHitFraction = result.m_hitFraction;
        collider_ = collider;
        point_ = result.m_hitPointLocal;  // Bullet reports the sweep's hit point in world space
        // The normal may come in the object's own axes, in which case the object's rotation takes
        // it to world space.
        normal_ = normalInWorldSpace ? result.m_hitNormalLocal
                                     : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                           result.m_hitNormalLocal;
        triangle_ = TriangleOf(*collider, result.m_localShapeInfo);
        return result.m_hitFraction;
    }

    const ColliderRecord* collider() const { return collider_; }
    btVector3 point_{0, 0, 0};
    btVector3 normal_{0, 1, 0};
    int triangle_ = -1;

private:
    const QueryFilter& filter_;
    ColliderRecord* collider_ = nullptr;
};

// Gathers the colliders in contact with the query object, each one once, in whatever order Bullet
// reports them; World::Overlap sorts them afterwards.
class Overlaps final : public btCollisionWorld::ContactResultCallback {
public:
    Overlaps(const btCollisionObject& query, const QueryFilter& filter,
             std::vector<Collider*>& found)
        : query_(query), filter_(filter), found_(found) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return World::Passes(OwnerOf(proxy), filter_);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int,
                             int index0, const btCollisionObjectWrapper* second, int,
                             int index1) override {
        // Bullet also reports points that are close but still apart, with a positive distance.
        // Touching at exactly 0 counts as overlap.
        if (point.getDistance() > 0.0f) {
            return 0;
        }
        // The query object can be on either side of the pair, so the other object and its index
        // must be taken from the same side.
        const bool firstIsQuery = first->getCollisionObject() == &query_;
        const btCollisionObject* other =
            firstIsQuery ? second->getCollisionObject() : first->getCollisionObject();
        ColliderRecord* collider = World::ColliderOf(other, firstIsQuery ? index1 : index0);
        if (!collider || !ChildPasses(*collider, filter_)) {
            return 0;
        }
        // One pair can yield several contact points, and two children of a body are reported
        // separately, so the component is looked up before it is added.
        if (std::find(found_.begin(), found_.end(), collider->component) == found_.end()) {
            found_.push_back(collider->component);
        }
        return 0;
    }

private:
    const btCollisionObject& query_;
    const QueryFilter& filter_;
    std::vector<Collider*>& found_;
};

}  // namespace

// Turns an object and a child index into a collider record. A standalone collider ignores the
// index. For a body with three children, index 1 gives the second and -1 gives null; with a single
// child, -1 gives that child.
ColliderRecord* World::ColliderOf(const btCollisionObject* object, int childIndex) {
    const Owner* owner = OwnerOf(object);
    if (!owner) {
        return nullptr;
    }
    if (owner->kind == Owner::Kind::Collider) {
        return const_cast<ColliderRecord*>(static_cast<const ColliderRecord*>(owner));
    }
    const auto* body = static_cast<const BodyRecord*>(owner);
    const auto& children = body->children;
    // The index comes from Bullet's compound, so children must be kept in the compound's own child
    // order.
    if (childIndex >= 0 && childIndex < static_cast<int>(children.size())) {
        return children[childIndex];
    }
    return children.size() == 1 ? children.front() : nullptr;
}

bool World::Passes(const Owner* owner, const QueryFilter& filter) {
    if (!owner || !owner->detect) {
        return false;
    }
    if (owner->trigger && !filter.hitTriggers) {
        return false;
    }
    // The test for a null ignoreBody matters: without it, an owner whose owningBody is null would
    // match a filter that ignores nobody, and be skipped.
    if (filter.ignoreBody && owner->owningBody == filter.ignoreBody) {
        return false;
    }
    return (owner->layers & filter.layerMask) != 0;
}

QueryFilter World::MakeFilter(int layerMask, QueryTriggerInteraction triggers,
                              const Rigidbody* ignoreBody) const {
    QueryFilter filter;
    // As unsigned, a mask of -1 has all 32 bits set and accepts each layer.
    filter.layerMask = static_cast<std::uint32_t>(layerMask);
    // UseGlobal defers to queriesHitTriggers; a value other than these two leaves triggers out.
    filter.hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                         (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
    filter.ignoreBody = ignoreBody ? ignoreBody->record_ : nullptr;
    return filter;
}

bool World::Raycast(const btVector3& from, const btVector3& to, const QueryFilter& filter,
                    RaycastHit* hit) {
    // Flush comes before the first read of the world, here and in RaycastAll, ShapeCast and
    // Overlap.
    Flush();
    // Start and end nearly coincide, so there is no direction to cast in and the answer is a miss.
    if ((to - from).fuzzyZero()) {
        return false;
    }
    ShapeRayHit nearest;
    const ColliderRecord* collider = NearestRay(
        *broadphase_, from, to, [&](const Owner& owner) { return Passes(&owner, filter); },
        [&](const ColliderRecord& child) { return ChildPasses(child, filter); }, nearest);
    if (!collider) {
        return false;
    }
    // hit may be null when the caller just wants a yes or no. The fraction becomes a distance
    // through the segment's length: 0.25 of a 20 unit segment is 5.
    if (hit) {
        *hit = MakeHit(*collider, from.lerp(to, nearest.fraction), nearest.normal,
                       (to - from).length() * nearest.fraction,
                       TriangleOf(*collider, nearest.triangle));
    }
    return true;
}

void World::RaycastAll(const btVector3& from, const btVector3& to, const QueryFilter& filter,
                       std::vector<RaycastHit>& hits) {
    Flush();
    // Cleared before the length test, so that a segment too short to cast leaves an empty list and
    // not the results of an earlier query.
    hits.clear();
    if ((to - from).fuzzyZero()) {
        return;
    }
    const float length = (to - from).length();
    const auto visit = [&](const btCollisionObject& object) {
        const Owner* owner = OwnerOf(&object);
        if (!Passes(owner, filter)) {
            return;
        }
        ForEachShape(object, *owner, [&](const ColliderRecord& collider, const btTransform& pose) {
            // The limit stays at 1 here and does not shrink, or colliders behind the first hit
            // would be lost. Each collider adds at most one entry, its nearest hit.
            ShapeRayHit hit;
            if (!collider.shape || !ChildPasses(collider, filter) ||
                !RayAgainstShape(*collider.shape, pose, from, to, 1.0f, object, hit)) {
                return;
            }
            hits.push_back(MakeHit(collider, from.lerp(to, hit.fraction), hit.normal,
                                   length * hit.fraction, TriangleOf(collider, hit.triangle)));
        });
    };
    WalkRay(*broadphase_, from, to, visit);
    // Objects arrive in the walk's order, which is not by distance.
    std::sort(hits.begin(), hits.end(), Nearer);
}

bool World::ShapeCast(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                      const QueryFilter& filter, RaycastHit& hit) {
    Flush();
    const float length = (to.getOrigin() - from.getOrigin()).length();
    // A sweep that only turns in place has no length and finds nothing.
    if (length <= 0.0f) {
        return false;
    }
    ClosestSweep callback(filter);
    // As Bullet's own sweep: the shape's box round its origin, grown for its turning, along the
    // path; then each object the filter passes is swept exactly.
    btVector3 linear;
    btVector3 angular;
    // With a time step of 1, the velocities are the whole movement and the whole turn of the
    // sweep.
    btTransformUtil::calculateVelocity(from, to, 1.0f, linear, angular);
    btTransform turned = btTransform::getIdentity();
    turned.setRotation(from.getRotation());
    btVector3 low;
    btVector3 high;
    // The linear velocity is passed as zero because WalkObjects moves the box along the segment
    // itself; including it here would count the path twice. The rotation is kept and the position
    // left out, so the box is relative to the shape's origin.
    shape.calculateTemporalAabb(turned, btVector3(0, 0, 0), angular, 1.0f, low, high);
    WalkObjects(dynamics_->getCollisionObjectArray(), from.getOrigin(), to.getOrigin(), low, high,
                [&](const btCollisionObject& object) {
                    // objectQuerySingle does not ask needsCollision, so the filter has to be
                    // applied by hand first.
                    if (!callback.needsCollision(
                            const_cast<btBroadphaseProxy*>(object.getBroadphaseHandle()))) {
                        return;
                    }
                    // One callback serves all the objects, so a hit on one shortens the sweep
                    // against the next.
                    btCollisionWorld::objectQuerySingle(
                        &shape, from, to, const_cast<btCollisionObject*>(&object),
                        object.getCollisionShape(), object.getWorldTransform(), callback, 0.0f);
                });
    if (!callback.collider()) {
        return false;
    }
    hit = MakeHit(*callback.collider(), callback.point_, callback.normal_,
                  length * callback.m_closestHitFraction, callback.triangle_);
    return true;
}

void World::Overlap(btCollisionShape& shape, const btTransform& pose, const QueryFilter& filter,
                    std::vector<Collider*>& found) {
    Flush();
    found.clear();
    // A temporary object that is never added to the world. It borrows shape, and the callback
    // refers to it to tell the two sides of a contact apart, so it must live until contactTest
    // returns.
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(pose);
    Overlaps callback(query, filter, found);
    dynamics_->contactTest(&query, callback);
    std::sort(found.begin(), found.end(), [](const Collider* a, const Collider* b) {
        return a->GetInstanceID() < b->GetInstanceID();
    });
}

// The ray for a wheel, with fixed rules in place of a QueryFilter: triggers and the colliders of
// the wheel's own body are passed over. It is const and does not call Flush, so it sees the world
// as it stands at the call.
bool World::WheelRay(const btVector3& from, const btVector3& to, const BodyRecord& own,
                     std::uint32_t layerMask, WheelRayHit& hit) const {
    ShapeRayHit nearest;
    // A ray has no thickness, so the boxes are not grown.
    const btVector3 none(0, 0, 0);
    const ColliderRecord* collider = NearestRayBy(
        [&](auto& visit) {
            WalkObjects(dynamics_->getCollisionObjectArray(), from, to, none, none, visit);
        },
        from, to,
        [&](const Owner& owner) {
            return !owner.trigger && owner.owningBody != &own && owner.detect &&
                   (owner.layers & layerMask) != 0;
        },
        [&](const ColliderRecord& child) { return ((layerMask >> (child.layer & 31)) & 1u) != 0; },
        nearest);
    if (!collider) {
        return false;
    }
    // hit is written only on success. Its collider points to the world's own record, not a copy.
    hit.fraction = nearest.fraction;
    hit.point = from.lerp(to, nearest.fraction);
    hit.normal = nearest.normal;
    hit.collider = collider;
    return true;
}

}  // namespace engine::physics_detail
