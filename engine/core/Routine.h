#pragma once
// Routines: C++20 coroutines run by the main loop on behalf of a behaviour. A routine runs at
// once until its first co_await, then resumes when what it waits for is reached: the next frame,
// the end of the frame, the next fixed step, scaled or real seconds, a predicate, another
// routine or a task. Routines end when their behaviour's object is deactivated or destroyed.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Behaviour;

namespace detail {

struct RoutineState;

struct WaitCondition {
    enum class Kind { None, NextFrame, EndOfFrame, FixedStep, ScaledTime, RealTime, Predicate };
    Kind kind = Kind::None;
    int frame = 0;       // the frame in which the wait began; frame waits resume in a later one
    double until = 0.0;  // the scaled or real time at which a timed wait ends
    std::function<bool()> predicate;
    std::weak_ptr<RoutineState> awaited;  // a routine waited for: resumed as soon as it ends
};

// A promise that can be parked on a wait condition (routines and tasks).
struct WaitingPromise {
    virtual ~WaitingPromise() = default;
    virtual void Wait(WaitCondition condition) = 0;
};

WaitCondition FrameWait(WaitCondition::Kind kind);
WaitCondition TimedWait(WaitCondition::Kind kind, double seconds);
WaitCondition PredicateWait(std::function<bool()> predicate);

}  // namespace detail

namespace detail {

template <WaitCondition::Kind kind>
struct FrameAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) const {
        handle.promise().Wait(FrameWait(kind));
    }
    void await_resume() const noexcept {}
};

template <WaitCondition::Kind kind>
struct TimedAwaiter {
    float seconds;
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) const {
        handle.promise().Wait(TimedWait(kind, seconds));
    }
    void await_resume() const noexcept {}
};

}  // namespace detail

// co_await NextFrame{}: resume in the next frame, after Update.
using NextFrame = detail::FrameAwaiter<detail::WaitCondition::Kind::NextFrame>;
// co_await EndOfFrame{}: resume after this frame has rendered.
using EndOfFrame = detail::FrameAwaiter<detail::WaitCondition::Kind::EndOfFrame>;
// co_await NextFixedStep{}: resume after the next fixed step's physics.
using NextFixedStep = detail::FrameAwaiter<detail::WaitCondition::Kind::FixedStep>;
// co_await WaitSeconds{s}: scaled time; stands still while the time scale is 0.
using WaitSeconds = detail::TimedAwaiter<detail::WaitCondition::Kind::ScaledTime>;
// co_await WaitRealSeconds{s}: unscaled time.
using WaitRealSeconds = detail::TimedAwaiter<detail::WaitCondition::Kind::RealTime>;

// co_await WaitUntil{predicate}: checked once a frame, after Update.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        handle.promise().Wait(detail::PredicateWait(std::move(predicate)));
    }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        handle.promise().Wait(detail::PredicateWait([p = std::move(predicate)] { return !p(); }));
    }
    void await_resume() const noexcept {}
};

// A handle to a started routine: tells whether it still runs, stops it, and can be awaited.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}
    bool isRunning() const;
    explicit operator bool() const { return isRunning(); }

    bool await_ready() const { return !isRunning(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) const {
        handle.promise().Wait(
            detail::PredicateWait([state = state_] { return !Coroutine(state).isRunning(); }));
    }
    void await_resume() const noexcept {}

private:
    friend class Behaviour;
    friend class RoutineScheduler;
    friend class Routine;
    std::weak_ptr<detail::RoutineState> state_;
};

// The coroutine type of a routine. Start it with Behaviour::StartCoroutine, or co_await it
// inside another routine (it then runs as a routine of the same behaviour).
class Routine {
public:
    struct promise_type final : detail::WaitingPromise {
        std::shared_ptr<detail::RoutineState> state;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
        void Wait(detail::WaitCondition condition) override;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // co_await Child() inside a routine.
    struct Awaiter {
        std::coroutine_handle<promise_type> child;
        Coroutine started;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<promise_type> parent);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && { return Awaiter{std::exchange(handle_, {}), {}}; }

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    std::coroutine_handle<promise_type> handle_;
};

}  // namespace engine
