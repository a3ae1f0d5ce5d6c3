// The program's --screenshot under xvfb-run: a real OpenGL render of the showcase's race
// (Mesa's software renderer on a machine without a GPU) written as a PNG. Skipped only when
// xvfb-run is not installed or the X server offers no OpenGL 3.3.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/PixelBuffer.h"
#include "support/Shell.h"
#include "support/TempFolder.h"

namespace {

using test::Shell;
using test::ShellRun;

TEST(Screenshot, WritesAPngOfTheAskedSizeThatIsNotOneFlatColour) {
    if (Shell("command -v xvfb-run").status != 0) {
        GTEST_SKIP() << "xvfb-run is not installed (scripts/deps installs it)";
    }
    test::TempFolder folder;
    const auto path = folder / "shot.png";
    const std::string environment = test::kNoDriverLeakCheck;
    const ShellRun run =
        Shell(environment + "xvfb-run -a -s '-screen 0 1280x720x24' " BIKERACE_APP +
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
        colours.insert(static_cast<std::uint32_t>(p.r) << 16 |
                       static_cast<std::uint32_t>(p.g) << 8 | p.b);
    }
    EXPECT_GT(colours.size(), 50u) << "sky, road, grass and bikes give many colours";
    // The sky is above the road: the top row is bluer than the bottom one.
    const engine::Color32 top = image->At(160, 179);
    const engine::Color32 bottom = image->At(160, 0);
    EXPECT_GT(top.b, top.r);
    EXPECT_NE(top, bottom);
}

// Every race camera perspective (--camera: chase, far, rider, side) draws its own picture of the
// same frame, and none of them is one flat colour.
TEST(Screenshot, EachCameraPerspectiveShowsItsOwnPicture) {
    if (Shell("command -v xvfb-run").status != 0) {
        GTEST_SKIP() << "xvfb-run is not installed (scripts/deps installs it)";
    }
    test::TempFolder folder;
    const std::string environment = test::kNoDriverLeakCheck;
    std::vector<std::vector<engine::Color32>> pictures;
    for (int perspective = 0; perspective < 4; ++perspective) {
        SCOPED_TRACE("perspective " + std::to_string(perspective));
        const auto path = folder / ("view" + std::to_string(perspective) + ".png");
        const ShellRun run =
            Shell(environment + "xvfb-run -a -s '-screen 0 1280x720x24' " + BIKERACE_APP +
                  " --screenshot " + path.string() + " --frames 20 --size 320x180 --camera " +
                  std::to_string(perspective));
        if (run.status != 0 && run.output.find("needs OpenGL") != std::string::npos) {
            GTEST_SKIP() << "no OpenGL 3.3 under Xvfb: " << run.output;
        }
        ASSERT_EQ(run.status, 0) << run.output;
        const auto image = engine::ReadPng(path);
        ASSERT_TRUE(image);
        std::set<std::uint32_t> colours;
        for (const engine::Color32& p : image->pixels) {
            colours.insert(static_cast<std::uint32_t>(p.r) << 16 |
                           static_cast<std::uint32_t>(p.g) << 8 | p.b);
        }
        EXPECT_GT(colours.size(), 50u) << "not blank";
        for (std::size_t other = 0; other < pictures.size(); ++other) {
            EXPECT_NE(pictures[other], image->pixels) << "same picture as perspective " << other;
        }
        pictures.push_back(image->pixels);
    }
}

TEST(Screenshot, ABadSizeIsRefusedBeforeAnythingRuns) {
    const ShellRun run = Shell(std::string(BIKERACE_APP) + " --screenshot x.png --size 10x10000");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("--size takes WIDTHxHEIGHT"), std::string::npos) << run.output;
}

}  // namespace
