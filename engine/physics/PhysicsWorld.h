#pragma once
// The physics world over Bullet: an engine System owning every body, collider, wheel and joint
// while its component is enabled on an active object. Each fixed step (after every FixedUpdate):
// structural changes and transforms moved by game code are taken in, wheels act, Bullet steps,
// transforms are written back, then collision, trigger and joint-break callbacks are delivered
// in an order fixed by instance ids, to every component of a collider's object and of its body's
// object (disabled ones too, so that a callback can enable a behaviour). Same setup, same inputs
// in the same order: bit-identical states. Game code reaches it through Physics or Current().
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;

namespace physics_detail {
class World;
}

class PhysicsWorld final : public System {
public:
    static constexpr int kAllLayers = ~0;
    static constexpr int kIgnoreRaycastLayer = 1 << 2;
    static constexpr int kDefaultRaycastLayers = ~kIgnoreRaycastLayer;
    static constexpr float kMaxQueryDistance = 1.0e6f;

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The running engine's world, added to it on first use.
    static PhysicsWorld& Current();

    void OnFixedStep(float deltaTime) override;

    Vector3 gravity() const;
    void SetGravity(const Vector3& gravity);
    // Layers 0..31; every pair collides until told otherwise.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    // The layers that layer meets, as a mask.
    int GetLayerCollisionMask(int layer) const;
    int defaultSolverIterations() const;
    void SetDefaultSolverIterations(int iterations);
    bool queriesHitTriggers() const;
    void SetQueriesHitTriggers(bool hit);
    // Relative speed (m/s) below which contacts do not bounce.
    float bounceThreshold() const;
    void SetBounceThreshold(float speed);
    // Takes in transforms moved by game code now instead of at the next step.
    void SyncTransforms();

    // Queries. Directions need not be unit length (a zero direction hits nothing); an infinite
    // distance is capped at kMaxQueryDistance. ignoreBody skips the colliders attached to that
    // body (a caster's own). Several hits come nearest first.
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                 float maxDistance = kMaxQueryDistance, int layerMask = kDefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                 const Rigidbody* ignoreBody = nullptr);
    std::vector<RaycastHit> RaycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = kMaxQueryDistance,
        int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
        const Rigidbody* ignoreBody = nullptr);
    // Fills results with the nearest hits that fit; returns how many.
    int RaycastNonAlloc(const Vector3& origin, const Vector3& direction,
                        std::span<RaycastHit> results, float maxDistance = kMaxQueryDistance,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                        const Rigidbody* ignoreBody = nullptr);
    // Sweeps (to within about a millimetre); colliders already overlapping the shape at the start
    // are not reported. Rays are exact.
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                    float maxDistance = kMaxQueryDistance, int layerMask = kDefaultRaycastLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                    const Rigidbody* ignoreBody = nullptr);
    bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                 RaycastHit& hit, const Quaternion& orientation = Quat::Identity,
                 float maxDistance = kMaxQueryDistance, int layerMask = kDefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                 const Rigidbody* ignoreBody = nullptr);
    // Colliders overlapping the shape, ordered by instance id. The pointers are valid for the
    // current call only.
    std::vector<Collider*> OverlapBox(
        const Vector3& center, const Vector3& halfExtents,
        const Quaternion& orientation = Quat::Identity, int layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
        const Rigidbody* ignoreBody = nullptr);
    int OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents,
                           std::span<Collider*> results,
                           const Quaternion& orientation = Quat::Identity,
                           int layerMask = kAllLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                           const Rigidbody* ignoreBody = nullptr);
    std::vector<Collider*> OverlapSphere(
        const Vector3& position, float radius, int layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
        const Rigidbody* ignoreBody = nullptr);
    int OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                              int layerMask = kAllLayers,
                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                              const Rigidbody* ignoreBody = nullptr);

    // For the physics components.
    physics_detail::World& detail() { return *world_; }

private:
    std::unique_ptr<physics_detail::World> world_;
};

}  // namespace engine
