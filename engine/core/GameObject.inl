#pragma once
// Template lookups of GameObject and Component; included by GameObject.h.
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace engine {

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
    static_assert(!std::is_same_v<T, Transform>, "every object already has its transform");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (std::is_copy_constructible_v<T>) {
        component->clone_ = [](const Component& source) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(source));
        };
    }
    T& added = *component;
    AttachComponent(std::move(component));
    return added;
}

template <class Visitor>
bool GameObject::Walk(bool includeInactive, Visitor&& visit) const {
    if (!includeInactive && !activeSelf_) {
        return true;
    }
    if (!visit(const_cast<GameObject&>(*this))) {
        return false;
    }
    for (const auto& child : transform_->children_) {
        if (!child->Walk(includeInactive, visit)) {
            return false;
        }
    }
    return true;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (component->destroyed_) {
            continue;
        }
        if (auto* match = dynamic_cast<T*>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (component->destroyed_) {
            continue;
        }
        if (auto* match = dynamic_cast<T*>(component.get())) {
            found.push_back(match);
        }
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    const bool startHere = includeInactive || activeInHierarchy();
    if (!startHere) {
        return nullptr;
    }
    Walk(includeInactive, [&](GameObject& object) {
        found = object.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy()) {
        return found;
    }
    Walk(includeInactive, [&](GameObject& object) {
        for (T* match : object.GetComponents<T>()) {
            found.push_back(match);
        }
        return true;
    });
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* at = transform_; at; at = at->parent()) {
        const GameObject& object = at->gameObject();
        if (!includeInactive && !object.activeInHierarchy()) {
            continue;
        }
        if (T* match = object.GetComponent<T>()) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return owner_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return owner_->GetComponentInParent<T>(includeInactive);
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    Engine::Instance().ForEachRoot([&](GameObject& root) {
        if (!includeInactive && !root.activeSelf()) {
            return true;
        }
        found = root.GetComponentInChildren<T>(includeInactive);
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    Engine::Instance().ForEachRoot([&](GameObject& root) {
        for (T* match : root.GetComponentsInChildren<T>(includeInactive)) {
            found.push_back(match);
        }
        return true;
    });
    return found;
}

}  // namespace engine
