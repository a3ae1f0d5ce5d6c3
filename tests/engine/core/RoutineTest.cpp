// Routines, delayed calls and tasks on the main loop.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MainThread.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;

struct Host : engine::Behaviour {};

class Routines : public ::testing::Test {
protected:
    testing_support::TestWorld world;
    // Members are initialised in the order they are declared, so the world exists before this
    // creates an object. Keep the world above it.
    Host& host = GameObject::Create("host").AddComponent<Host>();
    std::vector<std::string> journal;
};

// Has no end of its own, so it runs until the engine stops it. The journal is held by reference
// and must outlive the routine's last tick.
engine::Routine Ticker(std::vector<std::string>& journal) {
    for (int i = 0;; ++i) {
        journal.push_back("tick " + std::to_string(i));
        co_await engine::NextFrame{};
    }
}

TEST_F(Routines, RunAtOnceThenOncePerFrame) {
    // The body runs up to its first co_await inside this call, so "tick 0" is there before any
    // frame has passed.
    host.StartCoroutine(Ticker(journal));
    EXPECT_EQ(journal, (std::vector<std::string>{"tick 0"}));
    world.Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"tick 0", "tick 1", "tick 2"}));
}

TEST_F(Routines, EndWhenTheObjectIsDeactivatedButNotWhenTheBehaviourIsDisabled) {
    const auto routine = host.StartCoroutine(Ticker(journal));
    // Disabling the behaviour leaves the routine going: "tick 0" from the start and "tick 1" from
    // this frame make two entries.
    host.SetEnabled(false);
    world.Step();
    EXPECT_EQ(journal.size(), 2u);
    // Deactivating ends the routine at once, without waiting for a frame. Activating the object
    // again does not bring it back, so three more frames add nothing.
    host.gameObject().SetActive(false);
    EXPECT_FALSE(routine.isRunning());
    host.gameObject().SetActive(true);
    world.Step(3);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(Routines, EndWhenTheObjectIsDestroyed) {
    const auto routine = host.StartCoroutine(Ticker(journal));
    // Destruction takes effect during the following frame, not in the call. The routine still gets
    // that frame's tick, which is why the journal ends with two entries and not one.
    engine::Destroy(host.gameObject());
    world.Step();
    EXPECT_FALSE(routine.isRunning());
    world.Step(2);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(Routines, RefuseToStartOnAnInactiveObject) {
    host.gameObject().SetActive(false);
    // Calling Ticker only creates the routine. Its body has not run when the start is refused, so
    // the journal stays empty, and the returned handle reads as not running.
    EXPECT_FALSE(host.StartCoroutine(Ticker(journal)).isRunning());
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(world.Logged("inactive"));
}

engine::Routine WaitScaled(bool& done, float seconds) {
    co_await engine::WaitSeconds{seconds};
    done = true;
}

engine::Routine WaitReal(bool& done, float seconds) {
    co_await engine::WaitRealSeconds{seconds};
    done = true;
}

TEST_F(Routines, ScaledWaitsFreezeAtTimeScaleZeroRealWaitsDoNot) {
    bool scaledDone = false;
    bool realDone = false;
    host.StartCoroutine(WaitScaled(scaledDone, 0.5f));
    host.StartCoroutine(WaitReal(realDone, 0.5f));
    engine::Time::SetTimeScale(0.0f);
    // Sixty default frames of 1/60 s make one real second, enough for the 0.5 s real wait. At
    // scale zero the scaled wait gains nothing, however many frames pass.
    world.Step(60);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(realDone);
    engine::Time::SetTimeScale(1.0f);
    // The scaled wait still needs its full 0.5 s, which is 30 frames. The 31st keeps rounding in
    // the summed frame times from deciding the result.
    world.Step(31);
    EXPECT_TRUE(scaledDone);
}

TEST_F(Routines, StopCoroutineFromInsideAndOutside) {
    const auto ticking = host.StartCoroutine(Ticker(journal));
    host.StopCoroutine(ticking);
    world.Step();
    EXPECT_EQ(journal.size(), 1u);

    // The host and the counter are passed as parameters because a coroutine keeps its parameters
    // in its own frame. Captures of a lambda would stay in the lambda object, which may be gone by
    // the time the body resumes.
    struct Quitter {
        static engine::Routine Run(Host& self, int& steps) {
            ++steps;
            co_await engine::NextFrame{};
            ++steps;
            // The routine stops itself while it is running. The count is 1 at the start and 2 in
            // the first frame; the wait that follows is never resumed, so the third increment is
            // not reached.
            self.StopAllCoroutines();
            co_await engine::NextFrame{};
            ++steps;
        }
    };
    int steps = 0;
    host.StartCoroutine(Quitter::Run(host, steps));
    world.Step(3);
    EXPECT_EQ(steps, 2);
}

engine::Routine Child(std::vector<std::string>& journal) {
    journal.push_back("child begins");
    co_await engine::NextFrame{};
    journal.push_back("child ends");
}

engine::Routine Parent(std::vector<std::string>& journal) {
    journal.push_back("parent begins");
    // Awaiting a routine starts it at once, so "child begins" is written before any frame. The
    // parent continues when the child has finished.
    co_await Child(journal);
    journal.push_back("parent resumes");
    co_await engine::NextFixedStep{};
    journal.push_back("after fixed step");
    co_await engine::EndOfFrame{};
    journal.push_back("end of frame");
}

TEST_F(Routines, AwaitAnotherRoutineAndEveryFrameWait) {
    host.StartCoroutine(Parent(journal));
    EXPECT_EQ(journal, (std::vector<std::string>{"parent begins", "child begins"}));
    // A frame of 1 ms is too short to bring a fixed step, so the parent stays parked at that wait.
    // The 0.02 s frame below brings one, and the end of that same frame completes the routine.
    world.Step(1, 0.001);
    EXPECT_EQ(journal.back(), "parent resumes") << "the parent goes on in the frame its child ends";
    world.Step(1, 0.02);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"parent begins", "child begins", "child ends",
                                        "parent resumes", "after fixed step", "end of frame"}));
}

TEST_F(Routines, WaitUntilChecksEachFrame) {
    bool open = false;
    bool passed = false;
    struct Gate {
        static engine::Routine Run(bool& open, bool& passed) {
            // The condition reads the flag through a reference, so a change made between frames is
            // seen at the next check.
            co_await engine::WaitUntil{[&open] { return open; }};
            passed = true;
        }
    };
    host.StartCoroutine(Gate::Run(open, passed));
    world.Step(3);
    EXPECT_FALSE(passed);
    open = true;
    world.Step();
    EXPECT_TRUE(passed);
}

TEST_F(Routines, DelayedCallsRunOnScaledTimeAndCanBeCancelled) {
    int once = 0;
    int repeated = 0;
    host.Invoke("Once", 0.1f, [&] { ++once; });
    host.InvokeRepeating("Tick", 0.0f, 0.25f, [&] { ++repeated; });
    // Cancelled before it is due. Had it run, the counter would be 101 instead of 1.
    host.Invoke("Never", 0.1f, [&] { once += 100; });
    host.CancelInvoke("Never");
    EXPECT_TRUE(host.IsInvoking("Tick"));
    EXPECT_FALSE(host.IsInvoking("Never"));
    // Sixty frames would land right on 1.0 s, where rounding could lose the fifth repeat. One more
    // frame puts that call clearly inside the span.
    world.Step(61);  // just over a second
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 5);  // at 0, 0.25, 0.5, 0.75, 1.0
    // Without a name this cancels all the host's pending calls, including the repeating one.
    host.CancelInvoke();
    world.Step(60);
    EXPECT_EQ(repeated, 5);
}

// The awaited task is taken by value, so the coroutine frame holds its own handle for as long as
// it waits.
engine::Task<int> AddLater(engine::Task<int> first, int second) {
    const int value = co_await first;
    co_await engine::NextFrame{};
    co_return value + second;
}

TEST_F(Routines, TasksAwaitEachOtherAndCompletionSources) {
    engine::TaskCompletionSource<int> source;
    auto sum = AddLater(source.task(), 2);
    EXPECT_FALSE(sum.IsCompleted());
    world.Step();
    EXPECT_TRUE(source.TrySetResult(40));
    EXPECT_FALSE(source.TrySetResult(1)) << "a task completes once";
    // The result is there, but AddLater still waits for a frame after reading it. The next step
    // lets it finish with 40 + 2 = 42; the refused second result has no effect.
    EXPECT_FALSE(sum.IsCompleted());
    world.Step();
    ASSERT_TRUE(sum.IsCompleted());
    EXPECT_EQ(sum.Result(), 42);
}

engine::Task<> WaitForCancel(engine::CancellationToken token, bool& reachedEnd) {
    // Cancelling makes this wait throw, so the line after it is skipped. The exception stays in
    // the task, which then counts as both completed and cancelled, and comes out again when
    // Result() is called.
    co_await engine::Delay(10.0f, token);
    reachedEnd = true;
}

TEST_F(Routines, CancelledTaskReportsCancellation) {
    engine::CancellationSource cancel;
    bool reachedEnd = false;
    auto task = WaitForCancel(cancel.Token(), reachedEnd);
    // Five frames are far short of the 10 s delay, so it is the cancellation that ends the task
    // and not the delay running out.
    world.Step(5);
    cancel.Cancel();
    world.Step(2);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(reachedEnd);
    EXPECT_THROW(task.Result(), engine::OperationCanceled);
}

TEST_F(Routines, RoutineAwaitsATask) {
    engine::TaskCompletionSource<int> source;
    int seen = 0;
    struct Reader {
        static engine::Routine Run(engine::Task<int> task, int& seen) { seen = co_await task; }
    };
    host.StartCoroutine(Reader::Run(source.task(), seen));
    // A frame passes with no result yet, so the routine is already waiting when the value arrives.
    world.Step();
    source.TrySetResult(9);
    world.Step();
    EXPECT_EQ(seen, 9);
}

TEST_F(Routines, WorkPostedFromAnotherThreadRunsOnTheNextFrame) {
    bool ran = false;
    std::thread worker([&] { engine::MainThread::Post([&] { ran = true; }); });
    // Joining first means the work has already been posted when the flag is checked. The flag
    // being false then shows that posting only queues the work, and the join also orders the
    // threads' accesses.
    worker.join();
    EXPECT_FALSE(ran);
    world.Step();
    EXPECT_TRUE(ran);
}

}  // namespace
