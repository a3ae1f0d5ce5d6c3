// The kit's one-shots and mixer plumbing: keys from the sound list, 2D and positional sources,
// routing by group name (UI ignores the pause), self-destruction at the clip's end, and the
// saved volumes on the mixer in decibels.
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/AudioManager.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/AudioHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveData.h"
#include "game/support/KitAudio.h"
#include "support/KitWorld.h"

namespace {

using VOXA::AudioGroup;
using VOXA::Helpers::AudioHelper;

// Plays sounds through the manager and inspects the AudioSource each one leaves in the scene,
// found by looking up a GameObject named after the sound's key. The fixture installs the audio kit
// on the hub first, so the settings, mixer and manager are ready when a test body begins. Clips
// and pauses move on as a test steps the world, so a clip's end is reached by counting steps. The
// mixer tests skip the manager and call AudioHelper directly.
class AudioManagerTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so kit exists before UseCodeHub() is
    // called on it and audio before Install(). Moving kit below hub would call into an unbuilt
    // object.
    AudioManagerTest() : hub(kit.UseCodeHub()) { audio.Install(hub); }
    VOXA::AudioManager& manager() { return *audio.manager; }
    // Gives null both when no object has that name and when the object has no AudioSource, so a
    // null result means that no such one-shot is there.
    engine::AudioSource* Shot(const std::string& key) {
        engine::GameObject* object = engine::GameObject::Find(key);
        return object ? object->GetComponent<engine::AudioSource>() : nullptr;
    }

    testing_support::KitWorld kit;
    VOXA::VOXACore& hub;
    game_test::KitAudio audio;
};

TEST_F(AudioManagerTest, AOneShotIs2DWithoutAPositionAndPositionalWithOne) {
    manager().Play("checkpoint", AudioGroup::UI);
    engine::AudioSource* flat = Shot("checkpoint");
    ASSERT_NE(flat, nullptr);
    EXPECT_TRUE(flat->isPlaying());
    EXPECT_EQ(flat->spatialBlend(), 0.0f);
    EXPECT_EQ(flat->dopplerLevel(), 0.0f);
    EXPECT_EQ(flat->outputAudioMixerGroup()->name(), "UI");
    EXPECT_TRUE(flat->ignoreListenerPause());
    engine::Destroy(flat->gameObject());
    kit.world.Step();

    manager().Play("race_finish", AudioGroup::SFX, engine::Vector3{4.0f, 0.0f, 2.0f});
    engine::AudioSource* placed = Shot("race_finish");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->spatialBlend(), 1.0f);
    EXPECT_EQ(placed->rolloffMode(), engine::AudioRolloffMode::Linear);
    EXPECT_EQ(placed->maxDistance(), 50.0f);
    EXPECT_EQ(placed->transform().position(), (engine::Vector3{4.0f, 0.0f, 2.0f}));
    EXPECT_FALSE(placed->ignoreListenerPause());
    EXPECT_EQ(audio.sounds(), (std::vector<std::string>{"race_finish@2"}));
}

TEST_F(AudioManagerTest, OneShotsEndWithTheirClip) {
    manager().Play("checkpoint", AudioGroup::SFX);
    // The clock runs at 60 steps a second: 30 steps are 0.5 s, inside the clip, and 70 in all are
    // about 1.17 s, past its end.
    kit.world.Step(30);
    EXPECT_NE(Shot("checkpoint"), nullptr);
    kit.world.Step(40);  // past the one-second clip
    EXPECT_EQ(Shot("checkpoint"), nullptr);
}

TEST_F(AudioManagerTest, UIOneShotsPlayOnThroughThePause) {
    manager().Play("button_click", AudioGroup::UI);
    manager().Play("checkpoint", AudioGroup::SFX);
    // Both sounds are already playing when the pause begins. After half a second the UI source has
    // moved to about 0.5 s while the SFX source stands near 0.
    engine::AudioListener::SetPause(true);
    kit.world.Step(30);
    EXPECT_GT(Shot("button_click")->time(), 0.4f);
    EXPECT_LT(Shot("checkpoint")->time(), 0.05f);
    engine::AudioListener::SetPause(false);
}

TEST_F(AudioManagerTest, MissingKeysListsAndGroupsAreLogged) {
    manager().Play("", AudioGroup::UI);  // a blank key: nothing, not even a log line
    manager().Play("nope", AudioGroup::UI);
    EXPECT_TRUE(kit.world.Logged("The sound 'nope' could not be found!"));
    EXPECT_EQ(Shot("nope"), nullptr);
    EXPECT_EQ(AudioHelper::GetAudioMixerGroup("Drums"), nullptr);
    EXPECT_TRUE(kit.world.Logged("The group: 'Drums' does not exist in the Audio Mixer!"));
    // A near match is not the group.
    EXPECT_EQ(AudioHelper::GetAudioMixerGroup("Musi"), nullptr);
    // Taken away last, because the 'nope' lookup above needs a list in which to find nothing.
    hub.audioSettings->sounds = nullptr;
    manager().Play("checkpoint", AudioGroup::UI);
    EXPECT_TRUE(kit.world.Logged("Sounds have not been assigned!"));
    EXPECT_EQ(Shot("checkpoint"), nullptr);
}

TEST_F(AudioManagerTest, WithoutAMixerSourcesAreNotRouted) {
    hub.audioSettings->mixer = "";
    manager().Play("checkpoint", AudioGroup::UI);
    ASSERT_NE(Shot("checkpoint"), nullptr);
    EXPECT_EQ(Shot("checkpoint")->outputAudioMixerGroup(), nullptr);
    EXPECT_FALSE(kit.world.Logged("does not exist in the Audio Mixer"));
}

TEST_F(AudioManagerTest, CreateAudioSourceNamesParentsAndRoutes) {
    engine::GameObject& bike = engine::GameObject::Create("Bike");
    // Off the origin, so that a source parented with its world position kept would show a local
    // position of (-10, 0, 0) and not zero.
    bike.transform().SetPosition(engine::Vector3{10.0f, 0.0f, 0.0f});
    engine::AudioSource& source =
        AudioHelper::CreateAudioSource(game_test::KitAudio::Clip(), false, true, false, 0.5f, 1.5f,
                                       "Vehicle", &bike.transform(), "");
    EXPECT_EQ(source.gameObject().name(), "runtime_audiosource");
    EXPECT_EQ(source.transform().parent(), &bike.transform());
    EXPECT_EQ(source.transform().localPosition(), engine::Vector3(0.0f));
    EXPECT_TRUE(source.loop());
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.volume(), 0.5f);
    EXPECT_EQ(source.pitch(), 1.5f);
    EXPECT_EQ(source.outputAudioMixerGroup()->name(), "Vehicle");
}

TEST_F(AudioManagerTest, SavedVolumesReachTheMixerInDecibels) {
    struct Case {
        AudioGroup group;
        float linear;
        const char* parameter;
        float decibels;
    };
    // Levels follow 20 * log10(level): 0.5 gives -6.0206 dB and 0.25 gives -12.0412 dB. Zero and
    // negative levels have no logarithm and end at -144 dB. A group value outside the named ones
    // falls back to the master parameter.
    const Case cases[] = {
        {AudioGroup::Music, 0.0f, "music_volume", -144.0f},
        {AudioGroup::SFX, 0.5f, "sfx_volume", -6.0206f},
        {AudioGroup::UI, 1.0f, "ui_volume", 0.0f},
        {AudioGroup::Vehicle, 0.25f, "vehicle_sfx_volume", -12.0412f},
        {AudioGroup::Master, -0.3f, "master_volume", -144.0f},  // a corrupt save: silence
        {static_cast<AudioGroup>(9), 0.5f, "master_volume", -6.0206f},
    };
    for (const Case& c : cases) {
        VOXA::SaveData::Instance().gameSettingsData.volumes[c.group] = c.linear;
        // The call takes no level, so the volume has to be in the save data before it. The last
        // two rows both write master_volume, at -144 and then -6.0206, so the last passes only if
        // its own write arrived.
        AudioHelper::SetAudioMixerVolume(audio.mixer, c.group);
        EXPECT_STREQ(AudioHelper::GetMixerParameterName(c.group), c.parameter);
        EXPECT_NEAR(audio.mixer->GetFloat(c.parameter).value(), c.decibels, 1e-3f) << c.parameter;
    }
}

}  // namespace
