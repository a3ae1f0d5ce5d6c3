// The event layer: parameters by name and id, layers shaped by parameters, triggered layers,
// release, buses, one-shots and the read-back of parameter writes.
#include "engine/audio/AudioEvents.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "support/RecordingAudioBackend.h"
#include "support/TestWorld.h"

namespace {

using engine::EventInstance;

// At 1000 mono samples per second the sample count is the length in milliseconds, so 0.2 seconds
// gives 200 samples. The constant value is enough because no test here listens to the sound.
std::shared_ptr<engine::AudioClip> Clip(float seconds) {
    return engine::AudioClip::Create(
        "c", std::vector<float>(static_cast<std::size_t>(seconds * 1000), 0.2f), 1, 1000);
}

// Registers two events for the tests: an engine with a looping layer and a triggered one, and a
// hit with a single layer that plays once. The backend writes into record_, which the fixture
// shares, so a test can read what the device was told. The system is owned by the engine in w_,
// and system_ just points to it.
class Events : public ::testing::Test {
protected:
    Events() {
        system_ = &w_.engine().AddSystem(std::make_unique<engine::AudioSystem>(
            std::make_unique<test::RecordingAudioBackend>(record_)));
        system_->AddMixer(engine::AudioMixer::Standard());
        // This variable hides the namespace of the same name, yet engine::EventLayer below still
        // compiles, since a name before :: is looked up among namespaces and types and skips
        // variables.
        engine::EventDescription engine;
        engine.path = "event:/Engine";
        // Minimum, maximum and starting value follow the name. The order matters too: layers refer
        // to parameters by their index in this list.
        engine.parameters = {{"RPM", 0.0f, 10000.0f, 800.0f},
                             {"AdditionalSounds", 0.0f, 2.0f, 0.0f}};
        engine::EventLayer loop;
        loop.clip = Clip(1.0f);
        // p[0] is RPM, and the second value is the pitch, so 2000 RPM plays at pitch 2.
        loop.mix = [](std::span<const float> p) {
            return engine::EventLayerMix{0.5f, p[0] / 1000.0f};
        };
        engine::EventLayer start;
        start.clip = Clip(0.2f);
        start.loop = false;
        // Index 1 is AdditionalSounds; the layer fires when that parameter changes to 1.
        start.triggerParameter = 1;
        start.triggerValue = 1.0f;
        engine.layers = {loop, start};
        events().RegisterEvent(engine);
        engine::EventDescription hit;
        hit.path = "event:/Hit";
        engine::EventLayer bang;
        bang.clip = Clip(0.2f);
        bang.loop = false;
        hit.layers = {bang};
        events().RegisterEvent(hit);
    }
    engine::AudioEvents& events() { return system_->events(); }

    testing_support::TestWorld w_;
    std::shared_ptr<test::RecordingAudioBackend::Record> record_ =
        std::make_shared<test::RecordingAudioBackend::Record>();
    engine::AudioSystem* system_ = nullptr;
};

TEST_F(Events, ParametersByNameAndIdClampedToTheirRange) {
    EventInstance instance = events().CreateInstance("event:/Engine");
    ASSERT_TRUE(instance.isValid());
    EXPECT_EQ(instance.getParameterByName("RPM"), 800.0f);
    // A value out of range is still accepted, so the call returns true, and 12000 is stored as the
    // maximum of 10000.
    EXPECT_TRUE(instance.setParameterByName("RPM", 12000.0f));
    EXPECT_EQ(instance.getParameterByName("RPM"), 10000.0f);
    const engine::EventParameterId id = instance.parameterId("RPM");
    EXPECT_FALSE(id.isNull());
    EXPECT_TRUE(instance.setParameterByID(id, 3000.0f));
    // The write went through an id, yet the read-back is keyed by event path and parameter name.
    EXPECT_EQ(events().lastWrites().at("event:/Engine").at("RPM"), 3000.0f);
    // Absent names give the all-zero id, and writes through it are refused.
    EXPECT_TRUE(instance.parameterId("Gear").isNull());
    EXPECT_FALSE(instance.setParameterByName("Gear", 2.0f));
    EXPECT_FALSE(instance.setParameterByID({}, 2.0f));
    EXPECT_FALSE(instance.getParameterByName("Gear").has_value());
}

TEST_F(Events, LoopingLayersFollowParametersWhilePlaying) {
    EventInstance instance = events().CreateInstance("event:/Engine");
    instance.setParameterByName("RPM", 2000.0f);
    instance.start();
    // The voice and its output are checked after a step, which is when the system passes the state
    // on to the backend.
    w_.Step(1);
    ASSERT_EQ(system_->activeVoices(), 1);
    // One voice exists, so the first record entry is the loop: 2000 / 1000 = 2.
    EXPECT_FLOAT_EQ(record_->begin()->second.output.pitch, 2.0f);
    instance.setParameterByName("RPM", 6000.0f);
    w_.Step(1);
    EXPECT_FLOAT_EQ(record_->begin()->second.output.pitch, 6.0f);
    instance.stop();
    w_.Step(1);
    EXPECT_EQ(system_->activeVoices(), 0);
}

TEST_F(Events, TriggeredLayerPlaysOnceOnEachChangeToItsValue) {
    EventInstance instance = events().CreateInstance("event:/Engine");
    instance.start();
    w_.Step(1);
    instance.setParameterByName("AdditionalSounds", 1.0f);
    w_.Step(1);
    EXPECT_EQ(system_->activeVoices(), 2);
    instance.setParameterByName("AdditionalSounds", 1.0f);  // no change: no new play
    // Twenty steps at 60 a second last about 0.33 seconds, longer than the 0.2 second clip, so the
    // loop alone remains.
    w_.Step(20);
    EXPECT_EQ(system_->activeVoices(), 1);
    instance.setParameterByName("AdditionalSounds", 0.0f);
    // Both writes happen with no step between them, so the change has to be noticed at the write.
    // Comparing values once per step would see 1 before and 1 after and miss it.
    instance.setParameterByName("AdditionalSounds", 1.0f);
    w_.Step(1);
    EXPECT_EQ(system_->activeVoices(), 2);
}

TEST_F(Events, ReleasedInstancesGoOnceStoppedAndSilent) {
    EventInstance instance = events().CreateInstance("event:/Engine");
    instance.start();
    w_.Step(1);
    instance.release();
    w_.Step(1);
    // Release lets the instance go later, not now: it stays valid while playing, and the step
    // after stop() removes it.
    EXPECT_TRUE(instance.isValid());
    instance.stop();
    w_.Step(1);
    EXPECT_FALSE(instance.isValid());
    EXPECT_EQ(events().liveInstances(), 0);
    // Calls on a dead handle do nothing.
    instance.start();
    EXPECT_FALSE(instance.setParameterByName("RPM", 1.0f));
}

TEST_F(Events, UnknownPathsWarnOnceAndGiveAnInvalidHandle) {
    EXPECT_FALSE(events().CreateInstance("event:/Nope").isValid());
    EXPECT_FALSE(events().CreateInstance("event:/Nope").isValid());
    int warnings = 0;
    for (const auto& line : w_.logLines()) {
        // Counts the log lines that mention the path; two failed creations must leave one.
        warnings += line.find("event:/Nope") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(warnings, 1);
}

TEST_F(Events, BusPitchScalesEveryVoiceOnIt) {
    EventInstance instance = events().CreateInstance("event:/Engine");
    instance.setParameterByName("RPM", 1000.0f);
    instance.start();
    events().GetBus("bus:/Game").setPitch(0.5f);
    w_.Step(1);
    // The layer's own pitch is 1000 / 1000 = 1, and the bus halves it.
    EXPECT_FLOAT_EQ(record_->begin()->second.output.pitch, 0.5f);
    EXPECT_FLOAT_EQ(events().GetBus("bus:/Game").pitch(), 0.5f);
}

TEST_F(Events, OneShotsPlayOnceAtAPositionAndFreeThemselves) {
    events().PlayOneShot("event:/Hit", engine::Vector3{3.0f, 0.0f, 0.0f});
    w_.Step(1);
    EXPECT_EQ(system_->activeVoices(), 1);
    EXPECT_TRUE(record_->begin()->second.output.positional);
    w_.Step(20);
    EXPECT_EQ(system_->activeVoices(), 0);
    // The caller gets no handle to release, so the instance has to remove itself once its sound
    // has ended.
    EXPECT_EQ(events().liveInstances(), 0);
}

TEST_F(Events, StartingAnInstanceAgainReplaysItsOneShotLayers) {
    EventInstance hit = events().CreateInstance("event:/Hit");
    hit.start();
    // Long enough for the 0.2 second layer to finish. The instance was not released, so it
    // outlives its sound and can start again.
    w_.Step(20);
    EXPECT_EQ(system_->activeVoices(), 0);
    hit.start();
    w_.Step(1);
    EXPECT_EQ(system_->activeVoices(), 1);
}

}  // namespace
