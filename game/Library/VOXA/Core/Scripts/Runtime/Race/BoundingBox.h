#pragma once
// A racer's size for the AI, the respawner and the slipstream: the box collider on an object
// under the racer, found on first use on the same object. Without one the box reads as zero.
// AutoCalculateBounds sizes the box to the racer's colliders (its own box left out); the box is
// a size, not a collider the racer collides with, so it is best kept disabled.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {
class BoxCollider;
class GameObject;
}  // namespace engine

namespace VOXA {

class BoundingBox : public engine::Component {
public:
    engine::BoxCollider* Box();
    engine::Vector3 Size();
    engine::Vector3 Center();

    // Nothing without a parent object. Otherwise the box grows from the parent's position to
    // enclose every solid collider (enabled, not a trigger) and wheel under the parent, measured
    // as if the parent were unturned; the collider takes that size and the centre relative to
    // the parent's position. A rider's disabled ragdoll colliders are left out, so the rider
    // changes nothing the box drives (AI, respawn, slipstream).
    void AutoCalculateBounds();
    // A disabled box under `racer` named "BoundingBox", sized to its colliders; the racer's own
    // one when it has one already.
    static BoundingBox& AddTo(engine::GameObject& racer);

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    engine::Ref<engine::BoxCollider> _collider;
};

}  // namespace VOXA
