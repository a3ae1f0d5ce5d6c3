#pragma once
// Tasks: awaited work on the main loop. A Task<T> coroutine starts at once and runs until it
// waits (on another task, a frame condition or a completion source); its result or failure is
// read by whoever awaits it. Cancellation is cooperative, through a CancellationToken; awaiting a
// cancelled task throws OperationCanceled. No task runs on another thread.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class OperationCanceled : public std::runtime_error {
public:
    OperationCanceled() : std::runtime_error("the operation was cancelled") {}
};

class CancellationToken {
public:
    CancellationToken() = default;
    bool IsCancellationRequested() const { return flag_ && *flag_; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) {
            throw OperationCanceled();
        }
    }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<const bool> flag) : flag_(std::move(flag)) {}
    std::shared_ptr<const bool> flag_;
};

class CancellationSource {
public:
    CancellationSource() : flag_(std::make_shared<bool>(false)) {}
    void Cancel() { *flag_ = true; }
    bool IsCancellationRequested() const { return *flag_; }
    CancellationToken Token() const { return CancellationToken(flag_); }

private:
    std::shared_ptr<bool> flag_;
};

namespace detail {

struct TaskStateBase : std::enable_shared_from_this<TaskStateBase> {
    virtual ~TaskStateBase() {
        if (frame) {
            frame.destroy();
        }
    }
    bool done = false;
    bool canceled = false;
    std::exception_ptr error;
    std::coroutine_handle<> frame;  // owned; empty for completion-source tasks
    std::vector<std::function<void()>> continuations;

    // Marks the task finished and runs what waited for it, in the order it started waiting.
    void Complete();
    void Fail(std::exception_ptr failure);
    void RethrowIfFailed() const;
};

// Resumes a task's frame and, if that finished it, runs its continuations.
void ResumeTask(const std::shared_ptr<TaskStateBase>& state);
// Parks a task's frame on a frame condition with the running engine's scheduler.
void ParkTask(const std::shared_ptr<TaskStateBase>& state, WaitCondition condition);

template <class T>
struct TaskState final : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> final : TaskStateBase {};

struct TaskPromiseTag {};

template <class T>
struct TaskPromiseBase : WaitingPromise, TaskPromiseTag {
    std::weak_ptr<TaskState<T>> state;
    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        std::weak_ptr<TaskState<T>> state;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {
            if (auto s = state.lock()) {
                s->done = true;
            }
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {state}; }
    void unhandled_exception() noexcept {
        if (auto s = state.lock()) {
            s->Fail(std::current_exception());
        }
    }
    void Wait(WaitCondition condition) override { ParkTask(state.lock(), std::move(condition)); }
    std::shared_ptr<TaskStateBase> Keep() const { return state.lock(); }
};

}  // namespace detail

template <class T = void>
class Task {
public:
    struct promise_type;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    bool IsValid() const { return state_ != nullptr; }
    bool IsCompleted() const { return state_ && state_->done; }
    bool IsCanceled() const { return state_ && state_->canceled; }
    bool IsFaulted() const { return state_ && state_->error && !state_->canceled; }

    // The result of a completed task; throws what the task threw.
    decltype(auto) Result() const {
        state_->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) {
            return static_cast<const T&>(*state_->value);
        }
    }

    // Runs the callback when the task completes (at once if it has).
    void ContinueWith(std::function<void()> callback) const {
        if (state_->done) {
            callback();
        } else {
            state_->continuations.push_back(std::move(callback));
        }
    }

    bool await_ready() const { return state_->done; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) const {
        if constexpr (std::is_base_of_v<detail::TaskPromiseTag, Promise>) {
            state_->continuations.push_back(
                [outer = awaiting.promise().Keep()] { detail::ResumeTask(outer); });
        } else {
            // A routine checks the task once a frame, like any other predicate wait.
            awaiting.promise().Wait(
                detail::PredicateWait([state = state_] { return state->done; }));
        }
    }
    decltype(auto) await_resume() const { return Result(); }

    template <class U = T>
    requires(!std::is_void_v<U>) static Task FromResult(U value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->value = std::move(value);
        state->done = true;
        return Task(std::move(state));
    }

private:
    template <class U>
    friend class TaskCompletionSource;
    std::shared_ptr<detail::TaskState<T>> state_;
};

template <class T>
struct Task<T>::promise_type final : detail::TaskPromiseBase<T> {
    using value_type = T;
    Task get_return_object() {
        auto s = std::make_shared<detail::TaskState<T>>();
        s->frame = std::coroutine_handle<promise_type>::from_promise(*this);
        this->state = s;
        return Task(std::move(s));
    }
    template <class U>
    void return_value(U&& value) {
        if (auto s = this->state.lock()) {
            s->value = std::forward<U>(value);
        }
    }
};

template <>
struct Task<void>::promise_type final : detail::TaskPromiseBase<void> {
    using value_type = void;
    Task get_return_object() {
        auto s = std::make_shared<detail::TaskState<void>>();
        s->frame = std::coroutine_handle<promise_type>::from_promise(*this);
        this->state = s;
        return Task(std::move(s));
    }
    void return_void() noexcept {}
};

// Completes a task from outside a coroutine: a service callback, a posted result.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}
    Task<T> task() const { return Task<T>(state_); }

    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) {
        if (state_->done) {
            return false;
        }
        state_->value = std::move(value);
        state_->Complete();
        return true;
    }
    bool TrySetResult() requires std::is_void_v<T> {
        if (state_->done) {
            return false;
        }
        state_->Complete();
        return true;
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceled())); }
    bool TrySetException(std::exception_ptr error) {
        if (state_->done) {
            return false;
        }
        state_->Fail(std::move(error));
        state_->Complete();
        return true;
    }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

// co_await Delay(seconds, token) inside a task or routine: scaled time, cancellable.
Task<> Delay(float seconds, CancellationToken token = {});
// co_await Yield() inside a task: the next frame.
Task<> Yield();

}  // namespace engine
