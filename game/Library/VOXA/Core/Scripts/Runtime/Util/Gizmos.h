#pragma once
// What authoring views draw over an object (the running game draws nothing of it):
// ColliderGizmo shows the object's box and sphere colliders solid in its colour; GizmoDrawer a
// unit cube or a sphere of radius 1, and optionally an arrow along the forward axis.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine {
class BoxCollider;
class SphereCollider;
}  // namespace engine

namespace VOXA {

enum class GizmoShape { Cube = 0, Sphere = 1 };

class ColliderGizmo : public engine::Behaviour {
public:
    engine::Color gizmoColor{0.0f, 1.0f, 0.0f, 0.5f};
    bool showGizmos = true;

private:
    engine::Ref<engine::SphereCollider> _sphere;
    engine::Ref<engine::BoxCollider> _box;
};

class GizmoDrawer : public engine::Behaviour {
public:
    bool showGizmos = true;
    GizmoShape gizmoShape = GizmoShape::Cube;
    engine::Color gizmoColor{0.0f, 1.0f, 0.0f, 0.5f};
    bool visualizeDirection = false;
    float directionLineLength = 1.5f;
};

}  // namespace VOXA
