#pragma once
// The kit's audio plumbing: run-time audio sources routed to the mixer's groups by name, the
// saved group volumes applied to the mixer in decibels, and volume fades on real time.
#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/AudioGroup.h"

namespace VOXA::Helpers {

class AudioHelper {
public:
    // A new object named name ("runtime_audiosource" when blank) holding the source; under the
    // parent at its origin when one is given. A "UI" source ignores the global audio pause.
    static engine::AudioSource& CreateAudioSource(std::shared_ptr<engine::AudioClip> clip,
                                                  bool is2D, bool loop, bool playOnAwake,
                                                  float volume, float pitch,
                                                  const std::string& audioGroupName,
                                                  engine::Transform* parent,
                                                  const std::string& name);
    // The audio settings' mixer, or none when it names none (or one that is not loaded).
    static std::shared_ptr<engine::AudioMixer> Mixer();
    // The mixer's first group named exactly name; a warning and none when it has none.
    static std::shared_ptr<engine::AudioMixerGroup> GetAudioMixerGroup(const std::string& name);
    // The group's saved linear volume, in decibels, onto its exposed parameter.
    static void SetAudioMixerVolume(const std::shared_ptr<engine::AudioMixer>& mixer,
                                    AudioGroup group);
    static const char* GetMixerParameterName(AudioGroup group);
    // Fades the source's volume to the target over duration seconds of real time.
    static engine::Routine FadeAudio(engine::Ref<engine::AudioSource> source, float duration,
                                     float targetVolume);
};

}  // namespace VOXA::Helpers
