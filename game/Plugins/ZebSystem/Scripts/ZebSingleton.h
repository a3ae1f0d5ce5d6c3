#pragma once
// A controller reachable through a static instance (the top overlay): the first loaded T, or a
// new object named after T carrying a new T; either way it survives scene loads.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"
#include "game/Scripts/Singleton/TypeName.h"

template <class T>
class ZebSingleton : public ZebController {
public:
    static T& Instance() {
        if (!instance) {
            instance = engine::FindObjectOfType<T>();
            if (!instance) {
                engine::GameObject& object =
                    engine::GameObject::Create(GameSDK::Singleton::TypeName<T>());
                instance = &object.AddComponent<T>();
            }
            engine::GameObject& root = instance->transform().root().gameObject();
            engine::DontDestroyOnLoad(root);
        }
        return *instance;
    }
    static void Reset() { instance.Reset(); }
    static bool Exists() { return static_cast<bool>(instance); }

protected:
    static inline engine::Ref<T> instance;
};
