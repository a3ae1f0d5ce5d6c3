/*
 * Finds where a segment first meets a single shape. RayAgainstShape moves the segment into the
 * shape's space, picks a test by shape type and turns the normal back to world space; shapes with
 * no test of their own here go to Bullet through BulletRay. Directions are never normalized, so a
 * result is a fraction of the whole segment and means the same in each space. limit is the largest
 * fraction accepted, which lets a caller pass its best hit so far, and hit is filled in only on
 * success.
 */
#include "engine/physics/detail/RayCast.h"

#include "engine/physics/detail/World.h"

#include <algorithm>
#include <cmath>

namespace engine::physics_detail {
namespace {

// Slabs: the entry into the box [-half, half] of origin + t * direction.
bool RayBox(const btVector3& origin, const btVector3& direction, const btVector3& half, float limit,
            float& fraction, btVector3& normal) {
    // Starting far below zero, and not at zero, lets a start inside the box show up as a negative
    // entry, which is refused further down. With half 1 and direction 4 on x, a start at -3 enters
    // at 0.5, while a start at 0 would give -0.25.
    float enter = -BT_LARGE_FLOAT;
    float exit = BT_LARGE_FLOAT;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // Parallel to these two faces: the start is between them or the box is missed, and
        // dividing would fail.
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
        // The last slab to be entered is the face the ray hits, so its axis is remembered for the
        // normal.
        if (near > enter) {
            enter = near;
            axis = i;
        }
        exit = std::min(exit, far);
        if (enter > exit) {
            return false;
        }
    }
    // axis stays -1 when the direction is nearly zero on all three axes.
    if (axis < 0 || enter < 0.0f || enter > limit) {
        return false;  // inside, behind, or too far
    }
    fraction = enter;
    normal = btVector3(0, 0, 0);
    // The entered face looks against the ray: moving towards positive x, the ray hits the face
    // whose normal is -x.
    normal[axis] = direction[axis] > 0 ? -1.0f : 1.0f;
    return true;
}

// Solves the quadratic for the distance to the centre being the radius, with b as half the usual
// middle term. From (-5, 0, 0) along (10, 0, 0) with radius 1, a is 100, b is -50 and c is 24; the
// discriminant is 100, t is 0.4 and the hit lies at x -1.
bool RaySphere(const btVector3& origin, const btVector3& direction, float radius, float limit,
               float& fraction, btVector3& normal) {
    const float a = direction.dot(direction);
    const float b = origin.dot(direction);
    const float c = origin.dot(origin) - radius * radius;
    // c is zero or less when the start is in or on the sphere, which counts as no hit; a is zero
    // for a segment without length and would be divided by below.
    if (c <= 0.0f || a <= 0.0f) {
        return false;
    }
    const float discriminant = b * b - a * c;
    if (discriminant < 0.0f) {
        return false;
    }
    // The smaller root is the entry; the larger one is where the ray leaves.
    const float t = (-b - std::sqrt(discriminant)) / a;
    if (t < 0.0f || t > limit) {
        return false;
    }
    fraction = t;
    normal = (origin + direction * t) / radius;
    return true;
}

// Treats the capsule as a cylinder along axis up with a sphere at each end, and keeps the nearest
// entry of the three. The start is known to be outside, so the part of a sphere buried in the
// cylinder cannot win: the ray has to come through the outer surface first.
bool RayCapsule(const btVector3& origin, const btVector3& direction, int up, float radius,
                float halfHeight, float limit, float& fraction, btVector3& normal) {
    // Inside: closer to the segment than the radius.
    btVector3 nearest(0, 0, 0);
    // The point of the inner segment closest to the start, found by clamping along the axis.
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
    // A ray along the axis has no sideways movement and can meet only the two end spheres.
    if (a > 1e-12f) {
        const float b = flatOrigin.dot(flatDirection);
        const float c = flatOrigin.dot(flatOrigin) - radius * radius;
        const float discriminant = b * b - a * c;
        if (discriminant >= 0.0f) {
            const float t = (-b - std::sqrt(discriminant)) / a;
            const float along = origin[up] + direction[up] * t;
            // The cylinder is endless in the quadratic, so a hit counts only between the two
            // sphere centres; past them the spheres decide.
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
        // Passing best as the limit means an end sphere replaces an earlier hit only if it is no
        // farther.
        if (RaySphere(origin - centre, direction, radius, best, t, capNormal) && t <= best) {
            best = t;
            normal = capNormal;
            found = true;
        }
    }
    fraction = best;
    return found;
}

// The ray against the two triangles of each cell its x-z shadow covers, in the grid's own units
// (cells across, metres up: an affine map, so fractions along the ray are kept). Only short
// rays, a wheel's or a foot's, are walked here; a long one goes to Bullet's own walk.
bool RayTerrain(const TerrainData& terrain, float mid, const btVector3& scaling,
                const btVector3& origin, const btVector3& direction, float limit, float& fraction,
                btVector3& normal) {
    constexpr int kMostCells = 16;
    const btVector3& unit = scaling;  // the shape's scaling: cell size times the object's
    // The shape's origin is the middle of the field, while grid coordinates count from its corner.
    // With 5 columns the samples run from 0 to 4, so local x 0 is grid x 2.
    const btVector3 centre(0.5f * static_cast<float>(terrain.columns - 1), mid,
                           0.5f * static_cast<float>(terrain.rows - 1));
    const btVector3 from = origin / unit + centre;
    const btVector3 step = direction / unit;
    const btVector3 to = from + step * limit;
    // Cells are numbered by their lower corner, so the last is columns - 2. floor matters below
    // zero: -0.5 must become -1, leaving an empty range for a ray beside the field, where a plain
    // cast would give cell 0.
    const int c0 = std::max(0, static_cast<int>(std::floor(std::min(from.x(), to.x()))));
    const int c1 =
        std::min(terrain.columns - 2, static_cast<int>(std::floor(std::max(from.x(), to.x()))));
    const int r0 = std::max(0, static_cast<int>(std::floor(std::min(from.z(), to.z()))));
    const int r1 =
        std::min(terrain.rows - 2, static_cast<int>(std::floor(std::max(from.z(), to.z()))));
    if (c0 > c1 || r0 > r1 || (r1 - r0 + 1) * (c1 - c0 + 1) > kMostCells) {
        return false;
    }
    float best = limit;
    bool found = false;
    btVector3 gridNormal(0, 1, 0);
    // Accepts either side of the triangle and lowers best, so later triangles must be as near or
    // nearer. The normal is kept raw here, as only the final winner's has to be scaled and
    // normalized.
    const auto triangle = [&](const btVector3& a, const btVector3& b, const btVector3& c) {
        const btVector3 e1 = b - a;
        const btVector3 e2 = c - a;
        const btVector3 p = step.cross(e2);
        const float det = e1.dot(p);
        if (std::fabs(det) < 1e-12f) {
            return;
        }
        const float inverse = 1.0f / det;
        const btVector3 t = from - a;
        const float u = t.dot(p) * inverse;
        if (u < 0.0f || u > 1.0f) {
            return;
        }
        const btVector3 q = t.cross(e1);
        const float v = step.dot(q) * inverse;
        if (v < 0.0f || u + v > 1.0f) {
            return;
        }
        const float at = e2.dot(q) * inverse;
        if (at >= 0.0f && at <= best) {
            best = at;
            gridNormal = e1.cross(e2);
            found = true;
        }
    };
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            const auto corner = [&](int dc, int dr) {
                return btVector3(static_cast<float>(c + dc), terrain.Height(c + dc, r + dr),
                                 static_cast<float>(r + dr));
            };
            // Split as the terrain's collider splits a cell: on the diagonal from (c + 1, r) to
            // (c, r + 1).
            triangle(corner(0, 0), corner(0, 1), corner(1, 0));
            triangle(corner(1, 0), corner(0, 1), corner(1, 1));
        }
    }
    if (!found) {
        return false;
    }
    fraction = best;
    // Normals take the inverse of the grid's scale; then face the ray's origin.
    normal = (gridNormal / unit).normalized();
    if (normal.dot(direction) > 0.0f) {
        normal = -normal;
    }
    return true;
}

// Keeps the nearest of the hits that Bullet reports for one shape. The returned fraction becomes
// Bullet's new limit.
class ClosestOfOne final : public btCollisionWorld::RayResultCallback {
public:
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        if (result.m_hitFraction > m_closestHitFraction) {
            return m_closestHitFraction;
        }
        m_closestHitFraction = result.m_hitFraction;
        // hasHit looks at this pointer, so without it BulletRay would take each hit for a miss.
        m_collisionObject = result.m_collisionObject;
        normal = normalInWorldSpace ? result.m_hitNormalLocal
                                    : result.m_collisionObject->getWorldTransform().getBasis() *
                                          result.m_hitNormalLocal;
        // Shapes that are not made of triangles come without shape info and get -1.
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
    // Set before the test, so Bullet drops hits beyond the caller's limit by itself.
    callback.m_closestHitFraction = limit;
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to),
                                    const_cast<btCollisionObject*>(&object), &shape, pose,
                                    callback);
    if (!callback.hasHit()) {
        return false;
    }
    hit.fraction = callback.m_closestHitFraction;
    // A zero normal cannot be normalized, so straight up stands in for it.
    hit.normal = callback.normal.fuzzyZero() ? btVector3(0, 1, 0) : callback.normal.normalized();
    hit.triangle = callback.triangle;
    return true;
}

}  // namespace

bool RayAgainstShape(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                     const btVector3& to, float limit, const btCollisionObject& object,
                     ShapeRayHit& hit) {
    const btVector3 origin = pose.invXform(from);
    // Taking the difference after both ends are transformed leaves a pure rotation of the segment,
    // with its length kept.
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
        case TERRAIN_SHAPE_PROXYTYPE: {
            // The shape's user pointer must be null or a ColliderRecord. Without a record, or
            // without its terrain, Bullet's test takes over.
            const auto* record = static_cast<const ColliderRecord*>(shape.getUserPointer());
            if (!record || !record->terrain) {
                return BulletRay(shape, pose, from, to, limit, object, hit);
            }
            const auto& terrain = *record->terrain;
            // The reach is measured on the part of the segment up to limit, so a nearer hit found
            // earlier can make a long ray short enough. With cellSize 2 the reach is 6: a
            // direction of 10 along x goes to Bullet at limit 1, but at limit 0.5 it covers 5 and
            // is walked here.
            const btVector3 flat(direction.x() * limit, 0.0f, direction.z() * limit);
            const float reach = terrain.cellSize * 3.0f;
            if (flat.length2() > reach * reach) {
                return BulletRay(shape, pose, from, to, limit, object, hit);
            }
            found = RayTerrain(terrain, record->terrainMid, shape.getLocalScaling(), origin,
                               direction, limit, fraction, normal);
            break;
        }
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
            // Dividing by the scale keeps the normal facing the ray, even for a mirrored mesh: its
            // dot product with the world-scale direction equals that of the unscaled normal with
            // the unscaled direction.
            hit.normal = (pose.getBasis() * (normal / scale)).normalized();
            // The number in the cooked triangle list; TriangleOf in the queries translates it
            // through cooked->source.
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
    // The pose's basis turns the local normal into world space; the position plays no part in a
    // direction.
    hit.normal = (pose.getBasis() * normal).normalized();
    hit.triangle = -1;
    return true;
}

}  // namespace engine::physics_detail
