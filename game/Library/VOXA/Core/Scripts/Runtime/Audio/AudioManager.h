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

    // The race camera view's level (linear 0..1) and low-pass cut-off (Hz) for the vehicle
    // sounds. The manager is the one writer of "vehicle_sfx_volume": the view level applies on
    // top of the player's own Vehicle volume, so a change of view never overwrites that setting.
    void SetViewVehicleSound(float volume, float lowPassFrequency);
    float ViewVehicleLevel() const { return _viewVehicleLevel; }

private:
    float _viewVehicleLevel = 1.0f;
};

}  // namespace VOXA
