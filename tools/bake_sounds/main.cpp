// bake_sounds OUTPUT_FOLDER
// Synthesises every sound of the game into OUTPUT_FOLDER as 16-bit WAV; runs as a build step.
#include <filesystem>
#include <iostream>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "tools/bake_sounds/SoundSynth.h"

int main(int argc, char** argv) {
    engine::Log::SetSink([](engine::LogType, std::string_view line) { std::cerr << line << "\n"; });
    if (argc != 2) {
        std::cerr << "usage: bake_sounds OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const auto& recipe : sound_synth::Recipes()) {
        const auto clip =
            engine::AudioClip::Create(recipe.name, recipe.make(), 1, sound_synth::kSampleRate);
        if (!clip || !engine::SaveWav(*clip, folder / (recipe.name + ".wav"))) {
            std::cerr << "bake_sounds: could not make " << recipe.name << "\n";
            return 1;
        }
    }
    return 0;
}
