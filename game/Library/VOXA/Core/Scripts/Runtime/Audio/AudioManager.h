#pragma once
// The kit's one-shot player, on a persistent object: a sound by key from the audio settings'
// sound list, on a short-lived source routed to a mixer group, 2D or at a position (linear
// roll-off to 50 m), destroyed when the clip ends.
#include <optional>
#include <string>

#include "engine/math/Vector.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/AudioGroup.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Singleton.h"

namespace engine {
class AudioMixer;
}

namespace VOXA {

struct SoundList;

class AudioManager : public Singleton<AudioManager> {
public:
    std::shared_ptr<engine::AudioMixer> Mixer() const;
    std::shared_ptr<SoundList> sounds() const;

    void Play(const std::string& key, AudioGroup group,
              std::optional<engine::Vector3> position = std::nullopt);
    void Play(const std::string& key, const std::string& groupName,
              std::optional<engine::Vector3> position = std::nullopt);
};

}  // namespace VOXA
