#pragma once
// Base of a manager component that lives with its scene: the newest instance to wake up is the
// one Instance() returns (an older one stays alive but unreachable). Instance() finds a loaded
// active T or creates one on an object named after T with " Auto-Generated".
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/Scripts/Singleton/TypeName.h"

namespace GameSDK::Singleton {

template <class T>
class Singleton : public engine::Behaviour {
public:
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

    void Awake() override { InitializeSingleton(); }

protected:
    virtual void InitializeSingleton() { instance = static_cast<T*>(this); }

    static inline engine::Ref<T> instance;
};

}  // namespace GameSDK::Singleton
