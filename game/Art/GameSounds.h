#pragma once
// The game's sound content, from the sounds the build baked: the mixer ("MainMixer"), the
// vehicles' events, the kit's one-shot list (the menus' and the race's keys) and its music
// playlists (the kit's audio and music managers, persistent objects of the start-up, play
// them). Installed once by the windowed program after it opened the audio device and before
// the start-up; without it everything stays silent.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class AudioClip;
}

namespace game {

class GameSounds {
public:
    static void Install(const std::filesystem::path& folder);
    // A baked clip by name (cached), or none after a log line when it is missing.
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name);
    static bool Installed();
};

}  // namespace game
