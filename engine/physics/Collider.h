#pragma once
// A collision shape on an object. With a Rigidbody on the object or a parent it is part of that
// body; without one it is static geometry. A trigger collider reports overlaps instead of
// colliding. The collider takes the layer of its object; the world's layer matrix decides which
// layers meet. Enabled on an active object it is in the world; settings are copied by Instantiate.
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TerrainData.h"
#include "engine/physics/TriangleMesh.h"

namespace engine {

class Rigidbody;

namespace physics_detail {
struct ColliderRecord;
class World;
}  // namespace physics_detail

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    // The body this collider belongs to while it is in the world, else null.
    Rigidbody* attachedRigidbody() const;

    // Shared by identity; null is the default material.
    const std::shared_ptr<PhysicMaterial>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<PhysicMaterial> material);

    // World-space box around the collider while it is in the world (empty otherwise).
    Bounds bounds() const;

    // A ray against this collider alone.
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                 float maxDistance) const;

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

    // The shape as the world cooks it (in the collider's own space, before scale).
    struct Geometry {
        enum class Kind { Box, Sphere, Capsule, Mesh, ConvexMesh, Terrain };
        Kind kind = Kind::Box;
        Vector3 center{0.0f};
        Vector3 size{1.0f};   // box
        float radius = 0.5f;  // sphere, capsule
        float height = 2.0f;  // capsule, end to end
        int direction = 1;    // capsule axis: 0 x, 1 y, 2 z
        std::shared_ptr<const TriangleMesh> mesh;
        std::shared_ptr<const TerrainData> terrain;
    };
    virtual Geometry geometry() const = 0;

protected:
    Collider() = default;
    Collider(const Collider& other);
    // A shape setting changed: the world re-cooks the shape before its next use.
    void ShapeChanged();

private:
    friend class physics_detail::World;
    friend struct physics_detail::ColliderRecord;

    void Leave();

    bool isTrigger_ = false;
    std::shared_ptr<PhysicMaterial> material_;
    physics_detail::ColliderRecord* record_ = nullptr;
};

}  // namespace engine
