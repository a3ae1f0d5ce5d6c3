/*
 * Looks up a sound by key and plays it on a source object of its own, which AutoDestroyAudiosource
 * later removes. It also passes the camera view's vehicle sound settings to the mixer. Without a
 * core, a sound list or a mixer, the calls that need one do nothing audible.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/AudioManager.h"

#include <algorithm>

#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/AutoDestroyAudiosource.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/SoundList.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/AudioHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace VOXA {

std::shared_ptr<engine::AudioMixer> AudioManager::Mixer() const {
    return Helpers::AudioHelper::Mixer();
}

std::shared_ptr<SoundList> AudioManager::sounds() const {
    const VOXACore* core = VOXACore::Instance();
    return core ? core->AudioSettings().sounds : nullptr;
}

void AudioManager::Play(const std::string& key, AudioGroup group,
                        std::optional<engine::Vector3> position) {
    if (key.empty()) {
        return;
    }
    // The group's table name is what the other overload uses for routing.
    Play(key, std::string(kAudioGroupNames.NameOrNumber(group)), position);
}

void AudioManager::Play(const std::string& key, const std::string& groupName,
                        std::optional<engine::Vector3> position) {
    const std::shared_ptr<SoundList> list = sounds();
    if (!list) {
        Logger::Log("Sounds have not been assigned!");
        return;
    }
    auto clip = list->GetSound(key);
    if (!clip) {
        return;
    }
    // The source counts as 2D exactly when no position was given; the block below then applies
    // only to placed sounds.
    engine::AudioSource& source = Helpers::AudioHelper::CreateAudioSource(
        std::move(clip), !position.has_value(), false, true, 1.0f, 1.0f, groupName, nullptr, key);
    if (position) {
        source.transform().SetPosition(*position);
        source.SetRolloffMode(engine::AudioRolloffMode::Linear);
        source.SetMaxDistance(50.0f);
        source.SetDopplerLevel(0.0f);
    }
    // Added after the source exists, because the component looks for it on its own object in
    // Awake.
    source.gameObject().AddComponent<AutoDestroyAudiosource>();
}

void AudioManager::SetViewVehicleSound(float volume, float lowPassFrequency) {
    // Stored before the mixer is touched, as the volume call below is given only the group, not
    // the level. The level is kept even without a mixer.
    _viewVehicleLevel = std::clamp(volume, 0.0f, 1.0f);
    if (const auto mixer = Mixer()) {
        Helpers::AudioHelper::SetAudioMixerVolume(mixer, AudioGroup::Vehicle);
        mixer->SetFloat("vehicle_sfx_lowpass_frequency", lowPassFrequency);
    }
}

}  // namespace VOXA
