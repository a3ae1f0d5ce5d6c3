// Small widgets of the kit's front end: the frame-rate readout (steady rates, and no division
// by zero on a frame that took no time), the win percentage, the experience gauge at the top
// of its curve, the rewards gauge's fill, option stepping and the tab strip.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/FPSText.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/GameSettingsEntryUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/PlayerStatsUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceRewardsScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/TabController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/XPGauge.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "support/KitWorld.h"

namespace {

// Format puts the rate in {0} and the frame time in milliseconds in {1}. A frame of 1/60 s gives 1
// / 0.01667 = 60 fps and 0.01667 * 1000 = 16.67, shown as 16.7 ms. A frame of zero length has no
// rate, so it must read 0 rather than infinity.
TEST(FPSText, TheLabelReadsTheSmoothedRateAndTimeAndZeroForAFrameOfNoTime) {
    const struct {
        float deltaTime;
        const char* shown;
    } cases[] = {{1.0f / 60.0f, "60 fps\n16.7 ms"},
                 {1.0f / 30.0f, "30 fps\n33.3 ms"},
                 {0.0f, "0 fps\n0.0 ms"}};
    for (const auto& c : cases) {
        EXPECT_EQ(VOXA::FPSText::Format("{0} fps\n{1} ms", c.deltaTime), c.shown);
    }
}

TEST(FPSText, AtASteadySixtyFramesTheReadoutSettlesAndTheFirstFrameIsWritten) {
    testing_support::KitWorld kit;
    engine::GameObject& object = engine::GameObject::Create("FPS");
    auto& label = object.AddComponent<engine::Text>();
    auto& readout = object.AddComponent<VOXA::FPSText>();
    readout.fpsText = label;
    // One frame is enough for the label to be written, so a player does not see an empty readout
    // while the smoothing gathers samples.
    kit.world.Step(1, 1.0 / 60.0);
    EXPECT_FALSE(label.text().empty()) << "the first rewrite is on the first frame";
    EXPECT_EQ(label.text().find("inf"), std::string::npos) << label.text();
    // 180 more frames at 1/60 s make three seconds of steady time. By then the smoothed value must
    // have settled closely enough for the rounded text to match exactly.
    kit.world.Step(180, 1.0 / 60.0);
    EXPECT_EQ(label.text(), "60 fps\n16.7 ms");
}

// With no races the divisor becomes 1, so 0 wins of 0 reads 0% and 2 wins of 0 reads 200%.
// Otherwise it is plain division: 1 of 3 is 33.3, shown as 33%.
TEST(PlayerStatsUI, TheWinPercentageCountsNoRacesAsOne) {
    const struct {
        int wins;
        int races;
        const char* shown;
    } cases[] = {{4, 8, "50%"}, {0, 0, "0%"}, {2, 0, "200%"}, {1, 3, "33%"}, {3, 3, "100%"}};
    for (const auto& c : cases) {
        EXPECT_EQ(VOXA::PlayerStatsUI::WinRatioText(c.wins, c.races), c.shown)
            << c.wins << " of " << c.races;
    }
}

TEST(XPGauge, TheShareOfALevelRestartsAtEachLevelAndStandsFullAtTheTop) {
    testing_support::KitWorld kit;
    VOXA::VOXACore& hub = kit.UseCodeHub();
    // Read takes only the XP total and gets its curve from the hub's settings, so the hub and
    // curve must be in place before the first call.
    hub.generalSettings->playerXPCurve = std::make_shared<VOXA::XPCurve>();
    for (const int xp : {0, 500, 1000, 50000, 99999}) {
        const VOXA::XPGauge::Reading reading = VOXA::XPGauge::Read(xp);
        EXPECT_GE(reading.fraction, 0.0f) << xp;
        // Below the top the fraction stays under 1: a total that completes a level already counts
        // towards the next one.
        EXPECT_LT(reading.fraction, 1.0f) << xp;
        EXPECT_GE(reading.toNextLevel, 0) << xp;
    }
    // Past the curve's last level there is nothing between one level and the next.
    const VOXA::XPGauge::Reading top = VOXA::XPGauge::Read(200000);
    EXPECT_EQ(top.level, 100);
    EXPECT_EQ(top.fraction, 1.0f);
    EXPECT_EQ(top.toNextLevel, 0);
    // A flat curve too.
    hub.generalSettings->playerXPCurve->curve =
        engine::AnimationCurve{engine::Keyframe{1.0f, 0.0f, 0.0f, 0.0f}};
    // A curve with a single key has the same value everywhere, so the span between two levels is
    // zero. Read must not divide by it, and reports a full gauge instead.
    const VOXA::XPGauge::Reading flat = VOXA::XPGauge::Read(10);
    EXPECT_FALSE(std::isnan(flat.fraction));
    EXPECT_EQ(flat.fraction, 1.0f);
}

// The fill is linear over five seconds: at 2.5 s, half of the 600 gained is added to 1000, giving
// 1300. Times before the start or past the end are held to the old and new totals.
TEST(RaceRewardsScreen, TheGaugeFillsFromTheOldTotalToExactlyTheNewInFiveSeconds) {
    const struct {
        float elapsed;
        int shown;
    } cases[] = {{0.0f, 1000}, {2.5f, 1300}, {5.0f, 1600}, {9.0f, 1600}, {-1.0f, 1000}};
    for (const auto& c : cases) {
        EXPECT_EQ(VOXA::RaceRewardsScreen::FillValue(1000, 1600, c.elapsed), c.shown) << c.elapsed;
    }
}

TEST(GameSettingsEntryUI, SteppingWrapsWithLoopAndStopsAtTheEndsWithout) {
    testing_support::KitWorld kit;
    auto& entry = engine::GameObject::Create("Entry").AddComponent<VOXA::GameSettingsEntryUI>();
    const struct {
        bool loop;
        int index;
        int direction;
        int expected;
    } cases[] = {{true, 0, -1, 2},  {true, 2, 1, 0},  {true, 1, 1, 2},
                 {false, 0, -1, 0}, {false, 2, 1, 2}, {false, 1, -1, 0}};
    for (const auto& c : cases) {
        entry.loop = c.loop;
        // The last argument is the number of options, so valid indices run from 0 to 2. Stepping
        // back from 0 gives 2 with loop and stays at 0 without.
        EXPECT_EQ(entry.Step(c.index, c.direction, 3), c.expected)
            << c.loop << " " << c.index << " " << c.direction;
    }
}

// Builds a strip with three tab buttons as its children, each wired to a page of its own. The raw
// pointers refer to components owned by their game objects.
class Tabs : public ::testing::Test {
protected:
    Tabs() {
        kit.UseCodeHub();
        engine::GameObject& strip = engine::GameObject::Create("Strip");
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& button = engine::GameObject::Create("Tab" + std::to_string(i));
            button.transform().SetParent(&strip.transform());
            button.AddComponent<engine::Button>();
            auto& tabButton = button.AddComponent<VOXA::TabButton>();
            engine::GameObject& page = engine::GameObject::Create("Page" + std::to_string(i));
            page.AddComponent<engine::CanvasGroup>();
            tabButton.tab = page.AddComponent<VOXA::Tab>();
            buttons[i] = &tabButton;
        }
        // The controller is added once the buttons are parented and wired, and the step then lets
        // it start. Nothing here hands it the buttons, which is why the test first checks that it
        // holds three.
        controller = &strip.AddComponent<VOXA::TabController>();
        kit.world.Step();
    }

    // Gives -1 when the selection is none of the three buttons, null included, so a lost selection
    // fails the comparison instead of passing as tab 0.
    int SelectedIndex() const {
        for (int i = 0; i < 3; ++i) {
            if (controller->Selected() == buttons[i]) {
                return i;
            }
        }
        return -1;
    }

    testing_support::KitWorld kit;
    VOXA::TabButton* buttons[3] = {};
    VOXA::TabController* controller = nullptr;
};

TEST_F(Tabs, TheTabInputStepsToTheNeighboursAndHoldsAtEitherEnd) {
    ASSERT_EQ(controller->Buttons().size(), 3u);
    const struct {
        int direction;
        int selected;
    } steps[] = {{0, 0}, {-1, 0}, {1, 1}, {1, 2}, {1, 2}, {-1, 1}};
    // The steps build on each other, each starting from the tab the previous one left selected.
    // The second +1 reaches index 2, the third stays there, and -1 goes back to 1.
    for (const auto& step : steps) {
        VOXA::InputManager::TabChangedEvent.Invoke(step.direction);
        EXPECT_EQ(SelectedIndex(), step.selected) << step.direction;
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(buttons[i]->tab->IsOpen(), i == 1) << i;
    }
    // The selected button's going selects the first one left.
    buttons[1]->gameObject().SetActive(false);
    // No frame is stepped in between, so the new selection has to be made while the button is
    // being deactivated.
    EXPECT_EQ(SelectedIndex(), 0);
}

}  // namespace
