// The synthesised sounds: every recipe gives a sound in range, the engine loops are whole
// engine cycles that join without a jump, and their pitch follows the engine speed.
#include "tools/bake_sounds/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using sound_synth::EngineLoop;
using sound_synth::kSampleRate;

TEST(SoundSynth, EveryRecipeIsANonSilentSoundWithinFullScale) {
    std::set<std::string> names;
    for (const auto& recipe : sound_synth::Recipes()) {
        EXPECT_TRUE(names.insert(recipe.name).second) << "twice: " << recipe.name;
        const std::vector<float> samples = recipe.make();
        ASSERT_GT(samples.size(), static_cast<std::size_t>(kSampleRate / 50)) << recipe.name;
        float peak = 0.0f;
        for (const float s : samples) {
            ASSERT_TRUE(std::isfinite(s)) << recipe.name;
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_LE(peak, 1.0f) << recipe.name;
        EXPECT_GT(peak, 0.1f) << recipe.name;
    }
    for (const char* key : {"button_click", "button_hover", "checkpoint", "race_finish", "race_dq",
                            "show_popup", "hide_popup", "bike_change", "claim_reward",
                            "switch_scene", "switch_scene2", "switch_back", "power_up"}) {
        EXPECT_TRUE(names.count(key)) << key;
    }
}

TEST(SoundSynth, EngineLoopsJoinSmoothlyAndRiseWithTheEngineSpeed) {
    float lastCrossings = 0.0f;
    for (const int rpm : sound_synth::EngineLoopRpms()) {
        const std::vector<float> loop = EngineLoop(rpm, true);
        // The jump from the last sample to the first is no bigger than a step inside the loop.
        float biggestStep = 0.0f;
        for (std::size_t i = 1; i < loop.size(); ++i) {
            biggestStep = std::max(biggestStep, std::abs(loop[i] - loop[i - 1]));
        }
        EXPECT_LE(std::abs(loop.front() - loop.back()), biggestStep * 1.01f) << rpm;
        int crossings = 0;
        for (std::size_t i = 1; i < loop.size(); ++i) {
            crossings += (loop[i - 1] < 0.0f) != (loop[i] < 0.0f) ? 1 : 0;
        }
        const float perSecond =
            static_cast<float>(crossings) * kSampleRate / static_cast<float>(loop.size());
        EXPECT_GT(perSecond, lastCrossings) << rpm;
        lastCrossings = perSecond;
        // Not a pure tone: the loop is made of firing pulses that differ from one another.
        EXPECT_NE(EngineLoop(rpm, true), EngineLoop(rpm, false));
    }
}

}  // namespace
