// The skin, rider gear and upgrade screens and the cash popup as the program draws them
// (--screenshot under xvfb-run, --screen NAME): each stands over the garage stage's showroom.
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

// Gives back the picture, or none. A filled skip means this machine cannot draw, so callers look
// at skip first and at the result second; any other failed run is reported here as a test failure.
std::optional<engine::PixelBuffer> Picture(const std::filesystem::path& path,
                                           const std::string& screen, std::string& skip) {
    if (Shell("command -v xvfb-run").status != 0) {
        skip = "xvfb-run is not installed (scripts/deps installs it)";
        return std::nullopt;
    }
    // The profile folder lies beside the picture, so a caller with a new temp folder starts from a
    // new profile. With -a, xvfb-run picks a free display number and does not clash with another
    // one running.
    const ShellRun run =
        Shell(std::string(test::kNoDriverLeakCheck) +
              "BIKERACE_DATA_DIR=" + (path.parent_path() / "data").string() +
              " xvfb-run -a -s '-screen 0 1280x720x24' " BIKERACE_APP " --screenshot " +
              path.string() + " --screen " + screen + " --frames 60");
    if (run.status != 0 && run.output.find("needs OpenGL") != std::string::npos) {
        skip = "no OpenGL 3.3 under Xvfb: " + run.output;
        return std::nullopt;
    }
    EXPECT_EQ(run.status, 0) << run.output;
    return engine::ReadPng(path);
}

std::string Text(const engine::Color32& p) {
    return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b);
}
// The gold of a selected tile's border or a tab's mark.
bool Gold(const engine::Color32& p) {
    // 230,142,37 passes, as 230 > 117 and 142 > 77; a grey never does, its channels being equal.
    return p.r > p.b + 80 && p.g > p.b + 40;
}
bool Green(const engine::Color32& p) {
    // Gold fails here: in 230,142,37 the green would have to be above 270.
    return p.g > p.r + 40 && p.g > p.b + 20;
}

struct Spot {
    int x, y;  // y counts from the bottom of the picture
    bool (*looks)(const engine::Color32&);
    const char* what;
};

TEST(GarageScreensPicture, EachScreenShowsItsOwnWidgetsOverTheShowroom) {
    const struct {
        const char* screen;
        // Both places are always checked, so a screen with a single spot of interest lists it
        // twice.
        Spot spots[2];
    } cases[] = {
        {"CustomizeScene", {{58, 100, Gold, "the worn skin's tile"}, {58, 100, Gold, ""}}},
        {"RacerScene",
         {{58, 100, Gold, "the worn helmet's tile"}, {160, 189, Gold, "the helmet tab's mark"}}},
        {"UpgradeScene", {{1120, 69, Green, "next button"}, {42, 554, Gold, "top-speed tab"}}},
        {"NotEnoughCashPopup", {{752, 245, Green, "watch-ad button"}, {752, 245, Green, ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        test::TempFolder folder;
        std::string skip;
        const auto image = Picture(folder / "shot.png", c.screen, skip);
        if (!skip.empty()) {
            // Leaves the whole test, not just this screen: what stopped one picture would stop the
            // rest.
            GTEST_SKIP() << skip;
        }
        ASSERT_TRUE(image);
        for (const Spot& spot : c.spots) {
            const engine::Color32 pixel = image->At(spot.x, spot.y);
            EXPECT_TRUE(spot.looks(pixel)) << spot.what << ": " << Text(pixel);
        }
    }
}

}  // namespace
