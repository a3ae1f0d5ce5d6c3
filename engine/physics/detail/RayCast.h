#pragma once
// Internal to engine/physics: rays against the world's shapes. Bullet's own ray test against
// convex shapes stops within about a centimetre of the surface, too coarse for a suspension, so
// boxes, spheres and capsules are intersected exactly here; meshes and hulls go to Bullet (its
// triangle test is exact). The broadphase walk is Bullet's tree.
#include <btBulletDynamicsCommon.h>

namespace engine::physics_detail {

struct ShapeRayHit {
    float fraction = 1.0f;      // along from -> to
    btVector3 normal{0, 1, 0};  // world, facing the ray's origin
    int triangle = -1;
};

// The first hit of the segment from -> to on the shape at pose, nearer than limit (a fraction).
// A ray starting inside a solid shape does not hit it.
bool RayAgainstShape(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                     const btVector3& to, float limit, const btCollisionObject& object,
                     ShapeRayHit& hit);

// Calls visit(object) for every collision object whose box the segment crosses, in the
// broadphase tree's order.
template <class Visit>
class BroadphaseRay final : public btBroadphaseRayCallback {
public:
    BroadphaseRay(const btVector3& from, const btVector3& to, Visit& visit) : visit_(visit) {
        btVector3 direction = to - from;
        const btScalar length = direction.length();
        direction = length > 0 ? direction / length : btVector3(1, 0, 0);
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] =
                direction[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0 ? 1u : 0u;
        }
        m_lambda_max = length;
    }
    bool process(const btBroadphaseProxy* proxy) override {
        visit_(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }

private:
    Visit& visit_;
};

template <class Visit>
void WalkRay(btBroadphaseInterface& broadphase, const btVector3& from, const btVector3& to,
             Visit&& visit) {
    BroadphaseRay<Visit> callback(from, to, visit);
    broadphase.rayTest(from, to, callback);
}

}  // namespace engine::physics_detail
