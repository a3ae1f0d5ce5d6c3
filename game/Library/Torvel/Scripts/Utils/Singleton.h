#pragma once
// A scene singleton of the vehicle package: the first component of type T to wake becomes the
// Instance; a later duplicate destroys itself (only that component). Never created on demand
// here; derived types decide that. AwakeSingleton runs once for the instance that won.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace Mek {

template <class T>
class Singleton : public engine::Behaviour {
public:
    bool dontDestroyOnLoad = false;

    static T* Instance() { return instance_.get(); }

    void Awake() override {
        T* existing = instance_.get();
        if (existing != nullptr && existing != this) {
            engine::Destroy(*this);
            return;
        }
        instance_.Reset(static_cast<T*>(this));
        if (dontDestroyOnLoad) {
            engine::DontDestroyOnLoad(transform().root().gameObject());
        }
        AwakeSingleton();
    }

    void OnDestroy() override {
        if (instance_.get() == this) {
            instance_.Reset();
        }
    }

protected:
    virtual void AwakeSingleton() {}

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace Mek
