#pragma once
// Runs some work in a forked child process that ends (_exit) the moment its first atomic file
// write is half done, as a crash or a killed app would. The parent gets the child's exit code:
// kDiedMidWrite when the write was interrupted, kFinished when the work ran to its end.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "engine/core/Files.h"

namespace test {

constexpr int kDiedMidWrite = 42;
constexpr int kFinished = 7;

inline int RunAndDieMidWrite(const std::function<void()>& work) {
    const pid_t child = ::fork();
    if (child == 0) {
        engine::SetMidWriteHookForTests([] { ::_exit(kDiedMidWrite); });
        work();
        ::_exit(kFinished);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

}  // namespace test
