#pragma once
// Events of the vehicle package: a list of handlers raised synchronously in subscription order,
// and raised only when someone listens (SafeInvoke). Handlers are removed by the id Add gave.
// Raising walks a copy, so a handler may unsubscribe itself or others while it runs.
#include <functional>
#include <utility>
#include <vector>

namespace Mek {

template <class... Args>
class Action {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        const int id = ++lastId_;
        handlers_.push_back({id, std::move(handler)});
        return id;
    }
    void Remove(int id) {
        std::erase_if(handlers_, [id](const Entry& entry) { return entry.id == id; });
    }
    void Clear() { handlers_.clear(); }
    bool HasListeners() const { return !handlers_.empty(); }
    int listenerCount() const { return static_cast<int>(handlers_.size()); }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = handlers_;
        for (const Entry& entry : snapshot) {
            entry.handler(args...);
        }
    }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    int lastId_ = 0;
};

namespace ActionExtentions {

template <class... Args, class... Given>
void SafeInvoke(const Action<Args...>& action, Given&&... args) {
    if (action.HasListeners()) {
        action.Invoke(std::forward<Given>(args)...);
    }
}

}  // namespace ActionExtentions

namespace ArrayExtentions {

// A new array one longer ending in `item`; the input is left as it was.
template <class T>
std::vector<T> Add(const std::vector<T>& array, T item) {
    std::vector<T> grown;
    grown.reserve(array.size() + 1);
    grown.insert(grown.end(), array.begin(), array.end());
    grown.push_back(std::move(item));
    return grown;
}

}  // namespace ArrayExtentions

}  // namespace Mek
