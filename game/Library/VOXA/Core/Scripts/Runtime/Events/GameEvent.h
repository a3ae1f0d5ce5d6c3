#pragma once
// A kit event with zero to four arguments. Handlers are added and removed by identity (target
// object and method, a free function, or an owner with a tag); adding one twice makes it run
// twice, removing takes away its last registration. Raising calls a snapshot of the handler list
// in the order of adding, synchronously: a handler added or removed during a raise takes effect
// from the next raise. A handler that throws stops the rest of that raise.
//
// A handler bound to an engine object (a component) is skipped once that object is destroyed,
// so a subscriber that forgot to unsubscribe is never called through a dangling reference.
// Main thread only.
#include <algorithm>
#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace VOXA {

// Who a handler is: the object it is bound to and a key for the method (the method pointer's
// bytes, a free function's address, or a caller's tag).
struct ListenerKey {
    const void* target = nullptr;
    std::array<unsigned char, 16> method{};

    template <class M>
    static ListenerKey Of(const void* target, M methodOrFunction) {
        static_assert(sizeof(M) <= sizeof(std::array<unsigned char, 16>));
        ListenerKey key;
        key.target = target;
        std::memcpy(key.method.data(), &methodOrFunction, sizeof(M));
        return key;
    }

    friend bool operator==(const ListenerKey&, const ListenerKey&) = default;
};

template <class... Args>
class GameEvent {
    static_assert(sizeof...(Args) <= 4, "kit events take at most four arguments");

public:
    using Handler = std::function<void(Args...)>;

    // A method of an object. Methods of a base class of the target are accepted too.
    template <class T, class C>
    requires std::derived_from<T, C>
    void AddListener(T& target, void (C::*method)(Args...)) {
        Add(ListenerKey::Of(&target, method), Bind(target, method));
    }
    template <class T, class C>
    requires std::derived_from<T, C>
    void RemoveListener(T& target, void (C::*method)(Args...)) {
        Remove(ListenerKey::Of(&target, method));
    }

    void AddListener(void (*function)(Args...)) {
        Add(ListenerKey::Of(nullptr, function), function);
    }
    void RemoveListener(void (*function)(Args...)) { Remove(ListenerKey::Of(nullptr, function)); }

    // Any callable, known by its owner and a tag (an owner with several handlers tags them).
    void AddListener(const void* owner, Handler handler, int tag = 0) {
        Add(ListenerKey::Of(owner, tag), std::move(handler));
    }
    void RemoveListener(const void* owner, int tag = 0) { Remove(ListenerKey::Of(owner, tag)); }

    void Invoke(Args... args) const {
        const std::shared_ptr<const List> snapshot = list_;
        for (const Entry& entry : *snapshot) {
            entry.handler(args...);
        }
    }

    int ListenerCount() const { return static_cast<int>(list_->size()); }
    void RemoveAllListeners() { list_ = EmptyList(); }

private:
    struct Entry {
        ListenerKey key;
        Handler handler;
    };
    using List = std::vector<Entry>;

    // Every event of one argument list starts on the same empty list, so the list is never
    // unset and raising without listeners does nothing.
    static const std::shared_ptr<const List>& EmptyList() {
        static const std::shared_ptr<const List> empty = std::make_shared<const List>();
        return empty;
    }

    template <class T, class C>
    static Handler Bind(T& target, void (C::*method)(Args...)) {
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            return [ref = engine::Ref<T>(target), method](Args... args) {
                if (T* live = ref.get()) {
                    (live->*method)(args...);
                }
            };
        } else {
            return [&target, method](Args... args) { (target.*method)(args...); };
        }
    }

    // The list is replaced, never changed in place, so a raise in progress keeps its own.
    void Add(ListenerKey key, Handler handler) {
        auto next = std::make_shared<List>(*list_);
        next->push_back(Entry{key, std::move(handler)});
        list_ = std::move(next);
    }
    void Remove(const ListenerKey& key) {
        const auto found = std::find_if(list_->rbegin(), list_->rend(),
                                        [&](const Entry& entry) { return entry.key == key; });
        if (found == list_->rend()) {
            return;
        }
        auto next = std::make_shared<List>(*list_);
        next->erase(next->begin() + (std::distance(found, list_->rend()) - 1));
        list_ = std::move(next);
    }

    std::shared_ptr<const List> list_ = EmptyList();
};

}  // namespace VOXA
