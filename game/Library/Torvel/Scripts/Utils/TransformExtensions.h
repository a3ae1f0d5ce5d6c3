#pragma once
// Transform, layer and object helpers of the vehicle package: ancestry tests, the topmost
// ancestor's component, single-axis position setters, layer masks and recursive layers.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
class RectTransform;
}

namespace Mek {

namespace TransformExtensions {

// Whether `parent` is an ancestor of `child` (the child itself does not count).
bool CheckParent(const engine::Transform& child, const engine::Transform& parent);

// The component T of the highest ancestor that has one (the transform itself not counted).
template <class T>
T* GetTopmostParentComponent(const engine::Transform& transform) {
    T* found = nullptr;
    for (const engine::Transform* at = transform.parent(); at != nullptr; at = at->parent()) {
        if (T* component = at->gameObject().GetComponent<T>()) {
            found = component;
        }
    }
    return found;
}

void SetGlobalX(engine::Transform& transform, float value);
void SetGlobalY(engine::Transform& transform, float value);
void SetGlobalZ(engine::Transform& transform, float value);
void SetLocalX(engine::Transform& transform, float value);
void SetLocalY(engine::Transform& transform, float value);
void SetLocalZ(engine::Transform& transform, float value);
// One coordinate of a rectangle's anchored position; the others are kept.
void SetAnchoredX(engine::RectTransform& rect, float value);
void SetAnchoredY(engine::RectTransform& rect, float value);
// z of the three-dimensional anchored position.
void SetAnchoredZ(engine::RectTransform& rect, float value);

}  // namespace TransformExtensions

namespace MaskExtentions {
inline bool LayerInMask(int mask, int layer) {
    return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0;
}
}  // namespace MaskExtentions

namespace OtherExtentions {
inline void SetActive(engine::Component& component, bool active) {
    component.gameObject().SetActive(active);
}
void SetLayerRecursively(engine::GameObject& object, int layer);
}  // namespace OtherExtentions

}  // namespace Mek
