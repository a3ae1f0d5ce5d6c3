#pragma once
// An audio device for tests: mixes nothing and remembers, per voice, the last output it was
// given, whether it was started and paused, so a test reads what a sound card would have heard.
#include <map>
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace test {

class RecordingAudioBackend final : public engine::AudioBackend {
public:
    struct Voice {
        engine::VoiceOutput output;
        std::shared_ptr<const engine::AudioClip> clip;
        int starts = 0;
        bool paused = false;
        bool stopped = false;
    };
    // Shared so a test keeps reading after the system took the device.
    using Record = std::map<int, Voice>;

    explicit RecordingAudioBackend(std::shared_ptr<Record> record) : record_(std::move(record)) {}

    bool isNull() const override { return true; }
    int CreateVoice() override {
        (*record_)[next_] = Voice{};
        return next_++;
    }
    void DestroyVoice(int voice) override { record_->erase(voice); }
    void Start(int voice, const std::shared_ptr<const engine::AudioClip>& clip,
               float /*offsetSeconds*/) override {
        Voice& v = (*record_)[voice];
        v.clip = clip;
        ++v.starts;
        v.paused = false;
        v.stopped = false;
    }
    void Stop(int voice) override { (*record_)[voice].stopped = true; }
    void SetPaused(int voice, bool paused) override { (*record_)[voice].paused = paused; }
    void Apply(int voice, const engine::VoiceOutput& output) override {
        (*record_)[voice].output = output;
    }

private:
    std::shared_ptr<Record> record_;
    int next_ = 0;
};

}  // namespace test
