#pragma once
// The base of the kit's scene managers: one instance per loaded world, looked up (never created)
// on first use and cached until it is destroyed. A second instance destroys its own object when
// it awakens and warns. Subclasses that override Awake call Singleton<T>::Awake first and stop
// when IsDuplicate() says so.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Logger.h"

namespace VOXA {

template <class T>
class Singleton : public engine::Behaviour {
public:
    // The cached instance; when empty (or destroyed), the first active T of the loaded scenes.
    static T* Instance() {
        if (!cached_) {
            cached_ = engine::Ref<T>(engine::FindObjectOfType<T>(false));
        }
        return cached_.get();
    }

    void Awake() override {
        if (Instance() != static_cast<T*>(this)) {
            duplicate_ = true;
            const std::string text = detail::ObjectText(*this);
            engine::Destroy(gameObject());
            Logger::LogWarning("Multiple instances of " + text +
                               " were found! All duplicates have been deleted.");
        }
    }

    bool IsDuplicate() const { return duplicate_; }

protected:
    Singleton() = default;
    Singleton(const Singleton& other) : engine::Behaviour(other) {}

private:
    static inline engine::Ref<T> cached_;
    bool duplicate_ = false;
};

}  // namespace VOXA
