#pragma once
// A list of listeners a widget raises: a button's onClick, a toggle's onValueChanged. Adding
// returns an id to remove by (functions cannot be compared). Raising calls a copy of the list,
// so a listener may add or remove listeners, or destroy the widget, while it runs. Copying a
// widget copies its listeners (a template's wiring comes with each copy).
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = int;

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId AddListener(Listener listener) {
        const ListenerId id = nextId_++;
        listeners_.push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        const std::vector<Entry> calling = listeners_;
        for (const Entry& entry : calling) {
            if (entry.call) {
                entry.call(args...);
            }
        }
    }

private:
    struct Entry {
        ListenerId id;
        Listener call;
    };
    std::vector<Entry> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace engine
