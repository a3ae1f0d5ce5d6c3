#pragma once
// The kit's real audio for a test, on the null device: the game's mixer on the engine's audio
// system, the audio settings naming it, a sound list of one-second clips under the given keys
// and the audio manager on its own object. sounds() lists the one-shots alive now as
// "key@group number", so a test reads what the kit asked to hear.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/AudioGroup.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/AudioManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/AutoDestroyAudiosource.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/SoundList.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace game_test {

class KitAudio {
public:
    static std::shared_ptr<engine::AudioClip> Clip(float seconds = 1.0f) {
        return engine::AudioClip::Create(
            "clip", std::vector<float>(static_cast<std::size_t>(seconds * 8000), 0.1f), 1, 8000);
    }

    // Needs a running engine and the hub's audio settings.
    void Install(VOXA::VOXACore& hub, const std::vector<std::string>& keys = {
                                          "checkpoint", "race_finish", "race_dq", "button_click"}) {
        mixer = engine::AudioMixer::Standard("MainMixer");
        engine::AudioSystem::Current().AddMixer(mixer);
        hub.audioSettings->mixer = "MainMixer";
        hub.audioSettings->sounds = std::make_shared<VOXA::SoundList>();
        hub.audioSettings->sounds->name = "Sounds";
        for (const std::string& key : keys) {
            hub.audioSettings->sounds->sounds.push_back({key, Clip()});
        }
        manager = engine::GameObject::Create("[VOXA Persistent] AudioManager")
                      .AddComponent<VOXA::AudioManager>();
    }

    std::vector<std::string> sounds() const {
        std::vector<std::string> found;
        for (VOXA::AutoDestroyAudiosource* shot :
             engine::FindObjectsOfType<VOXA::AutoDestroyAudiosource>(false)) {
            const auto& group = shot->src->outputAudioMixerGroup();
            const auto number = group ? VOXA::kAudioGroupNames.Find(group->name()) : std::nullopt;
            found.push_back(shot->gameObject().name() + "@" +
                            (number ? std::to_string(static_cast<int>(*number)) : "none"));
        }
        return found;
    }

    std::shared_ptr<engine::AudioMixer> mixer;
    engine::Ref<VOXA::AudioManager> manager;
};

}  // namespace game_test
