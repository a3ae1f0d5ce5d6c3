// The menus' sounds go to the kit's audio manager in the UI group, the click being the UI
// settings' key; nothing plays without a manager or for a blank key.
#include "game/Scripts/Common/UISounds.h"

#include <gtest/gtest.h>

#include "game/support/KitAudio.h"
#include "support/KitWorld.h"

namespace {

class UISoundsTest : public ::testing::Test {
protected:
    UISoundsTest() : hub(kit.UseCodeHub()) {}

    testing_support::KitWorld kit;
    VOXA::VOXACore& hub;
    game_test::KitAudio audio;
};

TEST_F(UISoundsTest, KeysAndTheClickPlayOnTheUIGroup) {
    audio.Install(hub, {"button_click", "power_up", "soft_click"});
    UISounds::PlaySound("power_up");
    UISounds::PlaySound("");
    UISounds::PlayButtonClick();
    hub.uiSettings->buttonClickSound = "soft_click";
    UISounds::PlayButtonClick();
    EXPECT_EQ(audio.sounds(),
              (std::vector<std::string>{"power_up@4", "button_click@4", "soft_click@4"}));
}

TEST_F(UISoundsTest, WithoutAnAudioManagerNothingPlays) {
    UISounds::PlaySound("power_up");
    UISounds::PlayButtonClick();
    EXPECT_TRUE(audio.sounds().empty());
}

}  // namespace
