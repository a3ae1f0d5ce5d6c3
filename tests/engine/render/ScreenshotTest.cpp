// The program's --screenshot under xvfb-run: a real OpenGL render of the showcase's race
// (Mesa's software renderer on a machine without a GPU) written as a PNG, through desktop
// OpenGL 3.3 and through OpenGL ES 3.0 (--gles). Skipped only when xvfb-run is not installed or
// the X server offers no OpenGL 3.3.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/render/PixelBuffer.h"
#include "support/Shell.h"
#include "support/TempFolder.h"

namespace {

using test::Shell;
using test::ShellRun;

// Why a screenshot cannot be taken here, or empty when it can.
std::string WhyNoScreenshots() {
    if (Shell("command -v xvfb-run").status != 0) {
        return "xvfb-run is not installed (scripts/deps installs it)";
    }
    return {};
}

// Each picture from a game started afresh: its own data folder beside the picture, so that no
// kit save of another run (a camera view, records) changes what it shows.
std::string FreshDataFolder(const std::filesystem::path& picture) {
    return "BIKERACE_DATA_DIR=" +
           (picture.parent_path() / (picture.stem().string() + "-data")).string() + " ";
}

ShellRun TakeScreenshot(const std::filesystem::path& path, const std::string& options) {
    return Shell(std::string(test::kNoDriverLeakCheck) + FreshDataFolder(path) +
                 "xvfb-run -a -s '-screen 0 1280x720x24' " BIKERACE_APP " --screenshot " +
                 path.string() + " --frames 20 --size 320x180" + options);
}

std::set<std::uint32_t> ColoursOf(const engine::PixelBuffer& image) {
    std::set<std::uint32_t> colours;
    for (const engine::Color32& p : image.pixels) {
        colours.insert(static_cast<std::uint32_t>(p.r) << 16 |
                       static_cast<std::uint32_t>(p.g) << 8 | p.b);
    }
    return colours;
}

TEST(Screenshot, WritesAPngOfTheAskedSizeThatIsNotOneFlatColour) {
    if (const std::string why = WhyNoScreenshots(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    test::TempFolder folder;
    const auto path = folder / "shot.png";
    const ShellRun run = TakeScreenshot(path, "");
    if (run.status != 0 && run.output.find("needs OpenGL") != std::string::npos) {
        GTEST_SKIP() << "no OpenGL 3.3 under Xvfb: " << run.output;
    }
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("screenshot: wrote"), std::string::npos) << run.output;

    const auto image = engine::ReadPng(path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 320);
    EXPECT_EQ(image->height, 180);
    EXPECT_GT(ColoursOf(*image).size(), 50u) << "sky, road, grass and bikes give many colours";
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
            Shell(environment + FreshDataFolder(path) + "xvfb-run -a -s '-screen 0 1280x720x24' " +
                  BIKERACE_APP + " --screenshot " + path.string() +
                  " --frames 20 --size 320x180 --camera " + std::to_string(perspective));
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

// The phones render through OpenGL ES 3.0: the same race frame through an ES context (its own
// shader header and precision) must look like the desktop one. Any GL error while rendering
// fails the read-back, and so the run.
TEST(Screenshot, TheOpenGlEsFrameMatchesTheDesktopFrame) {
    if (const std::string why = WhyNoScreenshots(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    test::TempFolder folder;
    const auto desktopPath = folder / "desktop.png";
    const auto esPath = folder / "es.png";
    const ShellRun desktop = TakeScreenshot(desktopPath, "");
    if (desktop.status != 0 && desktop.output.find("needs OpenGL") != std::string::npos) {
        GTEST_SKIP() << "no OpenGL 3.3 under Xvfb: " << desktop.output;
    }
    ASSERT_EQ(desktop.status, 0) << desktop.output;
    const ShellRun es = TakeScreenshot(esPath, " --gles");
    ASSERT_EQ(es.status, 0) << es.output;
    EXPECT_NE(es.output.find("screenshot: wrote"), std::string::npos) << es.output;

    const auto desktopImage = engine::ReadPng(desktopPath);
    const auto esImage = engine::ReadPng(esPath);
    ASSERT_TRUE(desktopImage);
    ASSERT_TRUE(esImage);
    ASSERT_EQ(esImage->width, 320);
    ASSERT_EQ(esImage->height, 180);
    ASSERT_EQ(esImage->pixels.size(), desktopImage->pixels.size());
    EXPECT_GT(ColoursOf(*esImage).size(), 50u) << "the ES frame is not blank";

    // Precision and rounding may differ a little between the two paths; a missing object, a
    // wrong colour or a broken shader moves the mean far more.
    long long difference = 0;
    std::size_t farOff = 0;
    for (std::size_t i = 0; i < esImage->pixels.size(); ++i) {
        const engine::Color32 a = esImage->pixels[i];
        const engine::Color32 b = desktopImage->pixels[i];
        const int channels[] = {std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)};
        int largest = 0;
        for (const int d : channels) {
            difference += d;
            largest = std::max(largest, d);
        }
        farOff += largest > 48 ? 1 : 0;
    }
    const double meanDifference =
        static_cast<double>(difference) / (3.0 * static_cast<double>(esImage->pixels.size()));
    EXPECT_LT(meanDifference, 2.0);
    EXPECT_LT(farOff, esImage->pixels.size() / 100) << "pixels far from the desktop frame's";
}

TEST(Screenshot, ABadSizeIsRefusedBeforeAnythingRuns) {
    const ShellRun run = Shell(std::string(BIKERACE_APP) + " --screenshot x.png --size 10x10000");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("--size takes WIDTHxHEIGHT"), std::string::npos) << run.output;
}

// The vehicle package's scenes (--scene): the bike dented against the wall, and the screen
// dashboard over a ride, its dark panel in the bottom right corner.
TEST(Screenshot, PackageScenesShowTheDentedBikeAndTheDashboard) {
    if (const std::string why = WhyNoScreenshots(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    test::TempFolder folder;
    auto shoot = [&](const std::string& name, const std::string& scene, int frames) {
        const auto path = folder / (name + ".png");
        const ShellRun run =
            Shell(std::string(test::kNoDriverLeakCheck) + FreshDataFolder(path) +
                  "xvfb-run -a -s '-screen 0 1280x720x24' " BIKERACE_APP " --screenshot " +
                  path.string() + " --size 320x180 --scene " + scene + " --frames " +
                  std::to_string(frames));
        EXPECT_EQ(run.status, 0) << run.output;
        return engine::ReadPng(path);
    };
    const auto riding = shoot("riding", "crash", 120);
    const auto dented = shoot("dented", "crash", 290);
    const auto dashboard = shoot("dashboard", "dashboard", 240);
    if (!riding || !dented || !dashboard) {
        GTEST_SKIP() << "no OpenGL 3.3 under Xvfb";
    }
    EXPECT_GT(ColoursOf(*dented).size(), 50u);
    EXPECT_NE(riding->pixels, dented->pixels);
    // The panel (near-black, mostly opaque) fills the bottom right corner.
    const engine::Color32 corner = dashboard->At(300, 10);
    EXPECT_LT(corner.r, 60);
    EXPECT_LT(corner.b, 70);
    EXPECT_GT(ColoursOf(*dashboard).size(), 50u);
}

}  // namespace
