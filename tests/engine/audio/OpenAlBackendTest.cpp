// OpenAL Soft through its loopback device: what the audio system plays is really mixed, is
// not silent, keeps its pitch, streams long clips, and goes quiet when paused.
#include "engine/audio/OpenAlBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "support/TestWorld.h"

namespace {

// Used for both the clips and the loopback device, so at pitch 1 one clip sample corresponds to
// one output frame.
constexpr int kRate = 44100;

// A peak of 0.5 has an RMS of about 0.35, well above the 0.05 that the tests take as audible.
std::shared_ptr<engine::AudioClip> Sine(float hertz, float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = 0.5f * std::sin(2.0f * std::numbers::pi_v<float> * hertz *
                                     static_cast<float>(i) / kRate);
    }
    return engine::AudioClip::Create("sine", std::move(samples), 1, kRate);
}

// Loudness and pitch of one rendered block. A sine crosses zero twice per cycle, so the crossings
// are double the frequency: 440 Hz gives 880.
struct Mix {
    float rms = 0.0f;
    float crossingsPerSecond = 0.0f;
};

// Renders a tenth of a second of the left channel.
Mix Render(engine::OpenAlBackend& device) {
    // Interleaved stereo: 8820 floats are 4410 frames, a tenth of a second. The loop below steps
    // by 2 to stay on the left channel.
    std::vector<float> out(2 * kRate / 10);
    device.Render(out);
    Mix mix;
    int crossings = 0;
    for (std::size_t i = 0; i < out.size(); i += 2) {
        mix.rms += out[i] * out[i];
        // Compares signs with the previous left sample, two floats back; the first frame has none,
        // hence i >= 2.
        if (i >= 2 && (out[i - 2] < 0.0f) != (out[i] < 0.0f)) {
            ++crossings;
        }
    }
    mix.rms = std::sqrt(mix.rms / static_cast<float>(out.size() / 2));
    // Scales a tenth of a second to a full one, so a single crossing more or less shifts the
    // result by 10.
    mix.crossingsPerSecond = static_cast<float>(crossings) * 10.0f;
    return mix;
}

class Loopback : public ::testing::Test {
protected:
    void SetUp() override {
        auto device = engine::OpenAlBackend::OpenLoopback(kRate);
        if (!device) {
            // Skipping in SetUp also keeps the test body from running, so device_ is not used
            // while null.
            GTEST_SKIP() << "OpenAL Soft has no loopback device here";
        }
        // Taken before the move below hands ownership to the audio system; the pointer is valid as
        // long as that system keeps its backend.
        device_ = device.get();
        system_ = &w_.engine().AddSystem(std::make_unique<engine::AudioSystem>(std::move(device)));
    }
    engine::AudioSource& Add(std::shared_ptr<engine::AudioClip> clip) {
        auto& source = engine::GameObject::Create("Tone").AddComponent<engine::AudioSource>();
        source.SetPlayOnAwake(false);
        source.SetLoop(true);
        source.SetClip(std::move(clip));
        return source;
    }

    testing_support::TestWorld w_;
    engine::OpenAlBackend* device_ = nullptr;
    engine::AudioSystem* system_ = nullptr;
};

TEST_F(Loopback, SilentUntilPlayedThenAtTheClipsPitch) {
    engine::AudioSource& tone = Add(Sine(440.0f, 1.0f));
    w_.Step(1);
    EXPECT_LT(Render(*device_).rms, 1e-4f);
    tone.Play();
    w_.Step(1);
    const Mix played = Render(*device_);
    EXPECT_GT(played.rms, 0.05f);
    EXPECT_NEAR(played.crossingsPerSecond, 880.0f, 60.0f);
    tone.SetPitch(2.0f);
    w_.Step(1);
    Render(*device_);  // the pitch change settles
    EXPECT_NEAR(Render(*device_).crossingsPerSecond, 1760.0f, 100.0f);
}

TEST_F(Loopback, PausedAndGroupSilencedVoicesAreNotHeard) {
    system_->AddMixer(engine::AudioMixer::Standard());
    engine::AudioSource& tone = Add(Sine(300.0f, 1.0f));
    tone.SetOutputAudioMixerGroup(system_->FindGroup("SFX"));
    tone.Play();
    w_.Step(1);
    EXPECT_GT(Render(*device_).rms, 0.05f);
    system_->SetPaused(true);
    w_.Step(1);
    // This block may still hold sound from before the pause, so it is dropped and the next one is
    // measured.
    Render(*device_);
    EXPECT_LT(Render(*device_).rms, 1e-4f);
    // Unpausing first makes sure that the silence measured next comes from the muted group and not
    // from the pause.
    system_->SetPaused(false);
    system_->defaultMixer()->SetFloat("sfx_volume", -144.0f);
    w_.Step(1);
    Render(*device_);
    EXPECT_LT(Render(*device_).rms, 1e-4f);
}

TEST_F(Loopback, LongClipsStreamWithoutGaps) {
    engine::AudioSource& music = Add(Sine(200.0f, 12.0f));
    music.SetLoop(false);
    music.Play();
    for (int i = 0; i < 20; ++i) {
        // Six steps are a tenth of a second, the same as one rendered block, so game time and
        // device stay level. Twenty rounds cover the first 2 of the clip's 12 seconds, and a gap
        // filling a block would show as a low RMS.
        w_.Step(6);
        EXPECT_GT(Render(*device_).rms, 0.05f) << "block " << i;
    }
}

}  // namespace
