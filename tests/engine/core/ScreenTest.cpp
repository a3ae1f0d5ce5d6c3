/*
 * Checks the screen settings: their defaults, that what is set reads back, and that bad sizes are
 * refused. The settings are static and shared by the whole process, so the fixture resets them
 * before and after each test. A refused size must leave the last accepted values in place.
 */
#include "engine/core/Screen.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/LogCapture.h"

namespace {

using engine::Screen;

class ScreenTest : public ::testing::Test {
protected:
    ScreenTest() { Screen::ResetToDefaults(); }
    ~ScreenTest() override { Screen::ResetToDefaults(); }
};

TEST_F(ScreenTest, StartsAsALandscapePhoneWindow) {
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_FALSE(Screen::fullScreen());
    EXPECT_EQ(Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);
    EXPECT_GT(Screen::dpi(), 0.0f);
    const auto modes = Screen::resolutions();
    ASSERT_FALSE(modes.empty());
    // Compares neighbours strictly, so two modes of equal height would fail as well.
    for (std::size_t i = 1; i < modes.size(); ++i) {
        EXPECT_LT(modes[i - 1].height, modes[i].height) << "smallest first";
    }
}

TEST_F(ScreenTest, SettingsAreKeptAndBadSizesRefused) {
    Screen::SetResolution(1920, 1080, true);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_TRUE(Screen::fullScreen());
    // One bad side is enough to refuse the whole call: the size stays and full screen is not
    // switched off. The log capture is made anew in each round, so both calls must give their own
    // warning.
    for (const auto& [w, h] : {std::pair{0, 720}, std::pair{1280, -1}}) {
        test::LogCapture log;
        Screen::SetResolution(w, h, false);
        EXPECT_TRUE(log.Has(engine::LogType::Warning, {"ignoring resolution"}));
        EXPECT_EQ(Screen::width(), 1920);
        EXPECT_EQ(Screen::height(), 1080);
        EXPECT_TRUE(Screen::fullScreen());
    }
    Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    Screen::SetOrientation(engine::ScreenOrientation::AutoRotation);
    Screen::SetResolutions({{800, 480, 60}});
    // The current mode need not be in the list, which holds only 800x480 at this point.
    Screen::SetCurrentResolution({2400, 1080, 120});
    EXPECT_EQ(Screen::sleepTimeout(), -1);
    EXPECT_EQ(Screen::orientation(), engine::ScreenOrientation::AutoRotation);
    EXPECT_EQ(Screen::resolutions(), (std::vector<engine::Resolution>{{800, 480, 60}}));
    EXPECT_EQ(Screen::currentResolution(), (engine::Resolution{2400, 1080, 120}));
}

}  // namespace
