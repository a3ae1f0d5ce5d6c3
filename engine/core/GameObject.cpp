/*
 * Builds game objects, tracks whether they are active and finds them by name or tag. Each object
 * owns its components, with the transform first, while the transforms' parent and child links form
 * the hierarchy. Callbacks are left to the Engine, which is called only for an object that is live
 * and whose state in the hierarchy matters or has changed. The searches walk the engine's roots
 * and stop early through the visitor's return value.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManagerState.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {
    auto transform = std::unique_ptr<Transform>(new Transform());
    transform->owner_ = this;
    // The raw pointer stays valid after the move below, as only ownership changes hands. The
    // transform is thus components_[0] for the object's whole life.
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children first, then components (the transform last), so that nothing outlives its owner.
    transform_->children_.clear();
    // Popping from the back destroys components in reverse order of attachment, which leaves the
    // transform at index 0 for last.
    while (!components_.empty()) {
        components_.pop_back();
    }
}

GameObject& GameObject::Create(std::string name) {
    auto& scenes = Engine::Instance().scenes();
    Scene& scene = scenes.SceneForNewObjects();
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject& created = *object;
    created.scene_ = &scene;
    scene.roots_.push_back(std::move(object));
    return created;
}

// scene_ stays null here, and that is what isTemplate and IsLive test.
GameObject& GameObject::CreateTemplate(std::string name) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject& created = *object;
    Engine::Instance().scenes().templates.push_back(std::move(object));
    return created;
}

GameObject& GameObject::CreateChild(GameObject& parent, std::string name) {
    GameObject& child =
        parent.isTemplate() ? CreateTemplate(std::move(name)) : Create(std::move(name));
    child.transform().SetParent(&parent.transform(), false);
    return child;
}

// A layer out of range is logged and the old one kept.
void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error(
            "A game object can only be in one layer. The layer needs to be in the range [0...31]");
        return;
    }
    layer_ = layer;
}

// Walks from this object up to its root; one inactive ancestor is enough to make the whole branch
// inactive.
bool GameObject::activeInHierarchy() const {
    for (const Transform* at = transform_; at; at = at->parent_) {
        if (!at->owner_->activeSelf_) {
            return false;
        }
    }
    return true;
}

bool GameObject::IsLive() const {
    return scene_ && scene_->loaded_ && !destroying_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    // Compared before and after the flag changes, because an ancestor can hide the change:
    // switching on a child of an inactive parent gives false both times, so the flag is stored and
    // no callback runs.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    const bool nowActive = activeInHierarchy();
    if (!IsLive() || wasActive == nowActive) {
        return;
    }
    if (nowActive) {
        Engine::Instance().Activate(*this);
    } else {
        Engine::Instance().Deactivate(*this);
    }
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& attached = *component;
    attached.owner_ = this;
    components_.push_back(std::move(component));
    if (!IsLive() || !activeInHierarchy()) {
        return;
    }
    Engine& engine = Engine::Instance();
    // Awake is game code and may destroy this component, disable it or deactivate the object. The
    // Ref shows whether the component still exists, and it must be tested before `attached` is
    // touched again.
    Ref<Component> ref(attached);
    engine.AwakeComponent(attached);
    if (ref && attached.enabled_ && !attached.receiving_ && IsLive() && activeInHierarchy()) {
        engine.EnableComponent(attached);
    }
}

GameObject* GameObject::Find(std::string_view name) {
    const auto slash = name.find('/');
    if (slash != std::string_view::npos) {
        const std::string_view rootName = name.substr(0, slash);
        GameObject* found = nullptr;
        Engine::Instance().ForEachRoot([&](GameObject& root) {
            // A root has no parent, so its own flag decides. For "a/b/c" the root must be named
            // "a" and its transform looks up "b/c"; if that fails, the search goes on to the next
            // root named "a".
            if (root.activeSelf_ && root.name() == rootName) {
                Transform* child = root.transform_->Find(name.substr(slash + 1));
                if (child && child->gameObject().activeInHierarchy()) {
                    found = &child->gameObject();
                }
            }
            return found == nullptr;
        });
        return found;
    }
    GameObject* found = nullptr;
    Engine::Instance().ForEachRoot([&](GameObject& root) {
        root.Walk(false, [&](GameObject& object) {
            if (object.name() == name) {
                found = &object;
            }
            // False ends the walk of this root, and the outer visitor then returns false to skip
            // the remaining roots.
            return found == nullptr;
        });
        return found == nullptr;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag, bool includeInactive) {
    GameObject* found = nullptr;
    Engine::Instance().ForEachRoot([&](GameObject& root) {
        root.Walk(includeInactive, [&](GameObject& object) {
            if (object.CompareTag(tag)) {
                found = &object;
            }
            return found == nullptr;
        });
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag,
                                                            bool includeInactive) {
    std::vector<GameObject*> found;
    Engine::Instance().ForEachRoot([&](GameObject& root) {
        root.Walk(includeInactive, [&](GameObject& object) {
            if (object.CompareTag(tag)) {
                found.push_back(&object);
            }
            // Always true, so every root is walked and matches are gathered in walk order.
            return true;
        });
        return true;
    });
    return found;
}

}  // namespace engine
