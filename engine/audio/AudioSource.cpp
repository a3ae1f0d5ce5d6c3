/*
 * Turns a component's settings into voices of the audio system. The settings sit in an AudioVoice
 * that is never played itself; Sync copies them to the real voice on Play and again in LateUpdate,
 * so most setters need not touch the system. The main voice is created at the first Play and kept
 * until destruction, while each one-shot gets a voice of its own that the system frees. Queries
 * and stops go through RunningSystem and do nothing without an engine.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

AudioSystem* RunningSystem() {
    return Engine::Exists() ? Engine::Instance().GetSystem<AudioSystem>() : nullptr;
}

// std::clamp hands NaN through unchanged, so the setters swap non-finite input for a default
// before they clamp.
float Finite(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

}  // namespace

// voice_ stays -1 and oneShots_ stays empty, so the copy never shares a voice with its original.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      settings_(other.settings_),
      playOnAwake_(other.playOnAwake_) {
    settings_.playing = false;
    settings_.time = 0.0;
}

// Frees the main voice but lets one-shots ring out: with owner 0 they are no longer tied to this
// source, and the system frees them once they end.
AudioSource::~AudioSource() {
    if (AudioSystem* system = RunningSystem()) {
        if (voice_ >= 0) {
            system->FreeVoice(voice_);
        }
        for (const int shot : oneShots_) {
            if (Owns(*system, shot)) {
                system->voice(shot)->owner = 0;
            }
        }
    }
}

// The main voice is stopped because it still holds the old clip until the next Sync; Play must be
// called again to hear the new one.
void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    clip_ = std::move(clip);
    if (AudioSystem* system = RunningSystem(); system && voice_ >= 0) {
        system->Stop(voice_);
    }
}

void AudioSource::SetVolume(float volume) {
    settings_.volume = std::clamp(Finite(volume, 1.0f), 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    settings_.pitch = std::max(0.0f, Finite(pitch, 1.0f));
}

void AudioSource::SetSpatialBlend(float blend) {
    settings_.spatialBlend = std::clamp(Finite(blend, 0.0f), 0.0f, 1.0f);
}

// The id of a finished one-shot may already belong to another voice, so a live id is not enough
// and the owner must match too.
bool AudioSource::Owns(AudioSystem& system, int id) const {
    const AudioVoice* voice = system.voice(id);
    return voice && voice->owner == GetInstanceID();
}

int AudioSource::EnsureVoice() {
    AudioSystem& system = AudioSystem::Current();
    if (voice_ < 0) {
        voice_ = system.CreateVoice();
    }
    return voice_;
}

void AudioSource::Sync(AudioVoice& voice) const {
    voice.clip = clip_;
    voice.group = settings_.group;
    voice.volume = settings_.volume;
    voice.pitch = settings_.pitch;
    voice.loop = settings_.loop;
    voice.spatialBlend = settings_.spatialBlend;
    voice.dopplerLevel = settings_.dopplerLevel;
    voice.rolloff = settings_.rolloff;
    voice.minDistance = settings_.minDistance;
    voice.maxDistance = settings_.maxDistance;
    voice.ignoreListenerPause = settings_.ignoreListenerPause;
    voice.position = transform().position();
}

bool AudioSource::isPlaying() const {
    AudioSystem* system = RunningSystem();
    const AudioVoice* voice = system ? system->voice(voice_) : nullptr;
    return voice && voice->playing;
}

float AudioSource::time() const {
    AudioSystem* system = RunningSystem();
    const AudioVoice* voice = system ? system->voice(voice_) : nullptr;
    return voice ? static_cast<float>(voice->time) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    AudioSystem* system = RunningSystem();
    AudioVoice* voice = system ? system->voice(voice_) : nullptr;
    if (voice && voice->playing) {
        system->Play(voice_, Finite(seconds, 0.0f));
    }
}

int AudioSource::timeSamples() const {
    if (!clip_) {
        return 0;
    }
    // 1.5 s at 44100 Hz gives 66150; the cap below keeps rounding from passing the clip's end.
    const auto samples =
        static_cast<int>(std::lround(time() * static_cast<float>(clip_->frequency())));
    return std::min(samples, clip_->samples());
}

void AudioSource::Play() {
    if (!clip_) {
        return;
    }
    AudioSystem& system = AudioSystem::Current();
    const int id = EnsureVoice();
    if (AudioVoice* voice = system.voice(id)) {
        Sync(*voice);
        system.Play(id);
    }
}

void AudioSource::Stop() {
    if (AudioSystem* system = RunningSystem(); system && voice_ >= 0) {
        system->Stop(voice_);
    }
}

void AudioSource::Pause() {
    AudioSystem* system = RunningSystem();
    if (AudioVoice* voice = system ? system->voice(voice_) : nullptr; voice && voice->playing) {
        voice->paused = true;
    }
}

void AudioSource::UnPause() {
    AudioSystem* system = RunningSystem();
    if (AudioVoice* voice = system ? system->voice(voice_) : nullptr) {
        voice->paused = false;
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        return;
    }
    AudioSystem& system = AudioSystem::Current();
    // Drops ids whose voices have ended and been freed, so the list does not grow with every shot.
    std::erase_if(oneShots_, [&](int id) { return !Owns(system, id); });
    const int id = system.CreateVoice();
    AudioVoice* voice = system.voice(id);
    // Sync comes first because the lines below override part of what it writes. Volume is fixed
    // here: 0.5 at scale 0.8 plays at 0.4, and later SetVolume calls do not reach this shot.
    Sync(*voice);
    voice->clip = std::move(clip);
    voice->loop = false;
    voice->volume = settings_.volume * std::max(0.0f, Finite(volumeScale, 1.0f));
    voice->releaseWhenDone = true;
    voice->owner = GetInstanceID();
    system.Play(id);
    oneShots_.push_back(id);
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) {
        Play();
    }
}

// Stopped one-shots are freed by the system's next Update, since releaseWhenDone is set on them.
void AudioSource::OnDisable() {
    Stop();
    if (AudioSystem* system = RunningSystem()) {
        for (const int shot : oneShots_) {
            if (Owns(*system, shot)) {
                system->Stop(shot);
            }
        }
    }
}

void AudioSource::LateUpdate() {
    AudioSystem* system = RunningSystem();
    if (!system) {
        return;
    }
    if (AudioVoice* voice = system->voice(voice_)) {
        const bool playing = voice->playing;
        Sync(*voice);
        voice->playing = playing;
    }
    // Running shots follow the object and its routing but keep the clip, pitch and volume they
    // started with.
    for (const int shot : oneShots_) {
        if (Owns(*system, shot)) {
            AudioVoice* voice = system->voice(shot);
            voice->position = transform().position();
            voice->group = settings_.group;
            voice->ignoreListenerPause = settings_.ignoreListenerPause;
        }
    }
}

}  // namespace engine
