// The racing kit's own car as the program offers it: --vehicle kitcar puts every racer in one,
// headless (a whole race every car finishes) and in the window (a screenshot under Xvfb of the
// cars on the grid's mirror).
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "app/CommandLine.h"
#include "engine/render/PixelBuffer.h"
#include "support/Shell.h"
#include "support/TempFolder.h"

namespace {

// An empty name given outright is an error, while leaving the option out is fine and keeps the
// vehicle empty.
TEST(KitCarRunner, VehicleOptionTakesTheKitCarOnly) {
    struct Case {
        const char* value;
        bool ok;
    } const cases[] = {{"kitcar", true}, {"truck", false}, {"", false}};
    for (const Case& c : cases) {
        const app::CommandLine line = app::ParseCommandLine({"--vehicle", c.value});
        EXPECT_EQ(line.error.empty(), c.ok) << c.value;
        if (c.ok) {
            EXPECT_EQ(line.vehicle, c.value);
        }
    }
    EXPECT_EQ(app::ParseCommandLine({}).vehicle, "");
}

TEST(KitCarRunner, AHeadlessRaceOfKitCarsCompletes) {
    const test::ShellRun run =
        test::Shell(std::string(BIKERACE_APP) +
                    " --headless --race --level 0 --laps 1 --opponents 3 --vehicle kitcar");
    EXPECT_EQ(run.status, 0) << run.output.substr(0, 400);
    EXPECT_NE(run.output.find("\"completed\": true"), std::string::npos);
    int cars = 0;
    // Each search starts one character past the last hit; from the hit itself it would find the
    // same text for ever.
    for (std::size_t at = run.output.find("\"bike\": \"Kit Car\""); at != std::string::npos;
         at = run.output.find("\"bike\": \"Kit Car\"", at + 1)) {
        ++cars;
    }
    // Three opponents and the player make four, so one racer on another vehicle fails the test.
    // The output is cut to keep the message readable.
    EXPECT_EQ(cars, 4) << run.output.substr(0, 2000);
}

TEST(KitCarRunner, AScreenshotShowsTheKitCarsOnTheMirror) {
    if (test::Shell("command -v xvfb-run").status != 0) {
        GTEST_SKIP() << "xvfb-run is not installed (scripts/deps installs it)";
    }
    test::TempFolder folder;
    const auto path = folder / "kitcar.png";
    const test::ShellRun run = test::Shell(
        std::string(test::kNoDriverLeakCheck) + "BIKERACE_DATA_DIR=" + (folder / "data").string() +
        " xvfb-run -a -s '-screen 0 1280x720x24' " BIKERACE_APP " --screenshot " + path.string() +
        " --frames 300 --size 320x180 --level 0 --vehicle kitcar");
    // Only a failed run that names OpenGL is a reason to skip; any other failure goes on to the
    // assertion below.
    if (run.status != 0 && run.output.find("needs OpenGL") != std::string::npos) {
        GTEST_SKIP() << "no OpenGL 3.3 under Xvfb: " << run.output;
    }
    ASSERT_EQ(run.status, 0) << run.output;
    const auto image = engine::ReadPng(path);
    ASSERT_TRUE(image);
    std::set<std::uint32_t> colours;
    int red = 0;
    for (const engine::Color32& p : image->pixels) {
        // Packs a pixel into one number, 200,30,20 becoming 0xC81E14, so the set keeps one entry
        // for each distinct colour.
        colours.insert(static_cast<std::uint32_t>(p.r) << 16 |
                       static_cast<std::uint32_t>(p.g) << 8 | p.b);
        // Strong red with little green and blue: 200,30,20 counts, while an orange such as
        // 255,158,41 does not, its green being over the limit.
        red += p.r > 150 && p.g < 80 && p.b < 80 ? 1 : 0;
    }
    // A blank or flat frame has only a few colours and fails here, whatever its shade.
    EXPECT_GT(colours.size(), 50u);
    // 200 of the picture's 57,600 pixels is about a third of a percent, so the cars may be small
    // in view.
    EXPECT_GT(red, 200) << "the kit cars' red paint is in the picture";
}

}  // namespace
