#pragma once
// The game's sounds, made from nothing but arithmetic: engine loops built from the firing
// pulses of a four-cylinder bike at a few engine speeds, tyre, wind, scrape, impact, glass and
// interface sounds, and a few music tracks. Each sound is a pure function of its name (seeded
// noise), so a bake is the same every time. Mono at kSampleRate.
#include <functional>
#include <string>
#include <vector>

namespace sound_synth {

inline constexpr int kSampleRate = 44100;

struct Recipe {
    std::string name;
    std::function<std::vector<float>()> make;
};

// Every sound the game loads, by file name (without ".wav").
const std::vector<Recipe>& Recipes();

// The engine loops' speeds (revolutions per minute), low to high; the loops are named
// "engine_on_<rpm>" (under load) and "engine_off_<rpm>" (coasting).
const std::vector<int>& EngineLoopRpms();

// One engine loop: a whole number of engine cycles close to a second, so it loops seamlessly.
std::vector<float> EngineLoop(int rpm, bool onLoad);

}  // namespace sound_synth
