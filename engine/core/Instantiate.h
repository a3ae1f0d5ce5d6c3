#pragma once
// Making and ending objects: Instantiate copies a template tree (components with their field
// values) and names the copy "<name>(Clone)"; Destroy ends an object or component at the end of
// the frame (or after a delay on scaled time); DestroyImmediate ends it at once.
#include <optional>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

// Maps objects of a template tree to their copies, for Component::RemapReferences.
class ObjectRemap {
public:
    void Add(const Object& source, Object& copy) { map_[&source] = &copy; }
    Object* Find(const Object* source) const {
        const auto found = map_.find(source);
        return found == map_.end() ? nullptr : found->second;
    }
    // The copy of the referenced object when it is part of the copied tree, else the same ref.
    template <class T>
    Ref<T> Remap(const Ref<T>& ref) const {
        T* target = ref.get();
        if (!target) {
            return ref;
        }
        const Object* asObject = dynamic_cast<const Object*>(target);
        Object* copy = Find(asObject);
        return copy ? Ref<T>(dynamic_cast<T*>(copy)) : ref;
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

struct InstantiateOptions {
    Transform* parent = nullptr;
    std::optional<Vector3> position;  // world position
    std::optional<Quaternion> rotation;
    bool worldPositionStays = true;
};

GameObject& Instantiate(const GameObject& source, const InstantiateOptions& options = {});
GameObject& Instantiate(const GameObject& source, Transform* parent);
GameObject& Instantiate(const GameObject& source, const Vector3& position,
                        const Quaternion& rotation, Transform* parent = nullptr);

// Copies the component's object and returns the matching component of the copy.
template <class T>
T& Instantiate(const T& component,
               const InstantiateOptions& options = {}) requires std::is_base_of_v<Component, T> {
    GameObject& source = component.gameObject();
    const auto& components = source.components();
    std::size_t index = 0;
    while (components[index].get() != &component) {
        ++index;
    }
    GameObject& copy = Instantiate(source, options);
    return static_cast<T&>(*copy.components()[index]);
}

void Destroy(GameObject& object, float delaySeconds = 0.0f);
void Destroy(Component& component, float delaySeconds = 0.0f);
void DestroyImmediate(GameObject& object);
void DestroyImmediate(Component& component);

}  // namespace engine
