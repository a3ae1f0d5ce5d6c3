#pragma once
// The OpenAL Soft device: one AL source per voice, clips uploaded once as buffers, long clips
// (music) streamed through a short queue of buffers. OpenDefault opens the sound card;
// OpenLoopback renders into memory on demand (ALC_SOFT_loopback), for tests and offline mixes.
// Either gives null when the device cannot be opened. One OpenAL device is open at a time.
#include <memory>
#include <span>

#include "engine/audio/AudioBackend.h"

namespace engine {

class OpenAlBackend final : public AudioBackend {
public:
    static std::unique_ptr<OpenAlBackend> OpenDefault();
    // Stereo float output at the frequency.
    static std::unique_ptr<OpenAlBackend> OpenLoopback(int frequency);
    ~OpenAlBackend() override;

    bool isNull() const override { return false; }
    int CreateVoice() override;
    void DestroyVoice(int voice) override;
    void Start(int voice, const std::shared_ptr<const AudioClip>& clip,
               float offsetSeconds) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void Apply(int voice, const VoiceOutput& output) override;
    void EndFrame() override;

    // Loopback only: mixes interleaved stereo frames (out.size() / 2) into out.
    bool Render(std::span<float> out);

    struct State;

private:
    explicit OpenAlBackend(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace engine
