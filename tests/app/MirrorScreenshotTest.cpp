// The kit cars' start mirror in the program's own picture under xvfb-run: the pad on the road
// must show the cars standing on it (their red paint just below them) and the reflected sky
// (blue), not the fog grey of a broken reflection. The race is reproducible, so after 300 frames
// at 640x360 the car ahead stands in the middle and another to its right. Skipped only when
// xvfb-run is not installed or the X server offers no OpenGL 3.3.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/PixelBuffer.h"
#include "support/Shell.h"
#include "support/TempFolder.h"

namespace {

using test::Shell;
using test::ShellRun;

constexpr int kWidth = 640;
constexpr int kHeight = 360;

// A rectangle of the picture in rows counted from its top, as the picture is looked at.
struct Area {
    const char* what;
    int left, right, top, bottom;
};

bool Red(const engine::Color32& p) {
    return p.r > 40 && p.r > 2 * p.g && p.r > 2 * p.b;
}
bool SkyBlue(const engine::Color32& p) {
    return p.b > p.r + 50 && p.b > p.g + 30;
}

template <class Test>
double Share(const engine::PixelBuffer& image, const Area& area, Test test) {
    int hits = 0;
    int all = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            hits += test(image.At(x, kHeight - 1 - y)) ? 1 : 0;
            ++all;
        }
    }
    return all > 0 ? static_cast<double>(hits) / all : 0.0;
}

TEST(MirrorScreenshot, TheStartMirrorShowsTheCarsOnItAndTheSky) {
    if (Shell("command -v xvfb-run").status != 0) {
        GTEST_SKIP() << "xvfb-run is not installed (scripts/deps installs it)";
    }
    test::TempFolder folder;
    const std::string picture = (folder / "mirror.png").string();
    const ShellRun run = Shell(
        std::string(test::kNoDriverLeakCheck) + "BIKERACE_DATA_DIR=" + (folder / "data").string() +
        " xvfb-run -a -s '-screen 0 1280x720x24' " BIKERACE_APP " --screenshot " + picture +
        " --frames 300 --size 640x360 --level 0 --vehicle kitcar");
    if (run.status != 0 && run.output.find("needs OpenGL") != std::string::npos) {
        GTEST_SKIP() << "no OpenGL 3.3 under Xvfb: " << run.output;
    }
    ASSERT_EQ(run.status, 0) << run.output;
    const auto image = engine::ReadPng(picture);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, kWidth);
    ASSERT_EQ(image->height, kHeight);

    // Just below each car's wheels, where only the mirror is: the car upside down in it.
    for (const Area& area : {Area{"the car ahead", 290, 370, 222, 230},
                             Area{"the car to the right", 470, 600, 222, 236}}) {
        EXPECT_GT(Share(*image, area, Red), 0.15) << area.what << " is not in the mirror";
    }
    // Beside the car ahead: the sky seen in the mirror.
    const Area beside{"beside the car ahead", 265, 285, 212, 228};
    EXPECT_GT(Share(*image, beside, SkyBlue), 0.8) << "the mirror does not show the sky";
}

}  // namespace
