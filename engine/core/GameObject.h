#pragma once
// A game object: a named node of a scene's hierarchy with a transform and an ordered list of
// components. Objects are owned by their scene (roots) or their parent (children); game code
// refers to them through Ref<GameObject>. Create with GameObject::Create, end with Destroy.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;
class Transform;

class GameObject final : public Object {
public:
    // A new active root object in the active scene.
    static GameObject& Create(std::string name = "GameObject");
    // A template: an object outside every scene, never awakened; Instantiate copies it.
    static GameObject& CreateTemplate(std::string name);
    // A new object at the parent's origin: a template under a template (so that nothing below
    // a template is ever awakened), else a live object.
    static GameObject& CreateChild(GameObject& parent, std::string name);

    ~GameObject() override;

    Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }
    bool isTemplate() const { return scene_ == nullptr; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Runs Awake/OnEnable (becoming active) or OnDisable (becoming inactive) synchronously,
    // over the hierarchy in depth-first order.
    void SetActive(bool active);

    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // First active object with this name in the loaded scenes, depth-first; a path "a/b" walks
    // from a root named a.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag, bool includeInactive = true);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag,
                                                           bool includeInactive = true);

    // Depth-first walk of this object and its descendants; inactive branches are skipped unless
    // asked for. The visitor returns false to stop.
    template <class Visitor>
    bool Walk(bool includeInactive, Visitor&& visit) const;

private:
    friend class Engine;
    friend class Cloner;
    friend class SceneManagerState;
    friend class RoutineScheduler;
    friend class Behaviour;
    friend class Transform;
    friend class SceneManager;
    friend class Scene;
    friend class Component;

    explicit GameObject(std::string name);
    void AttachComponent(std::unique_ptr<Component> component);
    // Whether the object takes part in the lifecycle: in a scene that has finished loading.
    bool IsLive() const;

    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroying_ = false;
};

// Finds the first loaded component of type T (which may be an interface), scenes in load order,
// each depth-first from its roots.
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

}  // namespace engine

#include "engine/core/GameObject.inl"
