#pragma once
// A multicast event of the navigation package: listeners are called in the order they were
// added; the id AddListener returns removes one. A listener added or removed while the event
// is raised takes effect from the next raise.
#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class ZebEvent {
public:
    int AddListener(std::function<void(Args...)> listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
    }
    void Invoke(const Args&... args) const {
        const auto snapshot = listeners_;
        for (const Entry& entry : snapshot) {
            entry.call(args...);
        }
    }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

private:
    struct Entry {
        int id;
        std::function<void(Args...)> call;
    };
    std::vector<Entry> listeners_;
    int lastId_ = 0;
};
