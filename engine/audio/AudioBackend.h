#pragma once
// What the audio system asks of a device: voices that play clips with a final gain, pitch,
// listener-relative position and low-pass. Distance roll-off and group gains are worked out by
// the audio system, so the null device and OpenAL hear the same numbers. Device types never
// appear here; the OpenAL back end keeps them in its .cpp.
#include <memory>

#include "engine/math/Vector.h"

namespace engine {

class AudioClip;

struct VoiceOutput {
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    // Listener space (x right, y up, z forward); the origin for 2D voices.
    Vector3 position{0.0f};
    bool positional = false;
    // High-frequency gain of the low-pass, 1 = open.
    float lowpassGainHF = 1.0f;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual bool isNull() const = 0;
    // A voice id, or -1 when the device has no voice left (the sound is then not heard).
    virtual int CreateVoice() = 0;
    virtual void DestroyVoice(int voice) = 0;
    virtual void Start(int voice, const std::shared_ptr<const AudioClip>& clip,
                       float offsetSeconds) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void Apply(int voice, const VoiceOutput& output) = 0;
    // Once a frame after every Apply: refills streamed voices.
    virtual void EndFrame() {}
};

// Mixes nothing: headless runs and tests. Counts what it was asked, for tests.
class NullAudioBackend final : public AudioBackend {
public:
    bool isNull() const override { return true; }
    int CreateVoice() override { return nextVoice_++; }
    void DestroyVoice(int /*voice*/) override {}
    void Start(int /*voice*/, const std::shared_ptr<const AudioClip>& /*clip*/,
               float /*offsetSeconds*/) override {
        ++starts_;
    }
    void Stop(int /*voice*/) override {}
    void SetPaused(int /*voice*/, bool /*paused*/) override {}
    void Apply(int /*voice*/, const VoiceOutput& /*output*/) override {}
    int starts() const { return starts_; }

private:
    int nextVoice_ = 0;
    int starts_ = 0;
};

}  // namespace engine
