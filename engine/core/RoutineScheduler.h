#pragma once
// Runs the routines, the waiting tasks and the delayed calls of the running engine. The engine
// calls the Resume* phases at their places in the frame; everything in a phase is handled in the
// order it was started, so runs are reproducible.
#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Behaviour;

namespace detail {

struct RoutineState {
    std::coroutine_handle<Routine::promise_type> handle;
    Behaviour* owner = nullptr;
    WaitCondition wait;
    bool done = false;
    bool running = false;
    bool stopRequested = false;
};

// What a task keeps while it waits on a frame condition.
struct TaskWaiter {
    std::function<bool()> alive;  // false once the task's state is gone
    std::function<void()> resume;
    WaitCondition wait;
    // Lets go of what waits on the task, when the scheduler goes with the task still parked:
    // a task awaiting this one holds it while this one's continuation holds the awaiting task.
    std::function<void()> abandon;
};

struct DelayedCall {
    Behaviour* owner = nullptr;
    std::string name;
    std::function<void()> call;
    double due = 0.0;
    double repeatRate = -1.0;  // negative: once
    long long order = 0;
    bool cancelled = false;
};

}  // namespace detail

class RoutineScheduler {
public:
    ~RoutineScheduler();

    Coroutine Start(Behaviour& owner, Routine routine);
    void Stop(const Coroutine& routine);
    void StopAll(const Behaviour& owner);

    void AddTaskWaiter(detail::TaskWaiter waiter);

    void Invoke(Behaviour& owner, std::string name, double delay, double repeatRate,
                std::function<void()> call);
    void CancelInvoke(const Behaviour& owner, const std::string* name);
    bool IsInvoking(const Behaviour& owner, const std::string* name) const;

    // After the frame's Update: frame, timed and predicate waits, then due delayed calls.
    void ResumeAfterUpdate();
    // After each fixed step's physics.
    void ResumeAfterFixedStep();
    // After rendering.
    void ResumeAtEndOfFrame();

    std::size_t routineCount() const { return routines_.size(); }

private:
    using Kind = detail::WaitCondition::Kind;
    void Resume(const std::shared_ptr<detail::RoutineState>& state);
    void Finish(detail::RoutineState& state);
    void ResumeWaitersOf(const detail::RoutineState& finished);
    void ResumeRoutines(bool (*ready)(const detail::WaitCondition&));
    void ResumeTasks(bool (*ready)(const detail::WaitCondition&));
    void Compact();

    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
    std::vector<detail::TaskWaiter> taskWaiters_;
    std::vector<detail::DelayedCall> delayed_;
    long long nextCallOrder_ = 0;
    int depth_ = 0;
};

}  // namespace engine
