// The race's popups in the program's own pictures under xvfb-run: the boot, a campaign race
// started from the menus (its connectivity probe answered 204 by a loopback server), then the
// pause popup and the result popup over it, each as the game opens it (--screen). Skipped only
// when xvfb-run is not installed or the X server offers no OpenGL 3.3.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/PixelBuffer.h"
#include "support/LoopbackServer.h"
#include "support/Shell.h"
#include "support/TempFolder.h"

namespace {

using test::Shell;
using test::ShellRun;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

std::optional<engine::PixelBuffer> Picture(const std::filesystem::path& path,
                                           const std::string& screen, std::string& skip) {
    if (Shell("command -v xvfb-run").status != 0) {
        skip = "xvfb-run is not installed (scripts/deps installs it)";
        return std::nullopt;
    }
    test::LoopbackServer probe;
    probe.server().Get("/generate_204", [](const httplib::Request&, httplib::Response& answer) {
        answer.status = 204;
    });
    probe.Start();
    const ShellRun run = Shell(
        std::string(test::kNoDriverLeakCheck) + "BIKERACE_PROBE_URL=" + probe.Url("/generate_204") +
        " BIKERACE_DATA_DIR=" + (path.parent_path() / "data").string() +
        " xvfb-run -a -s '-screen 0 1280x720x24' " BIKERACE_APP " --screenshot " + path.string() +
        " --screen " + screen + " --frames 30");
    if (run.status != 0 && run.output.find("needs OpenGL") != std::string::npos) {
        skip = "no OpenGL 3.3 under Xvfb: " + run.output;
        return std::nullopt;
    }
    EXPECT_EQ(run.status, 0) << run.output;
    return engine::ReadPng(path);
}

// A point of the popup's layout: a fraction of the screen across and up (rows from the bottom).
engine::Color32 At(const engine::PixelBuffer& image, double x, double y) {
    return image.At(static_cast<int>(x * kWidth), static_cast<int>(y * kHeight));
}

// Mostly green, blue or dark, as the popups' panels and buttons are drawn.
bool Green(const engine::Color32& p) {
    return p.g > p.r + 40 && p.g > p.b + 30;
}
bool Blue(const engine::Color32& p) {
    return p.b > p.r + 60 && p.b > p.g + 20;
}
bool Dark(const engine::Color32& p) {
    return p.r < 40 && p.g < 40 && p.b < 50;
}

TEST(RaceEndPopupsPicture, ThePausePopupOverTheRaceShowsItsThreeButtons) {
    test::TempFolder folder;
    std::string skip;
    const auto image = Picture(folder / "pause.png", "PausePopup", skip);
    if (!skip.empty()) {
        GTEST_SKIP() << skip;
    }
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, kWidth);
    // The card in the middle third; continue (green) above restart (blue), beside the captions.
    EXPECT_TRUE(Dark(At(*image, 0.37, 0.52))) << "the card";
    EXPECT_TRUE(Green(At(*image, 0.40, 0.2 + 0.6 * 0.65))) << "continue";
    EXPECT_TRUE(Blue(At(*image, 0.40, 0.2 + 0.6 * 0.41))) << "restart";
}

TEST(RaceEndPopupsPicture, TheResultPopupOverTheRaceShowsItsCardAndBonusButton) {
    test::TempFolder folder;
    std::string skip;
    const auto image = Picture(folder / "result.png", "ResultPopup", skip);
    if (!skip.empty()) {
        GTEST_SKIP() << skip;
    }
    ASSERT_TRUE(image);
    // The card, and the bonus button (green) across its lower part.
    EXPECT_TRUE(Dark(At(*image, 0.32, 0.5))) << "the card";
    EXPECT_TRUE(Green(At(*image, 0.34, 0.1 + 0.8 * 0.22))) << "the bonus button";
}

}  // namespace
