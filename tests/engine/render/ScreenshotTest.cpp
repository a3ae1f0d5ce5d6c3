// The program's --screenshot under xvfb-run: a real OpenGL render of the sample circuit
// (Mesa's software renderer on a machine without a GPU) written as a PNG. Skipped only when
// xvfb-run is not installed or the X server offers no OpenGL 3.3.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <set>
#include <string>
#include <sys/wait.h>

#include "engine/render/PixelBuffer.h"
#include "support/TempFolder.h"

namespace {

struct ShellRun {
    int status = -1;
    std::string output;
};

ShellRun Shell(const std::string& command) {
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

TEST(Screenshot, WritesAPngOfTheAskedSizeThatIsNotOneFlatColour) {
    if (Shell("command -v xvfb-run").status != 0) {
        GTEST_SKIP() << "xvfb-run is not installed (scripts/deps installs it)";
    }
    test::TempFolder folder;
    const auto path = folder / "shot.png";
    // Under the sanitizers, the OpenGL driver's allocations show up as leaks from code it
    // unloads at exit (no module name to suppress by): the leak check is off for this one
    // child process; everything else it checks stays on.
    const std::string environment = "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" ";
    const ShellRun run = Shell(environment + "xvfb-run -a -s '-screen 0 1280x720x24' " BIKERACE_APP +
                          " --screenshot " + path.string() + " --frames 20 --size 320x180");
    if (run.status != 0 && run.output.find("needs OpenGL") != std::string::npos) {
        GTEST_SKIP() << "no OpenGL 3.3 under Xvfb: " << run.output;
    }
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("screenshot: wrote"), std::string::npos) << run.output;

    const auto image = engine::ReadPng(path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 320);
    EXPECT_EQ(image->height, 180);
    std::set<std::uint32_t> colours;
    for (const engine::Color32& p : image->pixels) {
        colours.insert(static_cast<std::uint32_t>(p.r) << 16 | static_cast<std::uint32_t>(p.g) << 8 | p.b);
    }
    EXPECT_GT(colours.size(), 50u) << "sky, road, grass and bikes give many colours";
    // The sky is above the road: the top row is bluer than the bottom one.
    const engine::Color32 top = image->At(160, 179);
    const engine::Color32 bottom = image->At(160, 0);
    EXPECT_GT(top.b, top.r);
    EXPECT_NE(top, bottom);
}

TEST(Screenshot, ABadSizeIsRefusedBeforeAnythingRuns) {
    const ShellRun run = Shell(std::string(BIKERACE_APP) + " --screenshot x.png --size 10x10000");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("--size takes WIDTHxHEIGHT"), std::string::npos) << run.output;
}

}  // namespace
