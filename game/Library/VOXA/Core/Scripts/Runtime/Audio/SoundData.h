#pragma once
// One named sound: the key the kit and the game ask for, and its clip (none when unassigned).
#include <memory>
#include <string>

namespace engine {
class AudioClip;
}

namespace VOXA {

struct SoundData {
    std::string name;
    std::shared_ptr<engine::AudioClip> clip;
};

}  // namespace VOXA
