#pragma once
// The three ways the program runs: headless on the virtual clock with the null renderer; in a
// window on the real clock with OpenGL; or rendering a screenshot into a hidden window on the
// virtual clock. Each returns the process's exit code.
#include "app/CommandLine.h"

namespace app {

int RunHeadless(const CommandLine& options);
int RunWindowed(const CommandLine& options);
int RunScreenshot(const CommandLine& options);

}  // namespace app
