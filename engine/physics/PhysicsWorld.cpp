/*
 * Checks and converts what game code passes in, then hands the work to physics_detail::World,
 * which holds the simulation and its settings. Ray and shape casts share one path: QueryEnd turns
 * origin, direction and distance into two Bullet points, MakeFilter packs the mask, trigger rule
 * and ignored body, and the inner world does the search. Overlap queries skip QueryEnd, since they
 * test a shape in one place. The NonAlloc variants run their vector counterparts and copy what
 * fits.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/World.h"

namespace engine {
namespace {

using physics_detail::ToBt;
using physics_detail::ToVec;

// Bullet rounds a box's edges by its margin; a query box keeps them nearly sharp.
constexpr float kQueryMargin = 0.001f;

// Layers are bit positions in a 32-bit mask, so an index outside this range has no bit to stand
// for it.
bool ValidLayer(int layer) {
    return layer >= 0 && layer < 32;
}

// A query's end point: an infinite or oversized distance is capped, a bad one gives nothing.
bool QueryEnd(const Vector3& origin, const Vector3& direction, float maxDistance, btVector3& from,
              btVector3& to) {
    // The direction is made unit length first, so that maxDistance is in metres however long the
    // caller's vector is: direction (0, 0, 5) with distance 10 ends 10 m away, not 50.
    const Vector3 unit = Vec3::Normalized(direction);
    // Writing the test as not greater than zero rejects zero, negative and NaN distances together.
    // On false, from and to are left unset and must not be used.
    if (unit == Vector3(0.0f) || !(maxDistance > 0.0f) || std::isnan(maxDistance)) {
        return false;
    }
    // Keeps the end point finite: an infinite distance would otherwise give infinite or NaN
    // coordinates. It becomes 1e6 m here.
    const float length = std::min(maxDistance, PhysicsWorld::kMaxQueryDistance);
    from = ToBt(origin);
    to = ToBt(origin + unit * length);
    return true;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<physics_detail::World>()) {}

// Defined here, where physics_detail::World is a complete type; the header only declares it, and
// the unique_ptr needs the full type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() {
    return Engine::Instance().GetOrAddSystem<PhysicsWorld>();
}

void PhysicsWorld::OnFixedStep(float deltaTime) {
    world_->Step(deltaTime);
}

Vector3 PhysicsWorld::gravity() const {
    return ToVec(world_->gravity());
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    world_->SetGravity(ToBt(gravity));
}

// The inner table stores which layers meet, the opposite of ignore, hence the negation here and in
// GetIgnoreLayerCollision. Both indices are checked before the table is touched.
void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Log::Error("IgnoreLayerCollision: layers must be within 0..31.");
        return;
    }
    world_->SetMeets(layer1, layer2, !ignore);
}

// An invalid layer answers false, the same as a pair that collides, and unlike the setter it logs
// nothing.
bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        return false;
    }
    return !world_->Meets(layer1, layer2);
}

// The row holds one bit per layer. The cast turns it into the signed int used for masks, so a row
// with bit 31 set reads as a negative number.
int PhysicsWorld::GetLayerCollisionMask(int layer) const {
    return ValidLayer(layer) ? static_cast<int>(world_->LayerRow(layer)) : 0;
}

int PhysicsWorld::defaultSolverIterations() const {
    return world_->solverIterations();
}

void PhysicsWorld::SetDefaultSolverIterations(int iterations) {
    world_->SetSolverIterations(iterations);
}

bool PhysicsWorld::queriesHitTriggers() const {
    return world_->queriesHitTriggers;
}

void PhysicsWorld::SetQueriesHitTriggers(bool hit) {
    world_->queriesHitTriggers = hit;
}

float PhysicsWorld::bounceThreshold() const {
    return world_->bounceThreshold();
}

void PhysicsWorld::SetBounceThreshold(float speed) {
    world_->SetBounceThreshold(speed);
}

void PhysicsWorld::SyncTransforms() {
    world_->SyncTransforms();
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                           float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                           const Rigidbody* ignoreBody) {
    btVector3 from;
    btVector3 to;
    // Unusable input counts as a miss, and hit is left as the caller passed it.
    if (!QueryEnd(origin, direction, maxDistance, from, to)) {
        return false;
    }
    return world_->Raycast(from, to, world_->MakeFilter(layerMask, triggers, ignoreBody), &hit);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers,
                                                 const Rigidbody* ignoreBody) {
    std::vector<RaycastHit> hits;
    btVector3 from;
    btVector3 to;
    // With unusable input the search is skipped and the empty vector is returned.
    if (QueryEnd(origin, direction, maxDistance, from, to)) {
        world_->RaycastAll(from, to, world_->MakeFilter(layerMask, triggers, ignoreBody), hits);
    }
    return hits;
}

int PhysicsWorld::RaycastNonAlloc(const Vector3& origin, const Vector3& direction,
                                  std::span<RaycastHit> results, float maxDistance, int layerMask,
                                  QueryTriggerInteraction triggers, const Rigidbody* ignoreBody) {
    // Every hit is gathered in a temporary vector first, so the call does allocate. Because that
    // list comes nearest first, cutting it short drops the farthest: 5 hits into a span of 3 keep
    // the nearest 3 and return 3.
    const std::vector<RaycastHit> hits =
        RaycastAll(origin, direction, maxDistance, layerMask, triggers, ignoreBody);
    const std::size_t count = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), count, results.begin());
    return static_cast<int>(count);
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                              RaycastHit& hit, float maxDistance, int layerMask,
                              QueryTriggerInteraction triggers, const Rigidbody* ignoreBody) {
    btVector3 from;
    btVector3 to;
    // The radius test is also written so that NaN fails it, as in QueryEnd.
    if (!QueryEnd(origin, direction, maxDistance, from, to) || !(radius > 0.0f)) {
        return false;
    }
    // The shape lives on the stack for the length of this call. A sphere looks the same from every
    // side, so both ends of the sweep use the identity rotation.
    btSphereShape shape(radius);
    return world_->ShapeCast(shape, btTransform(btQuaternion::getIdentity(), from),
                             btTransform(btQuaternion::getIdentity(), to),
                             world_->MakeFilter(layerMask, triggers, ignoreBody), hit);
}

bool PhysicsWorld::BoxCast(const Vector3& center, const Vector3& halfExtents,
                           const Vector3& direction, RaycastHit& hit, const Quaternion& orientation,
                           float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                           const Rigidbody* ignoreBody) {
    btVector3 from;
    btVector3 to;
    if (!QueryEnd(center, direction, maxDistance, from, to)) {
        return false;
    }
    // Negative extents are taken by size, and a zero one is raised to 0.1 mm, so a flat box such
    // as (1, 0, 1) still has some thickness to sweep.
    const Vector3 half = glm::max(glm::abs(halfExtents), Vector3(1e-4f));
    btBoxShape shape(ToBt(half));
    shape.setMargin(kQueryMargin);
    // Both ends of the sweep get the same rotation, so the box slides without turning. It is
    // normalized because Bullet expects a unit quaternion.
    const btQuaternion turn = ToBt(Quat::Normalize(orientation));
    return world_->ShapeCast(shape, btTransform(turn, from), btTransform(turn, to),
                             world_->MakeFilter(layerMask, triggers, ignoreBody), hit);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& orientation, int layerMask,
                                                QueryTriggerInteraction triggers,
                                                const Rigidbody* ignoreBody) {
    std::vector<Collider*> found;
    // The same size rules as in BoxCast, so a box given to both queries has the same shape.
    const Vector3 half = glm::max(glm::abs(halfExtents), Vector3(1e-4f));
    btBoxShape shape(ToBt(half));
    shape.setMargin(kQueryMargin);
    world_->Overlap(shape, btTransform(ToBt(Quat::Normalize(orientation)), ToBt(center)),
                    world_->MakeFilter(layerMask, triggers, ignoreBody), found);
    return found;
}

int PhysicsWorld::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents,
                                     std::span<Collider*> results, const Quaternion& orientation,
                                     int layerMask, QueryTriggerInteraction triggers,
                                     const Rigidbody* ignoreBody) {
    // The full list is built first and then cut to the span. As it is ordered by instance id, a
    // small span keeps the lowest ids, not the nearest colliders.
    const std::vector<Collider*> found =
        OverlapBox(center, halfExtents, orientation, layerMask, triggers, ignoreBody);
    const std::size_t count = std::min(found.size(), results.size());
    std::copy_n(found.begin(), count, results.begin());
    return static_cast<int>(count);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& position, float radius,
                                                   int layerMask, QueryTriggerInteraction triggers,
                                                   const Rigidbody* ignoreBody) {
    std::vector<Collider*> found;
    // A zero, negative or NaN radius finds nothing instead of reaching Bullet as a shape.
    if (!(radius > 0.0f)) {
        return found;
    }
    btSphereShape shape(radius);
    world_->Overlap(shape, btTransform(btQuaternion::getIdentity(), ToBt(position)),
                    world_->MakeFilter(layerMask, triggers, ignoreBody), found);
    return found;
}

int PhysicsWorld::OverlapSphereNonAlloc(const Vector3& position, float radius,
                                        std::span<Collider*> results, int layerMask,
                                        QueryTriggerInteraction triggers,
                                        const Rigidbody* ignoreBody) {
    const std::vector<Collider*> found =
        OverlapSphere(position, radius, layerMask, triggers, ignoreBody);
    // The count is capped by the span, so an empty span returns 0 even when something overlaps.
    const std::size_t count = std::min(found.size(), results.size());
    std::copy_n(found.begin(), count, results.begin());
    return static_cast<int>(count);
}

}  // namespace engine
