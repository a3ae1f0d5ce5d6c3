#pragma once
// The progress of work spread over frames (scene loads, resource loads). Shared between the
// engine, which advances it, and whoever waits for it; a routine can co_await Until its isDone.
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class AsyncOperation {
public:
    float progress() const { return state_->progress; }
    bool isDone() const { return state_->done; }
    // While false, a scene load holds at 0.9 without activating.
    bool allowSceneActivation() const { return state_->allowActivation; }
    void SetAllowSceneActivation(bool allow) { state_->allowActivation = allow; }
    // Called once when the operation is done (at once if it already is).
    void OnCompleted(std::function<void()> callback);

    struct State {
        float progress = 0.0f;
        bool done = false;
        bool allowActivation = true;
        std::vector<std::function<void()>> completed;
        void Complete();
    };
    AsyncOperation() : state_(std::make_shared<State>()) {}
    explicit AsyncOperation(std::shared_ptr<State> state) : state_(std::move(state)) {}
    const std::shared_ptr<State>& state() const { return state_; }

private:
    std::shared_ptr<State> state_;
};

}  // namespace engine
