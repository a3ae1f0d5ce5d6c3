#pragma once
// Runs a shell command for a test and keeps its exit status and everything it printed.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace test {

struct ShellRun {
    int status = -1;  // the exit code; -1 when it did not exit normally
    std::string output;
};

inline ShellRun Shell(const std::string& command) {
    ShellRun run;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) {
        return run;
    }
    std::array<char, 512> chunk{};
    while (std::fgets(chunk.data(), static_cast<int>(chunk.size()), pipe)) {
        run.output += chunk.data();
    }
    const int raw = ::pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// Under the sanitizers, the OpenGL driver's allocations show up as leaks from code it unloads
// at exit (no module name to suppress them by): the leak check is off for such a child
// process only; everything else the sanitizers check stays on.
inline const char* kNoDriverLeakCheck =
    "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" ";

}  // namespace test
