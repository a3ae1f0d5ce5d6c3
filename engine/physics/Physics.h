/*
 * Gives game code static calls that each look up the current PhysicsWorld and pass their arguments
 * on unchanged. The class keeps no state of its own, so settings made here and settings made on
 * the world directly are the same ones. The constants and default arguments repeat those of
 * PhysicsWorld, and the two sets have to stay in step, because the defaults written here are the
 * ones a caller of this class gets.
 */
#pragma once
// The static face of the running engine's physics world, for game code: settings (gravity, the
// layer collision matrix, solver iterations, whether queries hit triggers) and the queries.
// Everything forwards to PhysicsWorld::Current(); see PhysicsWorld.h for the rules.
#include <span>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Physics {
public:
    // All 32 bits set. The layer masks are signed ints, so this value is -1.
    static constexpr int AllLayers = PhysicsWorld::kAllLayers;
    // A mask bit, not a layer index: its value is 4, which stands for layer 2.
    // IgnoreLayerCollision and GetLayerCollisionMask take the index instead.
    static constexpr int IgnoreRaycastLayer = PhysicsWorld::kIgnoreRaycastLayer;
    // Every bit except that of layer 2. Casts use this mask by default, while the overlap queries
    // default to AllLayers and so also find colliders on layer 2.
    static constexpr int DefaultRaycastLayers = PhysicsWorld::kDefaultRaycastLayers;
    static constexpr float MaxDistance = PhysicsWorld::kMaxQueryDistance;

    static Vector3 gravity() { return World().gravity(); }
    static void SetGravity(const Vector3& gravity) { World().SetGravity(gravity); }
    // The order of the arguments matters little to remember: the flag is true to stop the pair
    // from colliding and false to let it collide again. An index outside 0..31 is logged and
    // changes nothing.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true) {
        World().IgnoreLayerCollision(layer1, layer2, ignore);
    }
    static bool GetIgnoreLayerCollision(int layer1, int layer2) {
        return World().GetIgnoreLayerCollision(layer1, layer2);
    }
    // Bit n of the result is set when the given layer collides with layer n, so it can be passed
    // as a query's layerMask to find only what that layer would touch. An invalid layer gives 0.
    static int GetLayerCollisionMask(int layer) { return World().GetLayerCollisionMask(layer); }
    static int defaultSolverIterations() { return World().defaultSolverIterations(); }
    static void SetDefaultSolverIterations(int iterations) {
        World().SetDefaultSolverIterations(iterations);
    }
    static bool queriesHitTriggers() { return World().queriesHitTriggers(); }
    static void SetQueriesHitTriggers(bool hit) { World().SetQueriesHitTriggers(hit); }
    static float bounceThreshold() { return World().bounceThreshold(); }
    static void SetBounceThreshold(float speed) { World().SetBounceThreshold(speed); }
    static void SyncTransforms() { World().SyncTransforms(); }

    // A false result means there was no hit or that the direction or distance was unusable, so hit
    // should be read only after true.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = MaxDistance, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                        const Rigidbody* ignoreBody = nullptr) {
        return World().Raycast(origin, direction, hit, maxDistance, layerMask, triggers,
                               ignoreBody);
    }
    // Answers only whether something is in the way. It has no ignoreBody parameter, so a caster
    // whose own colliders may lie on the ray needs the overload above.
    static bool Raycast(const Vector3& origin, const Vector3& direction,
                        float maxDistance = MaxDistance, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        RaycastHit ignored;
        return World().Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
    }
    static std::vector<RaycastHit> RaycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = MaxDistance,
        int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
        const Rigidbody* ignoreBody = nullptr) {
        return World().RaycastAll(origin, direction, maxDistance, layerMask, triggers, ignoreBody);
    }
    // The size of the span is the limit on the hits returned. Entries past the returned count keep
    // their old contents, so loop to the count and not to the span's size.
    static int RaycastNonAlloc(
        const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
        float maxDistance = MaxDistance, int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
        const Rigidbody* ignoreBody = nullptr) {
        return World().RaycastNonAlloc(origin, direction, results, maxDistance, layerMask, triggers,
                                       ignoreBody);
    }
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                           RaycastHit& hit, float maxDistance = MaxDistance,
                           int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                           const Rigidbody* ignoreBody = nullptr) {
        return World().SphereCast(origin, radius, direction, hit, maxDistance, layerMask, triggers,
                                  ignoreBody);
    }
    // The orientation comes before maxDistance here, unlike in the other casts, so a distance
    // passed in fifth place does not land where it would in SphereCast.
    static bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                        RaycastHit& hit, const Quaternion& orientation = Quat::Identity,
                        float maxDistance = MaxDistance, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                        const Rigidbody* ignoreBody = nullptr) {
        return World().BoxCast(center, halfExtents, direction, hit, orientation, maxDistance,
                               layerMask, triggers, ignoreBody);
    }
    // Takes half extents: a box 2 m wide needs 1 in that axis.
    static std::vector<Collider*> OverlapBox(
        const Vector3& center, const Vector3& halfExtents,
        const Quaternion& orientation = Quat::Identity, int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
        const Rigidbody* ignoreBody = nullptr) {
        return World().OverlapBox(center, halfExtents, orientation, layerMask, triggers,
                                  ignoreBody);
    }
    static int OverlapBoxNonAlloc(
        const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
        const Quaternion& orientation = Quat::Identity, int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
        const Rigidbody* ignoreBody = nullptr) {
        return World().OverlapBoxNonAlloc(center, halfExtents, results, orientation, layerMask,
                                          triggers, ignoreBody);
    }
    static std::vector<Collider*> OverlapSphere(
        const Vector3& position, float radius, int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
        const Rigidbody* ignoreBody = nullptr) {
        return World().OverlapSphere(position, radius, layerMask, triggers, ignoreBody);
    }
    // Because of the span's limit, a result equal to its size may mean that further colliders were
    // left out.
    static int OverlapSphereNonAlloc(
        const Vector3& position, float radius, std::span<Collider*> results,
        int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
        const Rigidbody* ignoreBody = nullptr) {
        return World().OverlapSphereNonAlloc(position, radius, results, layerMask, triggers,
                                             ignoreBody);
    }

private:
    // Looked up on every call instead of being cached, so no reference to a world is held here.
    // Even a plain getter adds the world to the engine if it is not there yet.
    static PhysicsWorld& World() { return PhysicsWorld::Current(); }
};

}  // namespace engine
