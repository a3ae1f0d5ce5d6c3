// Pictures under Xvfb of the daily rewards, the shop, its two offers, the settings and rating
// popups and the survey, each reached by the program's --screen route: one spot of each shows its
// main button (or the music slider's fill) in the menus' accent colour.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/PixelBuffer.h"
#include "support/Shell.h"
#include "support/TempFolder.h"

namespace {

bool Near(const engine::Color32& p, int r, int g, int b) {
    const auto close = [](int a, int e) { return a >= e - 30 && a <= e + 30; };
    return close(p.r, r) && close(p.g, g) && close(p.b, b);
}

std::string Rgb(const engine::Color32& p) {
    return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b);
}

struct Spot {
    const char* screen;
    int x;
    int y;  // from the bottom
};

// One run of the program per screen, so that each stays short.
class MetaScreenPictures : public ::testing::TestWithParam<Spot> {};

TEST_P(MetaScreenPictures, TheScreenShowsItsMainButton) {
    if (test::Shell("command -v xvfb-run").status != 0) {
        GTEST_SKIP() << "xvfb-run is not installed (scripts/deps installs it)";
    }
    const Spot& c = GetParam();
    test::TempFolder folder;
    const std::filesystem::path path = folder / (std::string(c.screen) + ".png");
    const test::ShellRun run = test::Shell(
        std::string(test::kNoDriverLeakCheck) + "BIKERACE_DATA_DIR=" + (folder / "data").string() +
        " xvfb-run -a -s '-screen 0 1280x720x24' " BIKERACE_APP " --screenshot " + path.string() +
        " --screen " + c.screen + " --frames 60");
    if (run.status != 0 && run.output.find("needs OpenGL") != std::string::npos) {
        GTEST_SKIP() << "no OpenGL 3.3 under Xvfb: " << run.output;
    }
    ASSERT_EQ(run.status, 0) << run.output;
    const auto image = engine::ReadPng(path);
    ASSERT_TRUE(image);
    EXPECT_TRUE(Near(image->At(c.x, c.y), 255, 158, 41)) << Rgb(image->At(c.x, c.y));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MetaScreenPictures,
    ::testing::Values(Spot{"DailyRewardScene", 191, 245},     // day 1's claim button
                      Spot{"ShopScene", 230, 214},            // the beginner bundle's price
                      Spot{"BeginnerBundlePopup", 640, 221},  // the offer's price button
                      Spot{"NoAdsBundlePopup", 640, 221},
                      Spot{"SettingsPopup", 600, 508},  // the music slider's fill
                      Spot{"RatingPopup", 760, 273},    // the rate button
                      Spot{"SurveyScene", 540, 60}),    // the play button, after loading
    [](const ::testing::TestParamInfo<Spot>& info) { return std::string(info.param.screen); });

}  // namespace
