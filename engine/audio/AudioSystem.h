#pragma once
// Sound as an engine system: keeps the voices of every audio source, one-shot and event layer,
// the listener, the global pause and volume, the game's mixers and the event layer, and once
// a frame (after rendering) advances each voice's playback clock on unscaled time, works out
// roll-off, group gains, low-pass and pitch, and hands the result to its device. With no
// device given it uses the null one; OpenDevice opens the sound card or says once that it
// could not and gives the null device.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioEvents.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"

namespace engine {

class AudioListener;

class AudioSystem final : public System {
public:
    AudioSystem();
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;

    static std::unique_ptr<AudioBackend> OpenDevice();
    // The running engine's audio system, added on first use.
    static AudioSystem& Current();

    AudioBackend& backend() { return *backend_; }
    void OnFrameEnd() override;
    // Advances by the seconds and updates the device (OnFrameEnd with the frame's unscaled time).
    void Update(float unscaledSeconds);

    // --- mixers: the first added is the default ---
    void AddMixer(std::shared_ptr<AudioMixer> mixer);
    std::shared_ptr<AudioMixer> FindMixer(std::string_view name) const;
    std::shared_ptr<AudioMixer> defaultMixer() const;
    // The default mixer's first group of this exact name, or none.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;

    AudioEvents& events() { return events_; }

    // --- the listener ---
    bool paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }
    float volume() const { return volume_; }
    void SetVolume(float volume) { volume_ = volume; }
    void Register(AudioListener& listener);
    void Unregister(AudioListener& listener);

    // --- voices, by id (ids are reused once freed) ---
    int CreateVoice();
    void FreeVoice(int id);
    AudioVoice* voice(int id);
    void Play(int id, double fromSeconds = 0.0);
    void Stop(int id);
    int activeVoices() const;

private:
    void UpdateListener();
    VoiceOutput OutputOf(const AudioVoice& voice) const;

    std::unique_ptr<AudioBackend> backend_;
    std::vector<std::shared_ptr<AudioMixer>> mixers_;
    AudioEvents events_;
    std::vector<AudioListener*> listeners_;
    std::vector<AudioVoice> voices_;
    std::vector<bool> used_;
    std::vector<int> free_;
    Vector3 listenerPosition_{0.0f};
    Quaternion listenerRotation_ = Quat::Identity;
    bool paused_ = false;
    float volume_ = 1.0f;
};

}  // namespace engine
