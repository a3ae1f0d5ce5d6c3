/*
 * Copies object trees and forwards destruction to the Engine. A copy is made in stages: CopyTree
 * duplicates the tree without callbacks and records each source and copy pair, then the result is
 * placed in a scene or under a parent, posed, has its references remapped, and is activated last.
 * Game code that runs on activation therefore meets a finished object.
 */
#include "engine/core/Instantiate.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManagerState.h"

namespace engine {

class Cloner {
public:
    // Copies the tree without running any callback; the copy belongs to nobody yet.
    static std::unique_ptr<GameObject> CopyTree(const GameObject& source, ObjectRemap& remap,
                                                std::vector<Component*>& copied) {
        auto copy = std::unique_ptr<GameObject>(new GameObject(source.name()));
        copy->tag_ = source.tag_;
        copy->layer_ = source.layer_;
        copy->activeSelf_ = source.activeSelf_;
        Transform& transform = *copy->transform_;
        transform.localPosition_ = source.transform_->localPosition_;
        transform.localRotation_ = source.transform_->localRotation_;
        transform.localScale_ = source.transform_->localScale_;
        transform.worldKey_ = 0;  // the pose was written directly: no cached world matrix
        remap.Add(source, *copy);
        remap.Add(*source.transform_, transform);
        for (const auto& component : source.components_) {
            // The new object's constructor has already made its transform, whose pose was copied
            // above.
            if (component.get() == source.transform_) {
                continue;
            }
            if (!component->clone_) {
                Log::Error("Instantiate: a component of '" + source.name() +
                           "' cannot be copied and was left out.");
                continue;
            }
            auto clone = component->clone_(*component);
            // The copy functions travel along, so that a copy can itself serve as a source.
            clone->clone_ = component->clone_;
            clone->skipLoops_ = component->skipLoops_;
            clone->owner_ = copy.get();
            remap.Add(*component, *clone);
            // The pointer remains valid when the unique_ptr moves into the list.
            copied.push_back(clone.get());
            copy->components_.push_back(std::move(clone));
        }
        for (const auto& child : source.transform_->children_) {
            auto childCopy = CopyTree(*child, remap, copied);
            // The link is set directly rather than through SetParent, so the child's copied local
            // pose is left as it is.
            childCopy->transform_->parent_ = &transform;
            transform.children_.push_back(std::move(childCopy));
        }
        return copy;
    }

    static GameObject& Instantiate(const GameObject& source, const InstantiateOptions& options);
};

GameObject& Cloner::Instantiate(const GameObject& source, const InstantiateOptions& options) {
    ObjectRemap remap;
    std::vector<Component*> copied;
    auto copy = Cloner::CopyTree(source, remap, copied);
    // Taken before `copy` is moved away; the object itself stays at the same address.
    GameObject& made = *copy;
    made.SetName(source.name() + "(Clone)");

    auto& scenes = Engine::Instance().scenes();
    if (options.parent) {
        copy->transform_->parent_ = options.parent;
        options.parent->children_.push_back(std::move(copy));
        Scene* scene = options.parent->gameObject().scene();
        // CopyTree leaves scene_ null throughout, so the whole tree is visited, inactive branches
        // included. Under a template the scene passed on is null.
        made.Walk(true, [&](GameObject& each) {
            scenes.SetSceneOf(each, scene);
            return true;
        });
    } else {
        scenes.AttachRoot(std::move(copy), &scenes.SceneForNewObjects());
    }
    // Set after the parent is linked, because these are world values and depend on it. Without
    // them the copy keeps the source's local pose.
    if (options.position) {
        made.transform().SetPosition(*options.position);
    }
    if (options.rotation) {
        made.transform().SetRotation(*options.rotation);
    }
    // Waits until the whole tree is copied, since a component may refer to an object that comes
    // later in the walk. References to objects outside the tree have no entry in the map.
    for (Component* component : copied) {
        component->RemapReferences(remap);
    }
    // Not reached for a copy under a template, or one that is inactive itself or through its
    // parent; such a copy gets no callbacks here.
    if (made.IsLive() && made.activeInHierarchy()) {
        Engine::Instance().Activate(made);
    }
    return made;
}

GameObject& Instantiate(const GameObject& source, const InstantiateOptions& options) {
    return Cloner::Instantiate(source, options);
}

GameObject& Instantiate(const GameObject& source, Transform* parent) {
    InstantiateOptions options;
    options.parent = parent;
    return Instantiate(source, options);
}

GameObject& Instantiate(const GameObject& source, const Vector3& position,
                        const Quaternion& rotation, Transform* parent) {
    InstantiateOptions options;
    options.parent = parent;
    options.position = position;
    options.rotation = rotation;
    return Instantiate(source, options);
}

void Destroy(GameObject& object, float delaySeconds) {
    Engine::Instance().DestroyLater(object, delaySeconds);
}
void Destroy(Component& component, float delaySeconds) {
    Engine::Instance().DestroyLater(component, delaySeconds);
}
void DestroyImmediate(GameObject& object) {
    Engine::Instance().DestroyNow(object);
}
void DestroyImmediate(Component& component) {
    Engine::Instance().DestroyNow(component);
}

}  // namespace engine
