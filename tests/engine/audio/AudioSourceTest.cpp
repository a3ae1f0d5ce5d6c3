// Audio sources on the null device: playback clocks on unscaled time, loops and ends, the
// listener's pause, one-shots, and the gains a device would hear (groups, roll-off, 2D/3D).
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "support/RecordingAudioBackend.h"
#include "support/TestWorld.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::Vector3;

// One sample per millisecond, so timeSamples() reads as milliseconds: 0.25 seconds is sample 250.
std::shared_ptr<AudioClip> Clip(float seconds) {
    return AudioClip::Create(
        "tone", std::vector<float>(static_cast<std::size_t>(seconds * 1000), 0.1f), 1, 1000);
}

// Plays sources through a backend that records its voices instead of sounding them. Clocks and
// device output advance with w_.Step, at 60 steps a second, so tests step first and then read
// times or the record.
class AudioSources : public ::testing::Test {
protected:
    AudioSources() {
        auto& system = w_.engine().AddSystem(std::make_unique<engine::AudioSystem>(
            std::make_unique<test::RecordingAudioBackend>(record_)));
        system.AddMixer(engine::AudioMixer::Standard());
        system_ = &system;
    }
    // The flag and the clip are set once the component already exists, so a test of play-on-awake
    // has to disable and enable the source to start it.
    AudioSource& Add(float seconds, bool playOnAwake = false) {
        engine::GameObject& object = engine::GameObject::Create("Sound");
        auto& source = object.AddComponent<AudioSource>();
        source.SetPlayOnAwake(playOnAwake);
        source.SetClip(Clip(seconds));
        return source;
    }
    // What the device heard last for the source's main voice (the only or the last voice made).
    const engine::VoiceOutput& Heard() const { return record_->rbegin()->second.output; }

    testing_support::TestWorld w_;
    // Shared with the backend. Voices are keyed in the order they were made, starting at 0, and
    // entries go away when their voices are freed.
    std::shared_ptr<test::RecordingAudioBackend::Record> record_ =
        std::make_shared<test::RecordingAudioBackend::Record>();
    engine::AudioSystem* system_ = nullptr;
};

TEST_F(AudioSources, PlayRunsToTheEndOfTheClipUnlessLooping) {
    AudioSource& once = Add(0.5f);
    AudioSource& looped = Add(0.5f);
    looped.SetLoop(true);
    once.Play();
    looped.Play();
    w_.Step(15);  // a quarter of a second
    EXPECT_TRUE(once.isPlaying());
    EXPECT_NEAR(once.time(), 0.25f, 0.02f);
    EXPECT_NEAR(once.timeSamples(), 250, 20);
    // Now 45 steps, or 0.75 seconds, have passed: the 0.5 second clip is over, while the looping
    // source has wrapped round to about 0.25.
    w_.Step(30);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(looped.isPlaying());
    EXPECT_LT(looped.time(), 0.5f);
}

TEST_F(AudioSources, ClocksRunOnUnscaledTimeAndFollowPitch) {
    AudioSource& music = Add(10.0f);
    music.SetPitch(2.0f);
    music.Play();
    engine::Time::SetTimeScale(0.0f);
    w_.Step(60);
    // Sixty steps are one real second, doubled by the pitch. On scaled time the clock would still
    // read 0.
    EXPECT_NEAR(music.time(), 2.0f, 0.05f);
    // The scale is set through Time and not through the fixture, so the test puts it back itself.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(AudioSources, ListenerPauseHoldsAllButThoseThatIgnoreIt) {
    AudioSource& game = Add(5.0f);
    AudioSource& ui = Add(5.0f);
    ui.SetIgnoreListenerPause(true);
    game.Play();
    ui.Play();
    w_.Step(6);
    engine::AudioListener::SetPause(true);
    const float heldAt = game.time();
    w_.Step(30);
    EXPECT_TRUE(game.isPlaying());  // paused, not stopped
    EXPECT_FLOAT_EQ(game.time(), heldAt);
    // Thirty steps add about 0.5 seconds to the source that ignores the pause; 0.4 leaves a
    // margin.
    EXPECT_GT(ui.time(), heldAt + 0.4f);
    // Key 0 is the voice of game, which played first, and key 1 that of ui.
    EXPECT_TRUE(record_->at(0).paused);
    EXPECT_FALSE(record_->at(1).paused);
    engine::AudioListener::SetPause(false);
    w_.Step(6);
    EXPECT_GT(game.time(), heldAt);
    EXPECT_FALSE(record_->at(0).paused);
}

TEST_F(AudioSources, PauseAndUnPauseKeepThePlace) {
    AudioSource& source = Add(5.0f);
    source.Play();
    w_.Step(30);
    source.Pause();
    w_.Step(30);
    EXPECT_TRUE(source.isPlaying());
    // The 30 steps spent paused add nothing, so the clock still stands at 0.5 and reaches 1.0
    // after 30 more.
    EXPECT_NEAR(source.time(), 0.5f, 0.02f);
    source.UnPause();
    w_.Step(30);
    EXPECT_NEAR(source.time(), 1.0f, 0.03f);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    // Unlike Pause, Stop rewinds to the start.
    EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSources, PlayOnAwakeAndDisableStops) {
    AudioSource& source = Add(5.0f, true);
    source.SetEnabled(false);
    // Enabling again, now with clip and flag in place, is what starts playback.
    source.SetEnabled(true);
    EXPECT_TRUE(source.isPlaying());
    source.SetEnabled(false);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSources, OneShotsEndByThemselvesAndFreeTheirVoices) {
    AudioSource& source = Add(5.0f);
    source.PlayOneShot(Clip(0.1f));
    source.PlayOneShot(Clip(0.1f));
    w_.Step(1);
    // One-shots from the same source overlap, each on a voice of its own, rather than cutting each
    // other off.
    EXPECT_EQ(system_->activeVoices(), 2);
    // Thirteen steps in total are about 0.22 seconds, past the end of both 0.1 second clips.
    w_.Step(12);
    EXPECT_EQ(system_->activeVoices(), 0);
    EXPECT_TRUE(record_->empty() || record_->size() == 1u);  // only the source's own voice
}

TEST_F(AudioSources, LinearRolloffAndSpatialBlend) {
    AudioSource& source = Add(5.0f);
    source.SetSpatialBlend(1.0f);
    source.SetRolloffMode(engine::AudioRolloffMode::Linear);
    source.SetMinDistance(0.0f);
    source.SetMaxDistance(50.0f);
    source.SetLoop(true);
    source.Play();
    struct Case {
        float distance;
        float gain;
    };
    // With a minimum of 0 and a maximum of 50 the gain is 1 - distance / 50: 25 gives 0.5, 10
    // gives 0.8 and 49 gives 0.02. At 60 it stays at 0 and does not turn negative.
    for (const Case c :
         {Case{25.0f, 0.5f}, Case{10.0f, 0.8f}, Case{49.0f, 0.02f}, Case{60.0f, 0.0f}}) {
        source.transform().SetPosition(Vector3{c.distance, 0.0f, 0.0f});
        w_.Step(1);
        // Heard() reads the last record entry, so a voice must exist; Play and the step above see
        // to that.
        EXPECT_NEAR(Heard().gain, c.gain, 0.01f) << c.distance;
        EXPECT_TRUE(Heard().positional);
        EXPECT_GT(Heard().position.x, 0.0f);  // to the right of a listener looking down +Z
    }
    source.SetSpatialBlend(0.0f);
    w_.Step(1);
    // The source still stands 60 away, where roll-off gave silence. Full gain shows that a blend
    // of 0 ignores distance altogether.
    EXPECT_FLOAT_EQ(Heard().gain, 1.0f);
    EXPECT_FALSE(Heard().positional);
}

TEST_F(AudioSources, GroupsAndTheListenerVolumeScaleTheGain) {
    AudioSource& source = Add(5.0f);
    source.SetOutputAudioMixerGroup(system_->FindGroup("Vehicle"));
    source.SetVolume(0.5f);
    source.SetLoop(true);
    source.Play();
    system_->defaultMixer()->SetFloat("vehicle_sfx_volume", -6.0206f);
    system_->defaultMixer()->SetFloat("vehicle_sfx_lowpass_frequency", 1000.0f);
    engine::AudioListener::SetVolume(0.5f);
    w_.Step(1);
    // Three halves multiply: source volume, group volume (-6.0206 dB) and listener volume, 0.5 *
    // 0.5 * 0.5 = 0.125.
    EXPECT_NEAR(Heard().gain, 0.125f, 1e-3f);
    // The group's cut-off in Hz reaches the device as a gain for high frequencies; 1000 Hz comes
    // out as 0.2.
    EXPECT_NEAR(Heard().lowpassGainHF, 0.2f, 1e-3f);
    system_->defaultMixer()->SetFloat("master_volume", -144.0f);
    w_.Step(1);
    EXPECT_EQ(Heard().gain, 0.0f);
}

TEST_F(AudioSources, BadValuesAreClampedToSaneOnes) {
    AudioSource& source = Add(1.0f);
    source.SetVolume(std::numeric_limits<float>::quiet_NaN());
    source.SetPitch(-3.0f);
    source.SetSpatialBlend(4.0f);
    // NaN ends up as full volume, a negative pitch as 0 and a blend above the range as 1.
    EXPECT_EQ(source.volume(), 1.0f);
    EXPECT_EQ(source.pitch(), 0.0f);
    EXPECT_EQ(source.spatialBlend(), 1.0f);
}

}  // namespace
