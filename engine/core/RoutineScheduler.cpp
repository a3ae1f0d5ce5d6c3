/*
 * Runs routines, parked tasks and delayed calls at fixed points of the main loop. Start takes over
 * a coroutine frame and runs it to its first wait; each co_await that parks stores a WaitCondition
 * through the promise, and the three ResumeAfter/ResumeAt passes resume whatever has become ready.
 * Finish destroys the frame and marks the state done, but the entry stays in routines_ until
 * Compact, so passes can walk the list by index while resumed code starts or stops other routines.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace detail {

WaitCondition FrameWait(WaitCondition::Kind kind) {
    WaitCondition condition;
    condition.kind = kind;
    // Frame and timed waits compare against this number, so even WaitSeconds{0} does not resume in
    // the frame it began.
    condition.frame = Time::frameCount();
    return condition;
}

WaitCondition TimedWait(WaitCondition::Kind kind, double seconds) {
    WaitCondition condition = FrameWait(kind);
    const double now =
        kind == WaitCondition::Kind::ScaledTime ? Time::timeAsDouble() : Time::unscaledTime();
    // A 0.5 second wait begun at 10.0 ends in the first later frame whose time is at least 10.5.
    condition.until = now + seconds;
    return condition;
}

WaitCondition PredicateWait(std::function<bool()> predicate) {
    WaitCondition condition = FrameWait(WaitCondition::Kind::Predicate);
    condition.predicate = std::move(predicate);
    return condition;
}

}  // namespace detail

namespace {

using detail::WaitCondition;
using Kind = WaitCondition::Kind;

bool ReadyAfterUpdate(const WaitCondition& wait) {
    const int frame = Time::frameCount();
    switch (wait.kind) {
        case Kind::NextFrame:
            return frame > wait.frame;
        case Kind::ScaledTime:
            return frame > wait.frame && Time::timeAsDouble() >= wait.until;
        case Kind::RealTime:
            return frame > wait.frame && Time::unscaledTime() >= wait.until;
        case Kind::Predicate:
            // Not tied to a later frame: a wait begun during Update can end right after that same
            // Update.
            return wait.predicate();
        default:
            return false;
    }
}

bool ReadyAfterFixedStep(const WaitCondition& wait) {
    return wait.kind == Kind::FixedStep;
}
bool ReadyAtEndOfFrame(const WaitCondition& wait) {
    return wait.kind == Kind::EndOfFrame;
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    // Moved to a local list first, so an abandon callback that reaches back to taskWaiters_ does
    // not change the list being walked.
    std::vector<detail::TaskWaiter> parked = std::move(taskWaiters_);
    taskWaiters_.clear();
    for (auto& waiter : parked) {
        if (waiter.abandon) {
            waiter.abandon();
        }
    }
    parked.clear();
    for (auto& state : routines_) {
        if (state->handle) {
            state->handle.destroy();
            state->handle = {};
        }
    }
}

Coroutine RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    auto state = std::make_shared<detail::RoutineState>();
    state->handle = std::exchange(routine.handle_, {});
    state->owner = &owner;
    // State and promise now refer to each other; the cycle lasts until Finish resets this pointer
    // or the frame is destroyed.
    state->handle.promise().state = state;
    ++owner.routineCount_;
    // Listed before its first run, so StopAll can find the routine while its body is already
    // executing.
    routines_.push_back(state);
    Resume(state);
    return Coroutine(state);
}

// The frame must be suspended here, as a running coroutine can't be destroyed; Stop and Resume see
// to that. The caller must also hold its own reference to the state, because the promise's one is
// dropped below.
void RoutineScheduler::Finish(detail::RoutineState& state) {
    if (state.done) {
        return;
    }
    // Set before the frame goes: destructors of the routine's locals may call Stop again, which
    // then returns at once.
    state.done = true;
    if (state.handle) {
        if (auto error = state.handle.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& failure) {
                Log::Error(std::string("A routine ended with an error: ") + failure.what());
            } catch (...) {
                Log::Error("A routine ended with an unknown error.");
            }
        }
        state.handle.promise().state.reset();
        state.handle.destroy();
        state.handle = {};
    }
    if (state.owner) {
        --state.owner->routineCount_;
        state.owner = nullptr;
    }
}

void RoutineScheduler::Resume(const std::shared_ptr<detail::RoutineState>& state) {
    if (state->done) {
        return;
    }
    // Cleared before resuming, because the body's next co_await writes its new condition during
    // resume().
    state->wait = {};
    state->running = true;
    ++depth_;
    state->handle.resume();
    --depth_;
    state->running = false;
    // A routine that was stopped while running is destroyed only now that it has suspended. Its
    // waiters are not resumed here; their predicate lets them go on in a pass after Update.
    if (state->stopRequested) {
        Finish(*state);
    } else if (state->handle.done()) {
        Finish(*state);
        ResumeWaitersOf(*state);
    }
}

// Lets a parent go on as soon as its child ends. Only co_await on a Routine sets awaited; a wait
// on a Coroutine handle goes by its predicate alone.
void RoutineScheduler::ResumeWaitersOf(const detail::RoutineState& finished) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        // Copied, not referenced: Resume may start routines and make the vector reallocate.
        const auto waiter = routines_[i];
        if (!waiter->done && !waiter->running && waiter->wait.awaited.lock().get() == &finished) {
            Resume(waiter);
        }
    }
}

void RoutineScheduler::Stop(const Coroutine& routine) {
    const auto state = routine.state_.lock();
    if (!state || state->done) {
        return;
    }
    if (state->running) {
        state->stopRequested = true;
    } else {
        Finish(*state);
    }
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    if (owner.routineCount_ == 0) {
        return;
    }
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        const auto state = routines_[i];
        if (state->owner == &owner && !state->done) {
            Stop(Coroutine(state));
        }
    }
}

void RoutineScheduler::AddTaskWaiter(detail::TaskWaiter waiter) {
    taskWaiters_.push_back(std::move(waiter));
}

void RoutineScheduler::ResumeRoutines(bool (*ready)(const WaitCondition&)) {
    // Fixed up front, so routines started during this pass are first checked in a later one.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto state = routines_[i];
        if (!state->done && !state->running && ready(state->wait)) {
            Resume(state);
        }
    }
}

void RoutineScheduler::ResumeTasks(bool (*ready)(const WaitCondition&)) {
    if (taskWaiters_.empty()) {
        return;
    }
    std::vector<detail::TaskWaiter> waiting = std::move(taskWaiters_);
    taskWaiters_.clear();
    std::vector<detail::TaskWaiter> still;
    for (auto& waiter : waiting) {
        // A waiter that is no longer alive is dropped without being resumed.
        if (!waiter.alive()) {
            continue;
        }
        if (ready(waiter.wait)) {
            waiter.resume();
        } else {
            still.push_back(std::move(waiter));
        }
    }
    // Tasks that parked again while resuming were appended to taskWaiters_ meanwhile.
    still.insert(still.end(), std::make_move_iterator(taskWaiters_.begin()),
                 std::make_move_iterator(taskWaiters_.end()));
    taskWaiters_ = std::move(still);
}

// Shifts positions in routines_, so the passes call it only after their index loops.
void RoutineScheduler::Compact() {
    std::erase_if(routines_, [](const auto& state) { return state->done; });
}

void RoutineScheduler::ResumeAfterUpdate() {
    ResumeRoutines(ReadyAfterUpdate);
    ResumeTasks(ReadyAfterUpdate);

    const double now = Time::timeAsDouble();
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < delayed_.size(); ++i) {
        if (!delayed_[i].cancelled && delayed_[i].due <= now) {
            due.push_back(i);
        }
    }
    // If calls due at 1.2 and 1.5 both come up in one late frame, they run in that order; equal
    // times run in the order of their Invoke.
    std::sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
        const auto& left = delayed_[a];
        const auto& right = delayed_[b];
        return left.due != right.due ? left.due < right.due : left.order < right.order;
    });
    std::vector<long long> dueOrders;
    for (std::size_t index : due) {
        dueOrders.push_back(delayed_[index].order);
    }
    for (long long order : dueOrders) {
        // Look the call up again: an earlier call may have added or cancelled calls.
        auto found = std::find_if(delayed_.begin(), delayed_.end(),
                                  [order](const auto& call) { return call.order == order; });
        if (found == delayed_.end() || found->cancelled) {
            continue;
        }
        // Copied because the call may itself Invoke, which can reallocate delayed_. The entry is
        // updated before the call, so a repeating call that cancels itself stays cancelled.
        auto call = found->call;
        if (found->repeatRate >= 0.0) {
            // Counts from the due time, not from now, to keep the rhythm: due at 1.0 with rate 0.5
            // and run at 1.1, it is next due at 1.5. A late repeat catches up by one call per
            // pass, and the floor keeps a rate of 0 moving forward.
            found->due += std::max(found->repeatRate, 1e-4);
        } else {
            found->cancelled = true;
        }
        call();
    }
    std::erase_if(delayed_, [](const auto& call) { return call.cancelled; });
    Compact();
}

void RoutineScheduler::ResumeAfterFixedStep() {
    ResumeRoutines(ReadyAfterFixedStep);
    ResumeTasks(ReadyAfterFixedStep);
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    ResumeRoutines(ReadyAtEndOfFrame);
    ResumeTasks(ReadyAtEndOfFrame);
    Compact();
}

void RoutineScheduler::Invoke(Behaviour& owner, std::string name, double delay, double repeatRate,
                              std::function<void()> call) {
    // A negative delay counts as zero, and a negative repeatRate means the call runs once. The
    // order number identifies the call and breaks ties.
    delayed_.push_back({&owner, std::move(name), std::move(call),
                        Time::timeAsDouble() + std::max(0.0, delay), repeatRate, nextCallOrder_++,
                        false});
}

void RoutineScheduler::CancelInvoke(const Behaviour& owner, const std::string* name) {
    for (auto& call : delayed_) {
        if (call.owner == &owner && (!name || call.name == *name)) {
            // Only marked, because this may be called from inside a delayed call;
            // ResumeAfterUpdate erases it. A null name matches all calls of the owner.
            call.cancelled = true;
        }
    }
}

bool RoutineScheduler::IsInvoking(const Behaviour& owner, const std::string* name) const {
    return std::any_of(delayed_.begin(), delayed_.end(), [&](const auto& call) {
        return call.owner == &owner && !call.cancelled && (!name || call.name == *name);
    });
}

// --- routines ---

void Routine::promise_type::Wait(detail::WaitCondition condition) {
    if (state) {
        state->wait = std::move(condition);
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

// Returning false lets the parent carry on at once; true leaves it parked.
bool Routine::Awaiter::await_suspend(std::coroutine_handle<promise_type> parent) {
    const auto& parentState = parent.promise().state;
    if (!parentState || !parentState->owner || !child) {
        return false;
    }
    started = Engine::Instance().scheduler().Start(*parentState->owner, Routine(child));
    child = {};
    if (!started.isRunning()) {
        return false;  // finished at once: carry on without waiting a frame
    }
    auto wait = detail::PredicateWait([state = started] { return !state.isRunning(); });
    // The predicate alone would hold the parent until a check after Update; awaited wakes it when
    // the child ends by itself, and the predicate covers a child that was stopped.
    wait.awaited = started.state_;
    parent.promise().Wait(std::move(wait));
    return true;
}

bool Coroutine::isRunning() const {
    const auto state = state_.lock();
    // A routine that asked to stop itself still counts as running until it suspends.
    return state && !state->done;
}

}  // namespace engine
