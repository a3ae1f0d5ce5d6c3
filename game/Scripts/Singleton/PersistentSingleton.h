#pragma once
// Base of a manager component that lives for the whole run: the first instance to wake up is
// kept (and survives scene loads); a later one destroys its own object at its wake-up.
// Instance() finds a loaded active T or creates one.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/Scripts/Singleton/TypeName.h"

namespace GameSDK::Singleton {

template <class T>
class PersistentSingleton : public engine::Behaviour {
public:
    // Detach from the parent at wake-up, since only root objects can survive scene loads.
    bool AutoUnparentOnAwake = true;

    static bool HasInstance() { return static_cast<bool>(instance); }
    static T* TryGetInstance() { return instance.get(); }
    static T& Instance() {
        if (!instance) {
            instance = engine::FindObjectOfType<T>();
            if (!instance) {
                engine::GameObject& object =
                    engine::GameObject::Create(TypeName<T>() + " Auto-Generated");
                object.AddComponent<T>();
                if (!instance) {
                    instance = object.GetComponent<T>();
                }
            }
        }
        return *instance;
    }

    // Forgets the stored instance.
    virtual void Reset() { instance.Reset(); }
    void Awake() override { InitializeSingleton(); }

protected:
    virtual void InitializeSingleton() {
        if (AutoUnparentOnAwake) {
            transform().SetParent(nullptr);
        }
        if (!instance) {
            instance = static_cast<T*>(this);
            engine::DontDestroyOnLoad(gameObject());
        } else if (instance.get() != static_cast<T*>(this)) {
            engine::Destroy(gameObject());
        }
    }

    static inline engine::Ref<T> instance;
};

}  // namespace GameSDK::Singleton
