/*
 * Builds audio sources at run time and connects them to the mixer that the audio settings name. A
 * source's group name goes through GetAudioMixerGroup, which asks Mixer anew on every call, so no
 * mixer or group is cached here. Volumes take another path: the saved linear value is scaled,
 * turned into decibels and written to the group's mixer parameter. FadeAudio changes one source's
 * own volume and leaves the mixer alone.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/AudioHelper.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/AudioManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/ConversionHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Logger.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace VOXA::Helpers {

engine::AudioSource& AudioHelper::CreateAudioSource(std::shared_ptr<engine::AudioClip> clip,
                                                    bool is2D, bool loop, bool playOnAwake,
                                                    float volume, float pitch,
                                                    const std::string& audioGroupName,
                                                    engine::Transform* parent,
                                                    const std::string& name) {
    engine::GameObject& object =
        engine::GameObject::Create(name.empty() ? "runtime_audiosource" : name);
    if (parent) {
        object.transform().SetParent(parent, false);
        object.transform().SetLocalPosition(engine::Vector3(0.0f));
    }
    auto& source = object.AddComponent<engine::AudioSource>();
    // Switched off whatever playOnAwake says; the explicit Play below starts the sound instead,
    // once clip, volume, pitch and mixer group are all set.
    source.SetPlayOnAwake(false);
    source.SetClip(std::move(clip));
    source.SetVolume(volume);
    source.SetPitch(pitch);
    source.SetSpatialBlend(is2D ? 0.0f : 1.0f);
    source.SetLoop(loop);
    source.SetDopplerLevel(0.0f);
    // A blank name skips the lookup and its warning. A name that is not found hands a null group
    // to the source.
    if (!audioGroupName.empty()) {
        source.SetOutputAudioMixerGroup(GetAudioMixerGroup(audioGroupName));
        source.SetIgnoreListenerPause(audioGroupName == "UI");
    }
    if (playOnAwake) {
        source.Play();
    }
    return source;
}

std::shared_ptr<engine::AudioMixer> AudioHelper::Mixer() {
    const VOXACore* core = VOXACore::Instance();
    // Engine::Exists is tested before AudioSystem::Current is reached, so a call without a running
    // engine gives null.
    if (!core || core->AudioSettings().mixer.empty() || !engine::Engine::Exists()) {
        return nullptr;
    }
    return engine::AudioSystem::Current().FindMixer(core->AudioSettings().mixer);
}

std::shared_ptr<engine::AudioMixerGroup> AudioHelper::GetAudioMixerGroup(const std::string& name) {
    const auto mixer = Mixer();
    if (!mixer) {
        return nullptr;
    }
    // The matches are filtered again by exact name, so a group that merely fits the search is not
    // taken. A missing mixer returned silently above; only a missing group is logged.
    for (const auto& group : mixer->FindMatchingGroups(name)) {
        if (group->name() == name) {
            return group;
        }
    }
    Logger::LogWarning("The group: '" + name + "' does not exist in the Audio Mixer!");
    return nullptr;
}

void AudioHelper::SetAudioMixerVolume(const std::shared_ptr<engine::AudioMixer>& mixer,
                                      AudioGroup group) {
    const auto& volumes = SaveData::Instance().gameSettingsData.volumes;
    const auto found = volumes.find(group);
    // A group with no saved volume counts as full volume, 1, which is 0 dB. For the vehicle group
    // a saved 0.5 and a view level of 0.8 give 0.4, about -8 dB.
    float linear = found == volumes.end() ? 1.0f : found->second;
    // The race camera's view level, kept by the audio manager, scales the player's own setting.
    if (const AudioManager* audio = AudioManager::Instance();
        audio && group == AudioGroup::Vehicle) {
        linear *= audio->ViewVehicleLevel();
    }
    const float decibels = ConversionHelper::LinearToDecibel(linear);
    if (mixer) {
        mixer->SetFloat(GetMixerParameterName(group), decibels);
    }
}

const char* AudioHelper::GetMixerParameterName(AudioGroup group) {
    switch (group) {
        case AudioGroup::Music:
            return "music_volume";
        case AudioGroup::SFX:
            return "sfx_volume";
        case AudioGroup::Vehicle:
            return "vehicle_sfx_volume";
        case AudioGroup::UI:
            return "ui_volume";
        // Catches the master group and any value without a case of its own, so the result is never
        // null.
        default:
            return "master_volume";
    }
}

engine::Routine AudioHelper::FadeAudio(engine::Ref<engine::AudioSource> source, float duration,
                                       float targetVolume) {
    // Written as a negation so that a NaN duration also ends here, as zero and negative ones do,
    // with the volume left as it was.
    if (!(duration > 0.0f) || !source) {
        co_return;
    }
    const float start = source->volume();
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += engine::Time::unscaledDeltaTime();
        // Checked again after each wait, because the source can be destroyed between two frames of
        // the fade.
        if (!source) {
            co_return;
        }
        // The clamp makes the last step land on the target even when a long frame overshoots the
        // duration. From 1 to 0.2 over 2 seconds, 0.5 seconds in gives 1 + 0.25 * -0.8 = 0.8.
        source->SetVolume(start +
                          std::clamp(elapsed / duration, 0.0f, 1.0f) * (targetVolume - start));
        co_await engine::NextFrame{};
    }
}

}  // namespace VOXA::Helpers
