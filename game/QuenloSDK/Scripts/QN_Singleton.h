#pragma once
// Base of the SDK's manager components (cloud services, mediation, SDK events): Instance finds
// the stored manager, else the first loaded one, else makes an object named after the type; once
// a manager has been destroyed (shutdown) Instance answers none, so nothing is made again.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/Scripts/Singleton/TypeName.h"

namespace QuenloSDK {

template <class T>
class QN_Singleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (_isQuit) {
            return nullptr;
        }
        if (!instance) {
            instance = engine::FindObjectOfType<T>();
            if (!instance) {
                engine::GameObject& object =
                    engine::GameObject::Create(GameSDK::Singleton::TypeName<T>());
                T& made = object.AddComponent<T>();
                instance = &made;
            }
        }
        return instance.get();
    }
    // The stored or a loaded manager; never makes one (for callers that do without).
    static T* TryGetInstance() {
        if (_isQuit) {
            return nullptr;
        }
        if (!instance) {
            instance = engine::FindObjectOfType<T>();
        }
        return instance.get();
    }
    static bool Exists() { return static_cast<bool>(instance); }
    static void Reset() { instance.Reset(); }
    // Tests start each case with no manager and the quit flag clear.
    static void ResetForTests() {
        instance.Reset();
        _isQuit = false;
    }

    void OnDestroy() override { _isQuit = true; }

protected:
    static inline engine::Ref<T> instance;
    static inline bool _isQuit = false;
};

}  // namespace QuenloSDK
