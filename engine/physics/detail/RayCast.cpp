#include "engine/physics/detail/RayCast.h"

#include "engine/physics/detail/World.h"

#include <algorithm>
#include <cmath>

namespace engine::physics_detail {
namespace {

// Slabs: the entry into the box [-half, half] of origin + t * direction.
bool RayBox(const btVector3& origin, const btVector3& direction, const btVector3& half, float limit,
            float& fraction, btVector3& normal) {
    float enter = -BT_LARGE_FLOAT;
    float exit = BT_LARGE_FLOAT;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(direction[i]) < 1e-12f) {
            if (origin[i] < -half[i] || origin[i] > half[i]) {
                return false;
            }
            continue;
        }
        const float inverse = 1.0f / direction[i];
        float near = (-half[i] - origin[i]) * inverse;
        float far = (half[i] - origin[i]) * inverse;
        if (near > far) {
            std::swap(near, far);
        }
        if (near > enter) {
            enter = near;
            axis = i;
        }
        exit = std::min(exit, far);
        if (enter > exit) {
            return false;
        }
    }
    if (axis < 0 || enter < 0.0f || enter > limit) {
        return false;  // inside, behind, or too far
    }
    fraction = enter;
    normal = btVector3(0, 0, 0);
    normal[axis] = direction[axis] > 0 ? -1.0f : 1.0f;
    return true;
}

bool RaySphere(const btVector3& origin, const btVector3& direction, float radius, float limit,
               float& fraction, btVector3& normal) {
    const float a = direction.dot(direction);
    const float b = origin.dot(direction);
    const float c = origin.dot(origin) - radius * radius;
    if (c <= 0.0f || a <= 0.0f) {
        return false;
    }
    const float discriminant = b * b - a * c;
    if (discriminant < 0.0f) {
        return false;
    }
    const float t = (-b - std::sqrt(discriminant)) / a;
    if (t < 0.0f || t > limit) {
        return false;
    }
    fraction = t;
    normal = (origin + direction * t) / radius;
    return true;
}

bool RayCapsule(const btVector3& origin, const btVector3& direction, int up, float radius,
                float halfHeight, float limit, float& fraction, btVector3& normal) {
    // Inside: closer to the segment than the radius.
    btVector3 nearest(0, 0, 0);
    nearest[up] = std::clamp(origin[up], -halfHeight, halfHeight);
    if ((origin - nearest).length2() <= radius * radius) {
        return false;
    }
    bool found = false;
    float best = limit;
    // The cylinder: drop the axis component.
    btVector3 flatOrigin = origin;
    btVector3 flatDirection = direction;
    flatOrigin[up] = 0;
    flatDirection[up] = 0;
    const float a = flatDirection.dot(flatDirection);
    if (a > 1e-12f) {
        const float b = flatOrigin.dot(flatDirection);
        const float c = flatOrigin.dot(flatOrigin) - radius * radius;
        const float discriminant = b * b - a * c;
        if (discriminant >= 0.0f) {
            const float t = (-b - std::sqrt(discriminant)) / a;
            const float along = origin[up] + direction[up] * t;
            if (t >= 0.0f && t <= best && along >= -halfHeight && along <= halfHeight) {
                best = t;
                normal = (flatOrigin + flatDirection * t) / radius;
                found = true;
            }
        }
    }
    for (const float end : {-halfHeight, halfHeight}) {
        btVector3 centre(0, 0, 0);
        centre[up] = end;
        float t = 0.0f;
        btVector3 capNormal;
        if (RaySphere(origin - centre, direction, radius, best, t, capNormal) && t <= best) {
            best = t;
            normal = capNormal;
            found = true;
        }
    }
    fraction = best;
    return found;
}

class ClosestOfOne final : public btCollisionWorld::RayResultCallback {
public:
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        if (result.m_hitFraction > m_closestHitFraction) {
            return m_closestHitFraction;
        }
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        normal = normalInWorldSpace ? result.m_hitNormalLocal
                                    : result.m_collisionObject->getWorldTransform().getBasis() *
                                          result.m_hitNormalLocal;
        triangle = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return result.m_hitFraction;
    }
    btVector3 normal{0, 1, 0};
    int triangle = -1;
};

// Bullet's own ray test, for hulls and meshes without a grid.
bool BulletRay(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
               const btVector3& to, float limit, const btCollisionObject& object,
               ShapeRayHit& hit) {
    ClosestOfOne callback;
    callback.m_closestHitFraction = limit;
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to),
                                    const_cast<btCollisionObject*>(&object), &shape, pose,
                                    callback);
    if (!callback.hasHit()) {
        return false;
    }
    hit.fraction = callback.m_closestHitFraction;
    hit.normal = callback.normal.fuzzyZero() ? btVector3(0, 1, 0) : callback.normal.normalized();
    hit.triangle = callback.triangle;
    return true;
}

}  // namespace

bool RayAgainstShape(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                     const btVector3& to, float limit, const btCollisionObject& object,
                     ShapeRayHit& hit) {
    const btVector3 origin = pose.invXform(from);
    const btVector3 direction = pose.invXform(to) - origin;
    float fraction = 1.0f;
    btVector3 normal(0, 1, 0);
    bool found = false;
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            found = RayBox(origin, direction,
                           static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), limit,
                           fraction, normal);
            break;
        case SPHERE_SHAPE_PROXYTYPE:
            found =
                RaySphere(origin, direction, static_cast<const btSphereShape&>(shape).getRadius(),
                          limit, fraction, normal);
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            found = RayCapsule(origin, direction, capsule.getUpAxis(), capsule.getRadius(),
                               capsule.getHalfHeight(), limit, fraction, normal);
            break;
        }
        case EMPTY_SHAPE_PROXYTYPE:
            return false;
        case SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE: {
            const auto* record = static_cast<const ColliderRecord*>(shape.getUserPointer());
            if (!record || !record->cooked) {
                return BulletRay(shape, pose, from, to, limit, object, hit);
            }
            // Into the mesh's own (unscaled) space; the fraction along the segment is the same,
            // and the normal takes the inverse scale.
            const btVector3 scale = shape.getLocalScaling();
            int triangle = -1;
            if (!record->cooked->rays.Raycast(origin / scale, (origin + direction) / scale, limit,
                                              fraction, normal, triangle)) {
                return false;
            }
            hit.fraction = fraction;
            hit.normal = (pose.getBasis() * (normal / scale)).normalized();
            hit.triangle = triangle;
            return true;
        }
        default:
            return BulletRay(shape, pose, from, to, limit, object, hit);
    }
    if (!found) {
        return false;
    }
    hit.fraction = fraction;
    hit.normal = (pose.getBasis() * normal).normalized();
    hit.triangle = -1;
    return true;
}

}  // namespace engine::physics_detail
