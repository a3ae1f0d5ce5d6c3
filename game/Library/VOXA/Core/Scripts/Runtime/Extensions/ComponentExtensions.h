#pragma once
// Component conveniences: get-or-add, the components of an object's active children without the
// object's own first one, and an enable switch that only acts on a change.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace VOXA::Extensions {

class ComponentExtensions {
public:
    template <class T>
    static T& GetOrAddComponent(engine::GameObject& object) {
        if (T* existing = object.GetComponent<T>()) {
            return *existing;
        }
        return object.AddComponent<T>();
    }

    template <class T>
    static std::vector<T*> GetComponentsInChildrenWithoutParent(engine::GameObject& object) {
        std::vector<T*> found = object.GetComponentsInChildren<T>(false);
        if (!found.empty()) {
            const auto* first = dynamic_cast<const engine::Component*>(found.front());
            if (first && &first->gameObject() == &object) {
                found.erase(found.begin());
            }
        }
        return found;
    }

    static void SetActiveSafe(engine::Component& component, bool active) {
        if (component.enabled() != active) {
            component.SetEnabled(active);
        }
    }
};

}  // namespace VOXA::Extensions
