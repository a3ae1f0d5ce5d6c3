// The game's mixer: its groups, exposed parameters in dB and Hz, and gains up the group chain.
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using engine::AudioMixer;

TEST(AudioMixer, StandardHasTheFiveGroupsUnderMaster) {
    const auto mixer = AudioMixer::Standard();
    ASSERT_EQ(mixer->groups().size(), 5u);
    // The order is part of the check: tests below reach groups by index, 0 for Master, 1 for Music
    // and 3 for Vehicle.
    const char* names[] = {"Master", "Music", "SFX", "Vehicle", "UI"};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(mixer->groups()[i]->name(), names[i]);
        // True on both sides for Master and false on both for the others, so just the first group
        // may lack a parent.
        EXPECT_EQ(mixer->groups()[i]->parent() == nullptr, i == 0) << names[i];
    }
    // Every group's path contains "Master"; only one contains "Vehicle".
    EXPECT_EQ(mixer->FindMatchingGroups("Master").size(), 5u);
    ASSERT_EQ(mixer->FindMatchingGroups("Vehicle").size(), 1u);
    EXPECT_EQ(mixer->FindMatchingGroups("Vehicle")[0]->name(), "Vehicle");
    EXPECT_TRUE(mixer->FindMatchingGroups("Nope").empty());
}

TEST(AudioMixer, ExposedParametersReachTheirGroups) {
    const auto mixer = AudioMixer::Standard();
    struct Case {
        const char* parameter;
        // Position of the expected group in groups().
        std::size_t group;
    };
    const Case cases[] = {{"master_volume", 0},
                          {"music_volume", 1},
                          {"sfx_volume", 2},
                          {"vehicle_sfx_volume", 3},
                          {"ui_volume", 4}};
    for (const Case& c : cases) {
        EXPECT_TRUE(mixer->SetFloat(c.parameter, -12.0f)) << c.parameter;
        EXPECT_FLOAT_EQ(mixer->groups()[c.group]->volumeDecibels(), -12.0f) << c.parameter;
        EXPECT_EQ(mixer->GetFloat(c.parameter), -12.0f) << c.parameter;
    }
    EXPECT_TRUE(mixer->SetFloat("vehicle_sfx_lowpass_frequency", 800.0f));
    EXPECT_FLOAT_EQ(mixer->groups()[3]->lowpassFrequency(), 800.0f);
    // The low-pass and the volume of one group are separate parameters, so setting the first
    // leaves the -12 dB from the loop in place.
    EXPECT_FLOAT_EQ(mixer->groups()[3]->volumeDecibels(), -12.0f);
}

TEST(AudioMixer, UnknownOrNonFiniteValuesChangeNothing) {
    const auto mixer = AudioMixer::Standard();
    EXPECT_FALSE(mixer->SetFloat("engine_volume", -3.0f));
    EXPECT_FALSE(mixer->GetFloat("engine_volume").has_value());
    EXPECT_FALSE(mixer->SetFloat("music_volume", std::numeric_limits<float>::quiet_NaN()));
    // The refused NaN leaves the starting 0 dB untouched.
    EXPECT_EQ(mixer->GetFloat("music_volume"), 0.0f);
}

TEST(AudioMixer, GainAndLowpassFollowTheChain) {
    const auto mixer = AudioMixer::Standard();
    // -6.0206 dB is a factor of 0.5. Vehicle multiplies its own with Master's, 0.5 * 0.5 = 0.25,
    // while Music has 0 dB of its own and gets 0.5.
    mixer->SetFloat("master_volume", -6.0206f);
    mixer->SetFloat("vehicle_sfx_volume", -6.0206f);
    // A reference into the mixer, so the later SetFloat calls show through it without another
    // lookup.
    const auto& vehicle = *mixer->groups()[3];
    EXPECT_NEAR(vehicle.EffectiveGain(), 0.25f, 1e-4f);
    EXPECT_NEAR(mixer->groups()[1]->EffectiveGain(), 0.5f, 1e-4f);
    mixer->SetFloat("master_volume", -144.0f);
    // Exactly zero, since -144 dB counts as silence, and a silent parent silences its child
    // whatever the child's own volume.
    EXPECT_EQ(vehicle.EffectiveGain(), 0.0f);
    mixer->SetFloat("vehicle_sfx_lowpass_frequency", 1200.0f);
    EXPECT_FLOAT_EQ(vehicle.EffectiveLowpass(), 1200.0f);
    // Music keeps the open value of 22000, because the cut-off was set on a sibling and not on a
    // group above it.
    EXPECT_FLOAT_EQ(mixer->groups()[1]->EffectiveLowpass(), 22000.0f);
}

}  // namespace
