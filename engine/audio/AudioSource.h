#pragma once
// A sound in the scene: plays its clip at its object's position through a mixer group. 2D at
// spatial blend 0, positional with roll-off at 1. A paused source still counts as playing;
// disabling it stops it. PlayOneShot layers extra clips that end by themselves. The playback
// clock runs on unscaled time, so music goes on at time scale 0 unless the listener is paused.
#include <memory>
#include <vector>

#include "engine/audio/AudioVoice.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;
class AudioSystem;

class AudioSource final : public Behaviour {
public:
    AudioSource() = default;
    // Settings are copied; the copy is not playing.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return settings_.volume; }
    void SetVolume(float volume);
    float pitch() const { return settings_.pitch; }
    void SetPitch(float pitch);
    bool loop() const { return settings_.loop; }
    void SetLoop(bool loop) { settings_.loop = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    float spatialBlend() const { return settings_.spatialBlend; }
    void SetSpatialBlend(float blend);
    float dopplerLevel() const { return settings_.dopplerLevel; }
    void SetDopplerLevel(float level) { settings_.dopplerLevel = level; }
    AudioRolloffMode rolloffMode() const { return settings_.rolloff; }
    void SetRolloffMode(AudioRolloffMode mode) { settings_.rolloff = mode; }
    float minDistance() const { return settings_.minDistance; }
    void SetMinDistance(float distance) { settings_.minDistance = distance; }
    float maxDistance() const { return settings_.maxDistance; }
    void SetMaxDistance(float distance) { settings_.maxDistance = distance; }
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const {
        return settings_.group;
    }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
        settings_.group = std::move(group);
    }
    bool ignoreListenerPause() const { return settings_.ignoreListenerPause; }
    void SetIgnoreListenerPause(bool ignore) { settings_.ignoreListenerPause = ignore; }

    bool isPlaying() const;
    // Seconds and sample frames into the clip.
    float time() const;
    void SetTime(float seconds);
    int timeSamples() const;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    int EnsureVoice();
    bool Owns(AudioSystem& system, int id) const;
    void Sync(AudioVoice& voice) const;

    std::shared_ptr<AudioClip> clip_;
    AudioVoice settings_;
    bool playOnAwake_ = true;
    int voice_ = -1;
    std::vector<int> oneShots_;
};

}  // namespace engine
