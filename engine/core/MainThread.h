#pragma once
// Work that finishes on another thread (a platform service's callback) is posted here and runs
// on the main loop at the start of the next frame, in the order it was posted.
#include <functional>

namespace engine {

class MainThread {
public:
    // Safe to call from any thread.
    static void Post(std::function<void()> work);
    // Runs what was posted (called by the engine each frame).
    static void RunPending();
    static void DiscardPending();
};

}  // namespace engine
