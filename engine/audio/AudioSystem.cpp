/*
 * Keeps the voice table and drives the device once a frame. voices_ and used_ run in parallel,
 * indexed by voice id, and free_ lists the ids to reuse. Play only marks a voice as pending; the
 * start reaches the backend in Update, which advances the clocks, runs the event layer, refreshes
 * the listener and then applies each voice's output. Stop, by contrast, reaches the backend at
 * once. Pointers from voice() must not be kept across CreateVoice, which may grow the vector and
 * move its elements.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// With minimum 1 and maximum 11, distance 6 gives 0.5 on the linear curve and 1/6 on the inverse
// one. The floor of 0.01 avoids dividing by zero, and a maximum below the minimum is raised to it;
// the early returns then keep the linear division from being reached.
float Attenuation(const AudioVoice& voice, float distance) {
    const float minDistance = std::max(0.01f, voice.minDistance);
    const float maxDistance = std::max(minDistance, voice.maxDistance);
    if (voice.rolloff == AudioRolloffMode::Linear) {
        if (distance <= minDistance) {
            return 1.0f;
        }
        if (distance >= maxDistance) {
            return 0.0f;
        }
        return 1.0f - (distance - minDistance) / (maxDistance - minDistance);
    }
    // Inverse distance, silent past the maximum.
    if (distance >= maxDistance) {
        return 0.0f;
    }
    return minDistance / std::max(minDistance, distance);
}

// OpenAL's low-pass is a shelf whose high band starts near 5 kHz: a cut-off that far up or
// above leaves it open, lower cut-offs take the band down with them.
float GainHFOf(float cutoff) {
    // 1000 Hz gives 0.2; 5000 Hz and the open 22000 Hz both give 1.
    return std::clamp(cutoff / 5000.0f, 0.0f, 1.0f);
}

}  // namespace

AudioSystem::AudioSystem() : AudioSystem(std::make_unique<NullAudioBackend>()) {}

// A null backend is replaced by the null device, so backend_ can be used without checks.
AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()),
      events_(*this) {}

AudioSystem::~AudioSystem() {
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        if (used_[i] && voices_[i].deviceVoice >= 0) {
            backend_->DestroyVoice(voices_[i].deviceVoice);
        }
    }
}

std::unique_ptr<AudioBackend> AudioSystem::OpenDevice() {
    if (auto device = OpenAlBackend::OpenDefault()) {
        return device;
    }
    static bool told = false;
    if (!told) {
        told = true;
        Log::Warning("No audio device could be opened: the game runs silent");
    }
    return std::make_unique<NullAudioBackend>();
}

AudioSystem& AudioSystem::Current() {
    return Engine::Instance().GetOrAddSystem<AudioSystem>();
}

void AudioSystem::AddMixer(std::shared_ptr<AudioMixer> mixer) {
    if (mixer) {
        mixers_.push_back(std::move(mixer));
    }
}

std::shared_ptr<AudioMixer> AudioSystem::FindMixer(std::string_view name) const {
    for (const auto& mixer : mixers_) {
        if (mixer->name() == name) {
            return mixer;
        }
    }
    return nullptr;
}

std::shared_ptr<AudioMixer> AudioSystem::defaultMixer() const {
    return mixers_.empty() ? nullptr : mixers_.front();
}

std::shared_ptr<AudioMixerGroup> AudioSystem::FindGroup(std::string_view name) const {
    if (mixers_.empty()) {
        return nullptr;
    }
    for (const auto& group : mixers_.front()->groups()) {
        if (group->name() == name) {
            return group;
        }
    }
    return nullptr;
}

void AudioSystem::Register(AudioListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) {
        listeners_.push_back(&listener);
    }
}

void AudioSystem::Unregister(AudioListener& listener) {
    std::erase(listeners_, &listener);
}

// Takes the most recently freed id first and grows the table only when none is left. If the device
// voice comes back negative, Update sends nothing to the device for it.
int AudioSystem::CreateVoice() {
    int id = 0;
    if (!free_.empty()) {
        id = free_.back();
        free_.pop_back();
        voices_[static_cast<std::size_t>(id)] = AudioVoice{};
        used_[static_cast<std::size_t>(id)] = true;
    } else {
        id = static_cast<int>(voices_.size());
        voices_.emplace_back();
        used_.push_back(true);
    }
    voices_[static_cast<std::size_t>(id)].deviceVoice = backend_->CreateVoice();
    return id;
}

// Freeing an unused id does nothing, because voice() returns null for it, so no id enters free_
// twice. Resetting the slot also lets go of its shared clip and group.
void AudioSystem::FreeVoice(int id) {
    AudioVoice* freed = voice(id);
    if (!freed) {
        return;
    }
    if (freed->deviceVoice >= 0) {
        backend_->DestroyVoice(freed->deviceVoice);
    }
    *freed = AudioVoice{};
    used_[static_cast<std::size_t>(id)] = false;
    free_.push_back(id);
}

AudioVoice* AudioSystem::voice(int id) {
    if (id < 0 || id >= static_cast<int>(voices_.size()) || !used_[static_cast<std::size_t>(id)]) {
        return nullptr;
    }
    return &voices_[static_cast<std::size_t>(id)];
}

// Restarts a voice that is already playing and lifts its pause. The start position is clamped to
// the clip: 5 s into a 3 s clip becomes 3.
void AudioSystem::Play(int id, double fromSeconds) {
    AudioVoice* played = voice(id);
    if (!played || !played->clip) {
        return;
    }
    played->playing = true;
    played->paused = false;
    played->time = std::clamp(fromSeconds, 0.0, static_cast<double>(played->clip->length()));
    played->startPending = true;
}

void AudioSystem::Stop(int id) {
    AudioVoice* stopped = voice(id);
    if (!stopped) {
        return;
    }
    stopped->playing = false;
    stopped->paused = false;
    stopped->startPending = false;
    stopped->time = 0.0;
    if (stopped->deviceVoice >= 0) {
        backend_->Stop(stopped->deviceVoice);
    }
}

int AudioSystem::activeVoices() const {
    int count = 0;
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        count += used_[i] && voices_[i].playing ? 1 : 0;
    }
    return count;
}

void AudioSystem::OnFrameEnd() {
    Update(Time::unscaledDeltaTime());
}

// The first enabled listener in registration order wins. With none enabled, the last known
// position and rotation stay in use.
void AudioSystem::UpdateListener() {
    for (AudioListener* listener : listeners_) {
        if (listener->isActiveAndEnabled()) {
            listenerPosition_ = listener->transform().position();
            listenerRotation_ = listener->transform().rotation();
            return;
        }
    }
}

VoiceOutput AudioSystem::OutputOf(const AudioVoice& voice) const {
    VoiceOutput output;
    output.loop = voice.loop;
    output.pitch = voice.pitch * voice.busPitch;
    float gain = voice.volume * volume_;
    float cutoff = AudioMixerGroup::kOpenLowpass;
    if (voice.group) {
        gain *= voice.group->EffectiveGain();
        cutoff = voice.group->EffectiveLowpass();
    }
    const float blend = std::clamp(voice.spatialBlend, 0.0f, 1.0f);
    if (blend > 0.0f) {
        const Vector3 offset = voice.position - listenerPosition_;
        const float distance = glm::length(offset);
        // Blend mixes flat and distance gain: at blend 0.5 and attenuation 0.2 the factor is 0.5 +
        // 0.1 = 0.6.
        gain *= (1.0f - blend) + blend * Attenuation(voice, distance);
        // From blend 0.5 up the device gets a position in listener space, hence the inverse
        // rotation. A voice almost on top of the listener has no usable direction and stays
        // non-positional.
        if (blend >= 0.5f && distance > 1e-4f) {
            output.positional = true;
            output.position = Quat::Inverse(listenerRotation_) * offset;
        }
    }
    output.gain = gain;
    output.lowpassGainHF = GainHFOf(cutoff);
    return output;
}

void AudioSystem::Update(float unscaledSeconds) {
    // Clocks first, for the time the voices played since the last frame; then the event layer
    // sets what plays next; then the device hears it.
    const double elapsed = std::max(0.0f, unscaledSeconds);
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        AudioVoice& voice = voices_[i];
        const bool held = voice.paused || (paused_ && !voice.ignoreListenerPause);
        // A voice still waiting for its start does not advance, so time from before the device
        // began is not counted as played.
        if (!used_[i] || !voice.playing || held || voice.startPending || !voice.clip) {
            continue;
        }
        voice.time += elapsed * static_cast<double>(std::max(0.0f, voice.pitch * voice.busPitch));
        const double length = voice.clip->length();
        if (voice.time >= length) {
            // A loop keeps its overshoot: 2.5 s into a 2 s clip becomes 0.5. A zero-length clip
            // ends instead, as fmod by zero would give NaN.
            if (voice.loop && length > 0.0) {
                voice.time = std::fmod(voice.time, length);
            } else {
                voice.time = length;
                voice.playing = false;
            }
        }
    }
    events_.Update();
    UpdateListener();
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        if (!used_[i]) {
            continue;
        }
        AudioVoice& voice = voices_[i];
        // Coming after the clock pass, this frees a one-shot in the same Update in which it ends.
        // FreeVoice resets the slot in place and never shrinks the table, so the loop stays valid.
        if (!voice.playing && voice.releaseWhenDone) {
            FreeVoice(static_cast<int>(i));
            continue;
        }
        if (voice.deviceVoice < 0) {
            continue;
        }
        const bool held = voice.paused || (paused_ && !voice.ignoreListenerPause);
        // Applied before Start, so a new sound begins with its own gain and pitch.
        backend_->Apply(voice.deviceVoice, OutputOf(voice));
        if (voice.startPending) {
            voice.startPending = false;
            backend_->Start(voice.deviceVoice, voice.clip, static_cast<float>(voice.time));
            voice.devicePaused = false;
        }
        // Pause is sent only on a change. A voice started while the listener is paused is held
        // here at once, because devicePaused was just cleared.
        if (voice.playing && held != voice.devicePaused) {
            backend_->SetPaused(voice.deviceVoice, held);
            voice.devicePaused = held;
        }
    }
    backend_->EndFrame();
}

}  // namespace engine
