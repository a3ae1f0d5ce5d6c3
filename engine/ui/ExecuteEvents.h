#pragma once
// Delivering an event to the components of an object that take it. Only enabled components of
// active objects take events. Handlers may destroy or deactivate anything while they run: the
// list of handlers is gathered first and each is called only if it still lives.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine::ExecuteEvents {

template <class Handler>
std::vector<Ref<Component>> HandlersOn(const GameObject& target) {
    std::vector<Ref<Component>> found;
    if (!target.activeInHierarchy()) {
        return found;
    }
    for (const auto& component : target.components()) {
        if (component->isActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) {
            found.emplace_back(component.get());
        }
    }
    return found;
}

template <class Handler>
bool CanHandle(const GameObject& target) {
    return !HandlersOn<Handler>(target).empty();
}

// Calls call(handler) on every handler on the target; true if there was one.
template <class Handler, class Call>
bool Execute(GameObject& target, Call&& call) {
    const std::vector<Ref<Component>> handlers = HandlersOn<Handler>(target);
    for (const Ref<Component>& ref : handlers) {
        if (Component* component = ref.get(); component && component->isActiveAndEnabled()) {
            call(*dynamic_cast<Handler*>(component));
        }
    }
    return !handlers.empty();
}

// The object itself or its nearest ancestor that takes the event, or none.
template <class Handler>
GameObject* GetEventHandler(GameObject* from) {
    for (Transform* at = from ? &from->transform() : nullptr; at; at = at->parent()) {
        if (CanHandle<Handler>(at->gameObject())) {
            return &at->gameObject();
        }
    }
    return nullptr;
}

// Delivers to the nearest object up from root that takes the event; returns it, or none.
template <class Handler, class Call>
GameObject* ExecuteHierarchy(GameObject& root, Call&& call) {
    GameObject* handler = GetEventHandler<Handler>(&root);
    if (handler) {
        Execute<Handler>(*handler, call);
    }
    return handler;
}

}  // namespace engine::ExecuteEvents
