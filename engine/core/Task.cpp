/*
 * Drives waiting coroutines: ParkTask hands a frame to the engine's scheduler with a condition,
 * the scheduler's callback calls ResumeTask, and a frame that finishes there has Complete run its
 * continuations. Fail stores an exception, which RethrowIfFailed throws at whoever reads the
 * result. Delay and Yield are small tasks built on these waits.
 */
#include "engine/core/Task.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace detail {

void TaskStateBase::Complete() {
    done = true;
    // Hold on to ourselves: a continuation may drop the last handle to this task.
    const auto keep = shared_from_this();
    // Moved out first, so callbacks do not run from a vector they could change.
    auto waiting = std::move(continuations);
    continuations.clear();
    for (auto& continuation : waiting) {
        continuation();
    }
}

// Keeps the exception for a cancellation too, so awaiting a cancelled task throws. Setting done is
// left to the caller.
void TaskStateBase::Fail(std::exception_ptr failure) {
    error = std::move(failure);
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        canceled = true;
    } catch (...) {
    }
}

void TaskStateBase::RethrowIfFailed() const {
    if (error) {
        std::rethrow_exception(error);
    }
}

void ResumeTask(const std::shared_ptr<TaskStateBase>& state) {
    if (!state || state->done || !state->frame) {
        return;
    }
    state->frame.resume();
    // The final awaiter has set done by now; continuations run out here, with the frame already
    // suspended.
    if (state->done) {
        state->Complete();
    }
}

void ParkTask(const std::shared_ptr<TaskStateBase>& state, WaitCondition condition) {
    if (!state) {
        return;
    }
    std::weak_ptr<TaskStateBase> weak = state;
    // The scheduler keeps the task alive while it waits, so a task nobody holds still finishes.
    Engine::Instance().scheduler().AddTaskWaiter(
        {[weak] { return !weak.expired(); }, [state] { ResumeTask(state); }, std::move(condition),
         [weak] {
             if (const auto parked = weak.lock()) {
                 parked->continuations.clear();
             }
         }});
}

}  // namespace detail

Task<> Delay(float seconds, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    const double until = Time::timeAsDouble() + seconds;
    co_await WaitUntil{[token, until] {
        return token.IsCancellationRequested() || Time::timeAsDouble() >= until;
    }};
    // Cancellation also ends the wait, and this check turns that early end into an exception.
    token.ThrowIfCancellationRequested();
}

Task<> Yield() {
    co_await NextFrame{};
}

}  // namespace engine
