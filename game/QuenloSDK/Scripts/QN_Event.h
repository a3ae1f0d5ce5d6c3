#pragma once
// A static event of the SDK: handlers added with a token and removed by it, raised in the order
// added. A handler removed while the event is raised is not called afterwards. Main thread only.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace QuenloSDK {

template <class... Args>
class QN_Event {
public:
    int Add(std::function<void(Args...)> handler) {
        handlers_.emplace_back(++lastToken_, std::move(handler));
        return lastToken_;
    }
    void Remove(int token) {
        std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
    }
    void Clear() { handlers_.clear(); }
    std::size_t size() const { return handlers_.size(); }
    void Raise(Args... args) {
        const auto copy = handlers_;
        for (const auto& [token, handler] : copy) {
            const bool stillThere =
                std::any_of(handlers_.begin(), handlers_.end(),
                            [t = token](const auto& e) { return e.first == t; });
            if (stillThere && handler) {
                handler(args...);
            }
        }
    }

private:
    std::vector<std::pair<int, std::function<void(Args...)>>> handlers_;
    int lastToken_ = 0;
};

}  // namespace QuenloSDK
