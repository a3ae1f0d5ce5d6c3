#pragma once
// Object and transform conveniences: an active switch that only acts on a change, destroying an
// object's children, one material for every renderer, moving an object tree's colliders or
// transforms to a physics layer, and two pose questions (upside down, facing towards).
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace VOXA::Extensions {

class SceneObjectExtensions {
public:
    static void SetActiveSafe(engine::GameObject& object, bool active);
    // Destroys every direct child object (at the end of the frame).
    static void DestroyAllChildren(engine::GameObject& object);
    // Every renderer of the object and its children gets `material` in its first slot.
    static void SetMaterials(engine::GameObject& object,
                             const std::shared_ptr<engine::Material>& material);
    // The object of every collider on the object and its active children goes to `layer`;
    // trigger colliders keep theirs when `ignoreTriggers`. A layer outside 0..31 is refused.
    static void SetColliderLayer(engine::GameObject& object, int layer, bool ignoreTriggers);
    // Every transform of the object and its children goes to `layer`, except those carrying a
    // collider when `ignoreColliders`. A layer outside 0..31 is refused.
    static void SetChildLayers(engine::GameObject& object, int layer, bool ignoreColliders);
    // The local roll angle (0..360) lies strictly between 80 and 280 degrees.
    static bool IsUpsideDown(const engine::Transform& transform);
    // The forward direction's dot product with the unit direction to `other` exceeds threshold;
    // at the same point (within 1e-5) the direction is zero and the product 0.
    static bool IsFacingTowards(const engine::Transform& transform, const engine::Vector3& other,
                                float threshold);
};

}  // namespace VOXA::Extensions
