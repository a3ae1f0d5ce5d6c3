/*
 * Acts on whole object trees: switches them active, destroys children, assigns a material and
 * moves objects to a physics layer, and also answers two questions about a transform's pose. Both
 * layer methods pass ValidLayer first, so a refused layer is logged and changes nothing;
 * SetColliderLayer then goes through the colliders found, while SetChildLayers walks the
 * transforms recursively.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/SceneObjectExtensions.h"

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/render/Renderer.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

namespace VOXA::Extensions {

void SceneObjectExtensions::SetActiveSafe(engine::GameObject& object, bool active) {
    if (object.activeSelf() != active) {
        object.SetActive(active);
    }
}

void SceneObjectExtensions::DestroyAllChildren(engine::GameObject& object) {
    const engine::Transform& transform = object.transform();
    // The children are gathered before the first Destroy, so the index loop never runs over a
    // child list that is being changed.
    std::vector<engine::GameObject*> children;
    for (int i = 0; i < transform.childCount(); ++i) {
        children.push_back(&transform.GetChild(i).gameObject());
    }
    for (engine::GameObject* child : children) {
        engine::Destroy(*child);
    }
}

void SceneObjectExtensions::SetMaterials(engine::GameObject& object,
                                         const std::shared_ptr<engine::Material>& material) {
    for (engine::Renderer* renderer : object.GetComponentsInChildren<engine::Renderer>(true)) {
        renderer->SetSharedMaterial(material);
    }
}

namespace {

bool ValidLayer(int layer) {
    if (layer >= 0 && layer <= 31) {
        return true;
    }
    engine::Log::Error("A layer must be within 0..31; nothing was moved to layer " +
                       std::to_string(layer) + ".");
    return false;
}

void CollectChildLayers(engine::Transform& transform, int layer, bool ignoreColliders) {
    engine::GameObject& object = transform.gameObject();
    // A skipped object only keeps its own layer; the recursion below still visits its children.
    if (!ignoreColliders || object.GetComponent<engine::Collider>() == nullptr) {
        object.SetLayer(layer);
    }
    for (int i = 0; i < transform.childCount(); ++i) {
        CollectChildLayers(transform.GetChild(i), layer, ignoreColliders);
    }
}

}  // namespace

void SceneObjectExtensions::SetColliderLayer(engine::GameObject& object, int layer,
                                             bool ignoreTriggers) {
    if (!ValidLayer(layer)) {
        return;
    }
    for (engine::Collider* collider : object.GetComponentsInChildren<engine::Collider>(false)) {
        // The layer belongs to the object, not the collider: an object with both a trigger and a
        // solid collider is moved even with ignoreTriggers, because of the solid one.
        if (!ignoreTriggers || !collider->isTrigger()) {
            collider->gameObject().SetLayer(layer);
        }
    }
}

void SceneObjectExtensions::SetChildLayers(engine::GameObject& object, int layer,
                                           bool ignoreColliders) {
    if (ValidLayer(layer)) {
        CollectChildLayers(object.transform(), layer, ignoreColliders);
    }
}

bool SceneObjectExtensions::IsUpsideDown(const engine::Transform& transform) {
    const float roll = transform.localEulerAngles().z;
    // Angles run 0..360, so a lean of -10 degrees reads as 350 and is not upside down, while 180
    // is.
    return roll > 80.0f && roll < 280.0f;
}

bool SceneObjectExtensions::IsFacingTowards(const engine::Transform& transform,
                                            const engine::Vector3& other, float threshold) {
    const engine::Vector3 offset = other - transform.position();
    const float distance = glm::length(offset);
    // The distance test avoids dividing by zero; the zero direction then passes only a negative
    // threshold.
    const engine::Vector3 direction = distance > 1e-5f ? offset / distance : engine::Vector3{};
    return glm::dot(transform.forward(), direction) > threshold;
}

}  // namespace VOXA::Extensions
