// The race's screens in the program's own pictures under xvfb-run, at the window's 1280x720 and
// at a phone's 2400x1080: the pre-race screen's banner and start button while the race waits,
// and mid-race the race screen's pause button and the music's toast (the race music starts with
// the race, and its title shows). Each element is found where the canvas scaler puts it: sizes
// of the 1280x720 layout times the screen's height over 720. Skipped only when xvfb-run is not
// installed or the X server offers no OpenGL 3.3.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/PixelBuffer.h"
#include "support/Shell.h"
#include "support/TempFolder.h"

namespace {

using test::Shell;
using test::ShellRun;

struct Size {
    int width;
    int height;
    // Canvas units to pixels.
    double Scale() const { return height / 720.0; }
};

const Size kSizes[] = {{1280, 720}, {2400, 1080}};

// The picture after `frames` frames, or none with the reason to skip in `skip`.
std::optional<engine::PixelBuffer> Picture(const std::filesystem::path& path, const Size& size,
                                           int frames, std::string& skip) {
    if (Shell("command -v xvfb-run").status != 0) {
        skip = "xvfb-run is not installed (scripts/deps installs it)";
        return std::nullopt;
    }
    const std::string screen = std::to_string(size.width) + "x" + std::to_string(size.height);
    const ShellRun run =
        Shell(std::string(test::kNoDriverLeakCheck) + "BIKERACE_DATA_DIR=" +
              (path.parent_path() / (path.stem().string() + "-data")).string() +
              " xvfb-run -a -s '-screen 0 " + screen + "x24' " BIKERACE_APP " --screenshot " +
              path.string() + " --frames " + std::to_string(frames) + " --size " + screen);
    if (run.status != 0 && run.output.find("needs OpenGL") != std::string::npos) {
        skip = "no OpenGL 3.3 under Xvfb: " + run.output;
        return std::nullopt;
    }
    EXPECT_EQ(run.status, 0) << run.output;
    return engine::ReadPng(path);
}

// A point of the layout, in canvas units from the bottom-left (x) and bottom (y) of an anchor
// at (ax, ay) of the screen, as a pixel of the picture (rows counted from the bottom).
engine::Color32 At(const engine::PixelBuffer& image, const Size& size, double ax, double ay,
                   double x, double y) {
    const double scale = size.Scale();
    return image.At(static_cast<int>(ax * size.width + x * scale),
                    static_cast<int>(ay * size.height + y * scale));
}

// The screens' panels are dark and nearly grey; the sky and the grass behind them are not.
bool OnPanel(const engine::Color32& p) {
    return p.r < 110 && p.g < 110 && p.b < 130;
}
bool Light(const engine::Color32& p) {
    return p.r > 200 && p.g > 200 && p.b > 200;
}

TEST(ScreenshotRunner, ThePreRaceScreenShowsItsBannerAndStartButton) {
    for (const Size& size : kSizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        test::TempFolder folder;
        std::string skip;
        const auto image = Picture(folder / "prerace.png", size, 20, skip);
        if (!skip.empty()) {
            GTEST_SKIP() << skip;
        }
        ASSERT_TRUE(image);
        // The banner (620x120 at 150 above the centre): its lower-left inside corner.
        EXPECT_TRUE(OnPanel(At(*image, size, 0.5, 0.5, -290, 100)));
        // Its title's white letters somewhere along its middle row.
        bool letters = false;
        for (int x = -150; x <= 150 && !letters; x += 2) {
            letters = Light(At(*image, size, 0.5, 0.5, x, 170));
        }
        EXPECT_TRUE(letters) << "GET READY";
        // The start button (260x72, 60 above the bottom).
        EXPECT_TRUE(OnPanel(At(*image, size, 0.5, 0.0, -115, 70)));
    }
}

TEST(ScreenshotRunner, MidRaceTheRaceScreenShowsThePauseButtonAndAToast) {
    for (const Size& size : kSizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        test::TempFolder folder;
        std::string skip;
        // Five seconds in: a second past the start, the race music's title is up.
        const auto image = Picture(folder / "race.png", size, 300, skip);
        if (!skip.empty()) {
            GTEST_SKIP() << skip;
        }
        ASSERT_TRUE(image);
        // The pause button (76x76 in the top-right corner, 18 in) over the sky.
        EXPECT_TRUE(OnPanel(At(*image, size, 1.0, 1.0, -85, -85)));
        // The bars of its "II".
        bool bars = false;
        for (int x = -70; x <= -40 && !bars; ++x) {
            bars = Light(At(*image, size, 1.0, 1.0, x, -56));
        }
        EXPECT_TRUE(bars);
        // The music toast (560x64, centred 310 in and 140 down from the top-left).
        EXPECT_TRUE(OnPanel(At(*image, size, 0.0, 1.0, 50, -160)));
        bool words = false;
        for (int x = 150; x <= 470 && !words; x += 2) {
            words = Light(At(*image, size, 0.0, 1.0, x, -140));
        }
        EXPECT_TRUE(words) << "the track's title";
    }
}

// Mid-race, the whole HUD on the followed racer: its card, the mini race board of four rows (the
// followed racer's own row light, the three others dark), the touch controls over the world
// (the throttle button darkens what lies under it), the minimap with the road, the lap history
// and the rear-view mirror.
TEST(ScreenshotRunner, MidRaceTheHudShowsTheCardTheBoardAndTheTouchControls) {
    for (const Size& size : kSizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        test::TempFolder folder;
        std::string skip;
        // Ten seconds in: the start's toasts are gone.
        const auto image = Picture(folder / "hud.png", size, 600, skip);
        if (!skip.empty()) {
            GTEST_SKIP() << skip;
        }
        ASSERT_TRUE(image);
        // The card (380x86, 18 in from the top-left corner).
        EXPECT_TRUE(OnPanel(At(*image, size, 0.0, 1.0, 24, -96)));
        // The board's four rows (300 wide, 30 high, 2 apart, from 112 below the top right).
        int dark = 0;
        int light = 0;
        for (int row = 0; row < 4; ++row) {
            const engine::Color32 p = At(*image, size, 1.0, 1.0, -314, -112 - 15 - 32 * row);
            dark += OnPanel(p) ? 1 : 0;
            light += (p.r > 150 && p.g > 150 && p.b > 180) ? 1 : 0;
        }
        EXPECT_EQ(dark, 3);
        EXPECT_EQ(light, 1) << "the followed racer's row";
        // The throttle button (130x130, its bottom-right corner 250 in and 150 up from the
        // bottom-right) against the gap between it and the brake button.
        const engine::Color32 under = At(*image, size, 1.0, 0.0, -370, 160);
        const engine::Color32 beside = At(*image, size, 1.0, 0.0, -385, 160);
        EXPECT_LT(under.r + under.g + under.b + 60, beside.r + beside.g + beside.b);
        // The dashboard (230x112 in the bottom-right corner).
        EXPECT_TRUE(OnPanel(At(*image, size, 1.0, 0.0, -240, 24)));
        // The minimap's frame (180x180 under the card) and in it the road seen from above,
        // light on the map's dark ground.
        EXPECT_TRUE(OnPanel(At(*image, size, 0.0, 1.0, 21, -150)));
        int road = 0;
        for (int y = -284; y <= -124; y += 2) {
            for (int x = 26; x <= 190; x += 2) {
                const engine::Color32 p = At(*image, size, 0.0, 1.0, x, y);
                road += (p.r > 160 && p.g > 160 && p.b > 150) ? 1 : 0;
            }
        }
        EXPECT_GT(road, 0) << "the road on the minimap";
        // The lap history (300x112 under the board) and, in the chase view, the rear-view
        // mirror's frame (150x78, left of the reposition button).
        EXPECT_TRUE(OnPanel(At(*image, size, 1.0, 1.0, -314, -258)));
        EXPECT_TRUE(OnPanel(At(*image, size, 1.0, 1.0, -354, -57)));
    }
}

}  // namespace
