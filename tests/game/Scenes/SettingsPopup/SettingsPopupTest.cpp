// The settings popup: its sliders act at once on the kit's mixer and the save record (music
// alone; effects with interface sounds), the control toggles pick the race's touch controls.
#include "game/Scenes/SettingsPopup/SettingsPopup.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Scenes/SettingsPopup/SettingsVolumes.h"
#include "game/Scripts/User/UserInfo.h"
#include "game/support/KitAudio.h"
#include "game/support/MenuWorld.h"

namespace {

class SettingsPopupTest : public ::testing::Test {
protected:
    // The save record is a singleton, so it is reset before and after each test to keep stored
    // volumes from leaking into the next. The members are built before this body runs, menu first
    // and audio second.
    SettingsPopupTest() {
        VOXA::SaveData::ResetInstance();
        audio.Install(*VOXA::VOXACore::Instance());
        // As in the game, the kit's audio manager outlives the screens' scene loads.
        engine::DontDestroyOnLoad(audio.manager->gameObject());
    }
    ~SettingsPopupTest() override { VOXA::SaveData::ResetInstance(); }

    // As the top bar's settings button does.
    void OpenSettings() {
        menu.navigation->PopUp(ScenePath::SettingsPopup);
        menu.Settle();
    }
    float Saved(VOXA::AudioGroup group) {
        return VOXA::SaveData::Instance().gameSettingsData.volumes[group];
    }
    // A parameter that the mixer does not know reads as 99, far from the levels expected here.
    float Mixer(const char* parameter) { return audio.mixer->GetFloat(parameter).value_or(99.0f); }

    game_test::MenuWorld menu;
    game_test::KitAudio audio;
};

TEST_F(SettingsPopupTest, SlidersActAtOnceAndAreStored) {
    // The volume is stored before the popup opens, so the slider can show 0.4 only by reading the
    // record.
    VOXA::SaveData::Instance().gameSettingsData.volumes[VOXA::AudioGroup::Music] = 0.4f;
    menu.Open();
    OpenSettings();
    auto* popup = menu.Controller<SettingsPopup>(ScenePath::SettingsPopup);
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(popup->music->value(), 0.4f);
    EXPECT_EQ(popup->version->text(), std::string("v") + SettingsPopup::kVersion);
    // These two levels are noted before any slider moves, to show at the end that neither slider
    // reaches them.
    const float master = Mixer("master_volume");
    const float vehicle = Mixer("vehicle_sfx_volume");

    popup->music->SetValue(0.0f);
    // The logarithm of 0 has no finite value, so silence is held at a floor of -144 dB.
    EXPECT_FLOAT_EQ(Mixer("music_volume"), -144.0f);
    EXPECT_FLOAT_EQ(Saved(VOXA::AudioGroup::Music), 0.0f);

    popup->sound->SetValue(0.1f);
    // Decibels are 20 times the base-10 logarithm of the volume, so 0.1 gives -20. One slider
    // drives both groups, and both are saved.
    EXPECT_NEAR(Mixer("sfx_volume"), -20.0f, 1e-4);
    EXPECT_NEAR(Mixer("ui_volume"), -20.0f, 1e-4);
    EXPECT_FLOAT_EQ(Saved(VOXA::AudioGroup::SFX), 0.1f);
    EXPECT_FLOAT_EQ(Saved(VOXA::AudioGroup::UI), 0.1f);
    EXPECT_FLOAT_EQ(Mixer("master_volume"), master);
    EXPECT_FLOAT_EQ(Mixer("vehicle_sfx_volume"), vehicle);
}

TEST_F(SettingsPopupTest, BadVolumesAreHeldToTheRange) {
    // No popup is opened here: the limits belong to SettingsVolumes itself, so they hold for any
    // caller. NaN is stored as silence.
    SettingsVolumes::SetMusic(std::nanf(""));
    EXPECT_FLOAT_EQ(Saved(VOXA::AudioGroup::Music), 0.0f);
    // A low volume goes in first, so that the 1.0 found afterwards must come from limiting 3.0 and
    // not from a value that was already there.
    SettingsVolumes::SetSound(0.1f);
    SettingsVolumes::SetSound(3.0f);
    EXPECT_FLOAT_EQ(Saved(VOXA::AudioGroup::SFX), 1.0f);
    EXPECT_FLOAT_EQ(Mixer("sfx_volume"), 0.0f) << "full volume, 0 dB";
}

TEST_F(SettingsPopupTest, OnlyTheToggleSwitchedOnSetsTheControlType) {
    menu.Open();
    OpenSettings();
    auto* popup = menu.Controller<SettingsPopup>(ScenePath::SettingsPopup);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->controlToggles.size(), 3u);
    EXPECT_TRUE(popup->controlToggles[0]->isOn()) << "Touch, the current type";
    // The toggle's index is the control type, so the third one sets 2, Tilt. The race's input
    // settings must follow along with the saved type.
    popup->controlToggles[2]->SetIsOn(true);
    EXPECT_EQ(UserInfo::Instance().controlType, 2);
    EXPECT_EQ(VOXA::VOXACore::Instance()->InputSettings().mobileControlType,
              VOXA::MobileControlType::Tilt);
    EXPECT_FALSE(popup->controlToggles[0]->isOn());
    // Switching one toggle on switches another off, so if switching off also set a type, the old
    // toggle could overwrite the new choice.
    popup->controlToggles[2]->SetIsOn(false);
    EXPECT_EQ(UserInfo::Instance().controlType, 2) << "switching off sets nothing";
}

}  // namespace
