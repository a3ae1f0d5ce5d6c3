#pragma once
// Base of a manager component whose newest instance rules: at its wake-up it survives scene
// loads and destroys every older loaded instance (those stay readable until the end of the
// frame). Instance() finds a loaded active T or creates one.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/Scripts/Singleton/TypeName.h"

namespace GameSDK::Singleton {

template <class T>
class RegulatorSingleton : public engine::Behaviour {
public:
    float InitializationTime() const { return initializationTime_; }
    void SetInitializationTime(float seconds) { initializationTime_ = seconds; }

    static bool HasInstance() { return static_cast<bool>(instance); }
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
    virtual void InitializeSingleton() {
        initializationTime_ = engine::Time::time();
        engine::DontDestroyOnLoad(gameObject());
        for (T* other : engine::FindObjectsOfType<T>(true)) {
            if (other != static_cast<T*>(this) &&
                other->InitializationTime() < initializationTime_) {
                engine::Destroy(other->gameObject());
            }
        }
        if (!instance) {
            instance = static_cast<T*>(this);
        }
    }

    static inline engine::Ref<T> instance;

private:
    float initializationTime_ = 0.0f;
};

}  // namespace GameSDK::Singleton
