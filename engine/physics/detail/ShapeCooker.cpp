// Turns a collider's geometry into its Bullet shape, with the volume and inertia per kilogram
// that the body's mass distribution needs.
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/World.h"

namespace engine::physics_detail {
namespace {

constexpr float kSmallest = 1e-4f;  // metres: no shape gets thinner than this
// Used twice for a convex hull, as the shrink passed to the hull computer and as the margin set on
// the shape. The two must stay equal, or the collision surface drifts off the mesh.
constexpr float kHullMargin = 0.02f;

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Inertia per kilogram and volume of the shape's bounding box, for shapes without exact ones.
void BoxEstimate(const btCollisionShape& shape, float& volume, btVector3& unitInertia) {
    // The bounds are taken at the identity pose, so they are in the shape's own space and include
    // its margin. The inertia is about the box's own centre, wherever the shape's origin lies. A 2
    // x 1 x 4 box gives volume 8 and unit inertia (17, 20, 5) / 12. The volume floor keeps a flat
    // shape from ending up with none.
    btVector3 low;
    btVector3 high;
    shape.getAabb(btTransform::getIdentity(), low, high);
    const btVector3 size = high - low;
    volume = std::max(size.x() * size.y() * size.z(), 1e-9f);
    unitInertia = btVector3(size.y() * size.y() + size.z() * size.z(),
                            size.x() * size.x() + size.z() * size.z(),
                            size.x() * size.x() + size.y() * size.y()) /
                  12.0f;
}

}  // namespace

// Colliders that use the same mesh share one cooked copy, found by the mesh's address and not by
// its contents. The cache does not keep a copy alive: once the last user lets go, lock() fails and
// the mesh is cooked again. Expects a mesh that has passed Problem(), since indices are used
// unchecked. Returns null when no triangle has area, and caches nothing then.
std::shared_ptr<CookedMesh> World::CookMesh(const std::shared_ptr<const TriangleMesh>& mesh) {
    if (auto found = meshCache_.find(mesh.get()); found != meshCache_.end()) {
        if (auto cooked = found->second.lock()) {
            return cooked;
        }
    }
    auto cooked = std::make_shared<CookedMesh>();
    cooked->mesh = mesh;
    const auto& vertices = mesh->vertices;
    const auto& triangles = mesh->triangles;
    cooked->indices.reserve(triangles.size());
    // One or two leftover indices at the end are ignored: 7 indices make 2 triangles.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector3& a = vertices[triangles[i]];
        const Vector3& b = vertices[triangles[i + 1]];
        const Vector3& c = vertices[triangles[i + 2]];
        // Zero-area triangles give no normal; leave them out.
        if (Vec3::SqrMagnitude(Vec3::Cross(b - a, c - a)) <= 1e-12f) {
            // The cross product is twice the area long, so the limit drops triangles up to 5e-7
            // square units, measured before the collider's scale.
            continue;
        }
        cooked->indices.insert(cooked->indices.end(),
                               {triangles[i], triangles[i + 1], triangles[i + 2]});
        // Maps a cooked triangle back to its number in the mesh. If the second of three triangles
        // is dropped, source is {0, 2} and Bullet's triangle 1 is the mesh's triangle 2.
        cooked->source.push_back(static_cast<int>(i / 3));
    }
    if (cooked->source.empty()) {
        return nullptr;
    }
    // Bullet's interface takes mutable pointers but only reads through them.
    auto* vertexBase = const_cast<btScalar*>(&vertices.front().x);
    // Bullet keeps these pointers and copies nothing, so the index list must be complete by now,
    // and neither it nor the mesh's vertices may be reallocated while the shape lives.
    cooked->array = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(cooked->source.size()), reinterpret_cast<int*>(cooked->indices.data()),
        static_cast<int>(3 * sizeof(std::uint32_t)), static_cast<int>(vertices.size()), vertexBase,
        static_cast<int>(sizeof(Vector3)));
    cooked->shape = std::make_unique<btBvhTriangleMeshShape>(cooked->array.get(), true, true);
    // Built from the filtered indices, the same list Bullet's array reads, so triangle numbers
    // refer to the same triangles in both.
    cooked->rays.Build(vertices, cooked->indices);
    meshCache_[mesh.get()] = cooked;
    return cooked;
}

// Rebuilds the shape from the collider's current geometry and scale. Each failure leaves the shape
// null, which ends in zero volume and inertia, and the dirty flags at the end are raised either
// way so that the change is picked up.
void World::Cook(ColliderRecord& record) {
    record.shapeDirty = false;
    Collider& collider = *record.component;
    const Collider::Geometry geometry = collider.geometry();
    const Transform& transform = collider.transform();
    const Vector3 scale = transform.lossyScale();
    // Primitives take the scale without its sign; meshes and terrain use the signed scale, so that
    // a negative axis mirrors them.
    const Vector3 size = glm::abs(scale);
    record.scale = scale;
    record.center = geometry.center;
    // The shape goes first because it points into the cooked mesh or the terrain heights without
    // owning them.
    record.shape.reset();
    record.cooked.reset();
    record.terrain.reset();
    const std::string& name = collider.gameObject().name();

    // Every field is checked whatever the kind, so a non-finite radius also rejects a box.
    const bool usable = Finite(scale) && Finite(geometry.center) && Finite(geometry.size) &&
                        std::isfinite(geometry.radius) && std::isfinite(geometry.height);
    if (!usable) {
        if (!record.warnedShape) {
            Log::Error("Collider on '" + name +
                       "' has a non-finite size, centre or scale; it collides with nothing.");
            record.warnedShape = true;
        }
    } else {
        switch (geometry.kind) {
            case Collider::Geometry::Kind::Box: {
                const Vector3 half =
                    glm::max(glm::abs(geometry.size) * size * 0.5f, Vector3(kSmallest));
                auto box = std::make_unique<btBoxShape>(ToBt(half));
                // A fifth of the thinnest half extent, at most 0.04: a half extent of 0.1 gives
                // 0.02. Bullet takes the margin out of the box's inside, so a thin box needs a
                // smaller one to keep a core.
                box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
                record.volume = 8.0f * half.x * half.y * half.z;
                record.shape = std::move(box);
                break;
            }
            case Collider::Geometry::Kind::Sphere: {
                // A Bullet sphere cannot be an ellipsoid, so the largest axis wins: radius 0.5 at
                // scale (1, 2, -3) becomes 1.5.
                const float radius = std::max(
                    std::fabs(geometry.radius) * std::max({size.x, size.y, size.z}), kSmallest);
                record.shape = std::make_unique<btSphereShape>(radius);
                record.volume = 4.0f / 3.0f * Mathf::PI * radius * radius * radius;
                break;
            }
            case Collider::Geometry::Kind::Capsule: {
                const int axis = std::clamp(geometry.direction, 0, 2);
                // The two axes across the capsule: for axis 1 these are 2 and 0.
                const float radial = std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]);
                const float radius = std::max(std::fabs(geometry.radius) * radial, kSmallest);
                const float height = std::fabs(geometry.height) * size[axis];
                // The collider's height includes the caps, Bullet's does not. Height 2 with radius
                // 0.5 leaves a cylinder of 1; height 0.8 leaves 0, which makes a sphere of
                // diameter 1.
                const float cylinder = std::max(0.0f, height - 2.0f * radius);
                if (axis == 0) {
                    record.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
                } else if (axis == 1) {
                    record.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
                } else {
                    record.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
                }
                record.volume = Mathf::PI * radius * radius * cylinder +
                                4.0f / 3.0f * Mathf::PI * radius * radius * radius;
                break;
            }
            case Collider::Geometry::Kind::Terrain: {
                const auto& terrain = geometry.terrain;
                const std::string problem = terrain ? terrain->Problem() : "it has no heights";
                // Kinematic bodies count too; only a trigger may carry terrain on a body.
                const bool onBody = record.attached && !record.trigger;
                if (!problem.empty() || onBody) {
                    if (!record.warnedShape) {
                        Log::Warning(
                            "TerrainCollider on '" + name + "' cannot be cooked: " +
                            (problem.empty() ? "terrain is static geometry only" : problem) +
                            "; it collides with nothing.");
                        record.warnedShape = true;
                    }
                    break;
                }
                // Bullet reads the heights in place: the record keeps them alive.
                record.terrain = terrain;
                const float low = terrain->MinHeight();
                const float high = terrain->MaxHeight();
                // Bullet centres a heightfield on the middle of its height range. With heights
                // from 2 to 10 the middle is 6, so a height of 10 lies at 4 in the shape. The
                // value is stored unscaled.
                record.terrainMid = 0.5f * (low + high);
                auto shape = std::make_unique<btHeightfieldTerrainShape>(
                    terrain->columns, terrain->rows, terrain->heights.data(), low, high, 1, false);
                // Bullet spaces the samples one unit apart, so the cell size goes into x and z;
                // heights take only the scale.
                shape->setLocalScaling(
                    btVector3(terrain->cellSize * scale.x, scale.y, terrain->cellSize * scale.z));
                record.shape = std::move(shape);
                break;
            }
            case Collider::Geometry::Kind::Mesh:
            case Collider::Geometry::Kind::ConvexMesh: {
                const auto& mesh = geometry.mesh;
                const std::string problem = mesh ? mesh->Problem() : "it has no mesh";
                // A missing mesh has a non-empty problem, so the test stops before it dereferences
                // the null pointer.
                if (!problem.empty() || mesh->triangles.empty()) {
                    if (!record.warnedShape) {
                        Log::Warning("MeshCollider on '" + name + "' cannot be cooked: " +
                                     (problem.empty() ? "the mesh has no triangles" : problem) +
                                     "; it collides with nothing.");
                        record.warnedShape = true;
                    }
                    break;
                }
                bool convex = geometry.kind == Collider::Geometry::Kind::ConvexMesh;
                // Bullet does not support moving triangle meshes on dynamic bodies. Triggers and
                // kinematic bodies keep their triangles. The body's state is read only during
                // cooking, so the choice holds until the next cook.
                if (!convex && record.attached && !record.trigger &&
                    !record.attached->component->isKinematic()) {
                    if (!record.warnedConvex) {
                        Log::Warning("MeshCollider on '" + name +
                                     "' is on a dynamic body and not convex; its convex hull is "
                                     "used.");
                        record.warnedConvex = true;
                    }
                    convex = true;
                }
                if (convex) {
                    std::vector<Vector3> points;
                    points.reserve(mesh->vertices.size());
                    for (const Vector3& vertex : mesh->vertices) {
                        // The scale is baked into the points, so a hull belongs to one collider
                        // and is not cached.
                        points.push_back(vertex * scale);
                    }
                    // Shrunk by the margin that Bullet adds back around the hull.
                    btConvexHullComputer hull;
                    // The last argument caps the shrink at a quarter of the distance from the
                    // centre to the nearest face. At a distance of 0.04 the hull shrinks by 0.01
                    // only, and with its margin stands 0.01 proud of the mesh.
                    hull.compute(&points.front().x, static_cast<int>(sizeof(Vector3)),
                                 static_cast<int>(points.size()), kHullMargin, 0.25f);
                    auto shape = std::make_unique<btConvexHullShape>();
                    // Fewer than four vertices cannot enclose a volume. The unshrunk points are
                    // used then, and the margin gives them thickness.
                    if (hull.vertices.size() >= 4) {
                        for (int i = 0; i < hull.vertices.size(); ++i) {
                            shape->addPoint(hull.vertices[i], false);
                        }
                    } else {
                        for (const Vector3& point : points) {
                            shape->addPoint(ToBt(point), false);
                        }
                    }
                    // The points were added without updating the bounds, so this one pass has to
                    // follow them.
                    shape->recalcLocalAabb();
                    shape->setMargin(kHullMargin);
                    record.shape = std::move(shape);
                } else {
                    record.cooked = CookMesh(mesh);
                    if (!record.cooked) {
                        if (!record.warnedShape) {
                            Log::Warning("MeshCollider on '" + name +
                                         "' cannot be cooked: every triangle has zero area; it "
                                         "collides with nothing.");
                            record.warnedShape = true;
                        }
                        break;
                    }
                    // The wrapper adds this collider's scale to the shared shape and holds it by
                    // plain pointer; record.cooked keeps it alive.
                    record.shape = std::make_unique<btScaledBvhTriangleMeshShape>(
                        record.cooked->shape.get(), ToBt(scale));
                }
                break;
            }
        }
    }
    if (record.shape) {
        // Leads from the shape back to its record, so the record must keep its address while the
        // shape lives.
        record.shape->setUserPointer(&record);
        const int type = record.shape->getShapeType();
        // These three set their volume above and have exact inertia formulas; a mass of 1 makes
        // the result per kilogram. The other shapes get both values from the bounding box.
        if (type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE ||
            type == CAPSULE_SHAPE_PROXYTYPE) {
            record.shape->calculateLocalInertia(1.0f, record.unitInertia);
        } else {
            BoxEstimate(*record.shape, record.volume, record.unitInertia);
        }
    } else {
        record.volume = 0.0f;
        record.unitInertia = btVector3(0, 0, 0);
    }
    // A solid collider on a body changes that body's mass distribution, so the body is marked.
    // Triggers and colliders without a body mark their own object instead.
    if (record.attached && !record.trigger) {
        record.attached->massDirty = true;
        dirty_ = true;
    } else {
        record.objectDirty = true;
    }
}

}  // namespace engine::physics_detail
