/*
 * Keeps a mutex-guarded list of callbacks that threads add to and RunPending empties.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
};

Queue& PendingWork() {
    static Queue queue;
    return queue;
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
    auto& queue = PendingWork();
    const std::lock_guard lock(queue.mutex);
    queue.work.push_back(std::move(work));
}

void MainThread::RunPending() {
    auto& queue = PendingWork();
    std::vector<std::function<void()>> work;
    {
        // The lock covers only the swap. Items run without it, so one may call Post without
        // deadlocking; what it posts waits for the next RunPending.
        const std::lock_guard lock(queue.mutex);
        work.swap(queue.work);
    }
    for (auto& item : work) {
        item();
    }
}

void MainThread::DiscardPending() {
    auto& queue = PendingWork();
    const std::lock_guard lock(queue.mutex);
    queue.work.clear();
}

}  // namespace engine
