#pragma once
// The handlers an animator or clip player calls for the timed events of what it plays, by the
// event's function name. An event nobody handles is dropped silently. Handlers are run-time
// hook-ups, not data: a copy (an instantiated object's player) starts with none.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimationEventHandlers {
public:
    using Handler = std::function<void(const AnimationEvent&)>;

    AnimationEventHandlers() = default;
    AnimationEventHandlers(const AnimationEventHandlers&) {}
    AnimationEventHandlers& operator=(const AnimationEventHandlers&) {
        handlers_.clear();
        return *this;
    }

    void Add(std::string functionName, Handler handler) {
        handlers_.push_back({std::move(functionName), std::move(handler)});
    }
    void Remove(const std::string& functionName) {
        std::erase_if(handlers_, [&](const Entry& e) { return e.name == functionName; });
    }
    // Handlers added by a handler run from the next event on.
    void Dispatch(const AnimationEvent& event) const {
        const std::vector<Entry> snapshot = handlers_;
        for (const Entry& entry : snapshot) {
            if (entry.name == event.functionName && entry.handler) {
                entry.handler(event);
            }
        }
    }

private:
    struct Entry {
        std::string name;
        Handler handler;
    };
    std::vector<Entry> handlers_;
};

}  // namespace engine
