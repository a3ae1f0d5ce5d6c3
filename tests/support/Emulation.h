#pragma once
// Whether the tests run under a user-mode emulator (the arm64 build's tests under qemu-user),
// as the test registration tells them. Tests that need a window or a GPU skip there.
#include <cstdlib>

namespace test {

// The emulator's name, or null when the tests run natively.
inline const char* Emulator() {
    return std::getenv("BIKERACE_EMULATOR");
}

}  // namespace test
