#pragma once
// A component is a piece of behaviour or data attached to a game object. The engine creates the
// callbacks' order (see Engine.h): Awake and OnEnable when the object becomes active, Start once
// before the first Update, OnDisable on every deactivation, OnDestroy only if Awake ran.
// Components are owned by their game object; refer to one through Ref<T>.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class Collision;
class ObjectRemap;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // The enabled flag matters to behaviours, colliders and renderers; disabling runs OnDisable
    // (when the object is active), enabling runs OnEnable.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return receiving_; }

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

    // Engine callbacks: override what the component needs. The engine skips components whose
    // Update, LateUpdate or FixedUpdate is the empty default, so overrides must not call these
    // three base versions.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnJointBreak(float /*breakForce*/) {}
    // Called for each enabled camera about to render this object (see Camera::current()).
    virtual void OnWillRenderObject() {}

    // After Instantiate copied a template tree: point references into the template at the
    // matching objects of the copy.
    virtual void RemapReferences(const ObjectRemap& /*remap*/) {}

protected:
    Component() = default;
    // Copies the enabled flag only; the copy belongs to nobody until it is attached.
    Component(const Component& other);

private:
    friend class GameObject;
    friend class Engine;
    friend class Cloner;
    friend class SceneManagerState;
    friend class RoutineScheduler;
    friend class Behaviour;

    enum Loop : std::uint8_t { UpdateLoop, LateUpdateLoop, FixedUpdateLoop, LoopCount };

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool receiving_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;
    std::uint8_t skipLoops_ = 0;  // bit per Loop whose default (empty) version was seen
    int loopSlot_[LoopCount] = {-1, -1, -1};
    int routineCount_ = 0;
    std::unique_ptr<Component> (*clone_)(const Component&) = nullptr;
};

}  // namespace engine
