#pragma once
// Base of everything the engine owns and the game refers to: game objects and components.
// An object has a name and an instance id unique in the run. Game code never owns an object;
// it refers to one through Ref<T>, which reads empty once the object is destroyed.
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

namespace detail {
// Shared between an object and every handle to it; cleared when the object is destroyed.
struct Liveness {
    bool alive = true;
};
}  // namespace detail

class Object {
public:
    virtual ~Object();

    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // True once Destroy was asked for (the object stays readable until the end of the frame).
    bool IsDestroyPending() const { return destroyPending_; }

    const std::shared_ptr<const detail::Liveness>& liveness() const { return liveness_; }

protected:
    explicit Object(std::string name = {});
    // A copy is a new object: fresh id and liveness, same name.
    Object(const Object& other);

    void MarkDead() { life_->alive = false; }
    void MarkDestroyPending() { destroyPending_ = true; }

private:
    std::shared_ptr<detail::Liveness> life_;
    std::shared_ptr<const detail::Liveness> liveness_;
    int instanceId_;
    std::string name_;
    bool destroyPending_ = false;

    friend class Engine;
    friend class GameObject;
};

// A weak handle to an object or to an interface an object implements. It reads empty once the
// target is destroyed; it never keeps the target alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : life_(other.life_), target_(other.target_) {}

    T* get() const { return life_ && life_->alive ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    void Reset(T* target = nullptr) {
        target_ = target;
        life_.reset();
        if (!target) {
            return;
        }
        if constexpr (std::is_base_of_v<Object, T>) {
            life_ = static_cast<const Object*>(target)->liveness();
        } else {
            const auto* object = dynamic_cast<const Object*>(target);
            if (object) {
                life_ = object->liveness();
            } else {
                target_ = nullptr;
            }
        }
    }

    // Two handles are equal when they name the same live target (empty equals empty).
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(other.get());
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    template <class U>
    friend class Ref;
    std::shared_ptr<const detail::Liveness> life_;
    T* target_ = nullptr;
};

}  // namespace engine
