// The music manager on the virtual clock: playlists, automatic advance, repeat, fades, random
// picks, pause and resume, the timer on real time at time scale 0, and the race's playlists
// switching with the race state.
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/MusicManager.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/MusicPlayer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/RaceMusicManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/SoundList.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/support/KitAudio.h"
#include "support/KitWorld.h"

namespace {

using VOXA::MusicManager;
using VOXA::SoundList;

// Drives one MusicManager through playlists on a clock of 60 steps a second and compares the track
// names collected in `played` with the expected order. A name is added when the manager raises
// OnMusicPlay, so the list shows starts, including a start held back by a fade. Waits are chosen
// to end clearly before or after a clip's end or the 0.25 s fade. Playlists are handed over as raw
// pointers while the test keeps the owning one. The race tests reach the same manager through race
// state events.
std::shared_ptr<SoundList> Playlist(std::initializer_list<const char*> names,
                                    float seconds = 1.0f) {
    auto list = std::make_shared<SoundList>();
    for (const char* name : names) {
        list->sounds.push_back({name, game_test::KitAudio::Clip(seconds)});
    }
    return list;
}

class MusicTest : public ::testing::Test {
protected:
    // The audio kit and the fade length come before the manager. Its source exists as soon as the
    // component is added: the first test reads it without a step.
    MusicTest() : hub(kit.UseCodeHub()) {
        audio.Install(hub);
        hub.audioSettings->musicFadeDuration = 0.25f;
        music = engine::GameObject::Create("[VOXA Persistent] MusicManager")
                    .AddComponent<MusicManager>();
        VOXA::VOXAEvents::OnMusicPlay.AddListener(
            this, [this](VOXA::SoundData& entry) { played.push_back(entry.name); });
    }
    engine::AudioSource& source() { return *music->_audioSource; }
    // Adding 0.5 rounds to the nearest step where a plain cast would cut down: 0.125 s is 7.5
    // steps and becomes 8.
    void Seconds(float seconds) { kit.world.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    testing_support::KitWorld kit;
    VOXA::VOXACore& hub;
    game_test::KitAudio audio;
    engine::Ref<MusicManager> music;
    std::vector<std::string> played;
};

TEST_F(MusicTest, ItsSourceIsA2DMusicSourceUnderTheManager) {
    EXPECT_EQ(source().gameObject().name(), "Music");
    EXPECT_EQ(source().transform().parent(), &music->transform());
    EXPECT_EQ(source().outputAudioMixerGroup()->name(), "Music");
    EXPECT_EQ(source().spatialBlend(), 0.0f);
    EXPECT_FALSE(source().isPlaying());
    EXPECT_EQ(music->_currentTrackIndex, 0);
}

TEST_F(MusicTest, TracksAdvanceAndStopAfterTheLastWithoutRepeat) {
    const auto list = Playlist({"a", "b"});
    // The last flag is repeat. It is off here, so the end of "b" stops the music.
    music->UpdatePlaylist(list.get(), false, true, false);
    EXPECT_EQ(played, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(music->_isPlaying);
    EXPECT_FALSE(source().loop());
    Seconds(1.1f);
    EXPECT_EQ(played, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(music->_currentTrackIndex, 1);
    Seconds(1.1f);
    EXPECT_EQ(played.size(), 2u);
    EXPECT_FALSE(music->_isPlaying);
    EXPECT_FALSE(source().isPlaying());
}

TEST_F(MusicTest, RepeatWrapsToTheFirstTrack) {
    const auto list = Playlist({"a", "b"});
    music->UpdatePlaylist(list.get(), false, true, true);
    // 132 steps cover the starts at about 0, 1 and 2 s, and the third one is "a" again at index 0.
    Seconds(2.2f);
    EXPECT_EQ(played, (std::vector<std::string>{"a", "b", "a"}));
    EXPECT_EQ(music->_currentTrackIndex, 0);
}

TEST_F(MusicTest, AOneTrackRepeatLoopsOnTheSourceAndTheAdvanceStaysIdle) {
    const auto list = Playlist({"only"});
    music->UpdatePlaylist(list.get(), false, true, true);
    EXPECT_TRUE(source().loop());
    // Three clip lengths pass with one announcement. The source loops by itself and the manager's
    // timer stays at 0, so it never reaches the clip's end to start the track again.
    Seconds(3.0f);
    EXPECT_EQ(played, (std::vector<std::string>{"only"}));
    EXPECT_TRUE(source().isPlaying());
    EXPECT_EQ(music->_playbackTime, 0.0f);
}

TEST_F(MusicTest, StopFadesOutOnRealTimeThenStops) {
    const auto list = Playlist({"a"}, 10.0f);
    music->UpdatePlaylist(list.get(), false, true, false);
    Seconds(1.0f);
    music->Stop();
    engine::Time::SetTimeScale(0.0f);  // the fade runs on real time
    // Half of the 0.25 s fade, in 8 steps. One step moves the volume by about 0.067, so the
    // tolerance of 0.15 allows for roughly two steps. The manager still counts as playing until
    // the fade is over.
    Seconds(0.125f);
    // Half-way (give or take the frame the fade starts in).
    EXPECT_NEAR(source().volume(), 0.5f, 0.15f);
    EXPECT_TRUE(music->_isPlaying);
    Seconds(0.25f);
    EXPECT_FALSE(music->_isPlaying);
    EXPECT_FALSE(source().isPlaying());
    EXPECT_EQ(music->_playbackTime, 0.0f);
    EXPECT_EQ(source().clip(), list->sounds[0].clip);  // the last clip is kept
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(MusicTest, ANewPlaylistFadesTheCurrentTrackFirst) {
    const auto first = Playlist({"a"}, 10.0f);
    const auto second = Playlist({"b"}, 10.0f);
    music->UpdatePlaylist(first.get(), false, true, false);
    Seconds(0.5f);
    music->UpdatePlaylist(second.get(), false, true, false);
    // The new list does not cut in: "b" is announced once "a" has faded out, and it starts at full
    // volume again.
    EXPECT_EQ(played, (std::vector<std::string>{"a"}));
    Seconds(0.4f);
    EXPECT_EQ(played, (std::vector<std::string>{"a", "b"}));
    EXPECT_FLOAT_EQ(source().volume(), 1.0f);
}

TEST_F(MusicTest, TheTrackTimerRunsOnRealTimeAtTimeScaleZeroAndHoldsWhilePaused) {
    const auto list = Playlist({"a", "b"});
    music->UpdatePlaylist(list.get(), false, true, false);
    engine::Time::SetTimeScale(0.0f);
    Seconds(0.5f);
    // A tolerance of 0.03 s is just under two steps of 1/60 s.
    EXPECT_NEAR(music->_playbackTime, 0.5f, 0.03f);
    engine::AudioListener::SetPause(true);
    Seconds(2.0f);
    EXPECT_NEAR(music->_playbackTime, 0.5f, 0.03f);
    EXPECT_EQ(played.size(), 1u);
    engine::AudioListener::SetPause(false);
    // Brings the counted time to about 1.1 s, past the one-second clip. Had the 2 s of pause
    // counted too, "b" would have started before this.
    Seconds(0.6f);
    EXPECT_EQ(played, (std::vector<std::string>{"a", "b"}));
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(MusicTest, PauseAndResumeKeepThePlace) {
    const auto list = Playlist({"a"}, 5.0f);
    music->UpdatePlaylist(list.get(), false, true, false);
    Seconds(1.0f);
    music->Pause();
    EXPECT_FALSE(music->_isPlaying);
    Seconds(1.0f);
    // The manager's timer and the source's position are separate values that have to halt and go
    // on together. If they drifted apart, the advance would no longer match the clip's real end.
    EXPECT_NEAR(music->_playbackTime, 1.0f, 0.03f);
    EXPECT_NEAR(source().time(), 1.0f, 0.03f);
    music->Resume();
    Seconds(0.5f);
    EXPECT_NEAR(music->_playbackTime, 1.5f, 0.03f);
    EXPECT_NEAR(source().time(), 1.5f, 0.03f);
}

TEST_F(MusicTest, PlayRandomNeverRepeatsTheCurrentTrack) {
    const auto one = Playlist({"only"});
    music->UpdatePlaylist(one.get(), false, false, false);
    music->PlayRandom();
    EXPECT_EQ(played, (std::vector<std::string>{"only"}));

    const auto three = Playlist({"a", "b", "c"}, 10.0f);
    music->UpdatePlaylist(three.get(), false, false, false);
    // Without a fade each pick takes effect at once, so the loop can compare indexes without
    // stepping the clock.
    hub.audioSettings->musicFadeDuration = 0.0f;
    music->Play(0);
    // A pick that ignored the current track would hit it one time in three, so its chance of
    // passing 20 rounds is about 0.0003.
    for (int i = 0; i < 20; ++i) {
        const int before = music->_currentTrackIndex;
        music->PlayRandom();
        EXPECT_NE(music->_currentTrackIndex, before);
    }
}

TEST_F(MusicTest, BadIndexesAndEmptyListsChangeNothing) {
    const auto list = Playlist({"a"});
    music->UpdatePlaylist(list.get(), false, true, false);
    // -1 and 1 lie just outside the one valid index, 0.
    music->Play(-1);
    music->Play(1);
    EXPECT_EQ(music->_currentTrackIndex, 0);
    const SoundList empty;
    music->UpdatePlaylist(&empty, false, true, false);
    EXPECT_EQ(music->_playlist.size(), 1u);  // kept, but the music stops
    // Longer than the 0.25 s fade, since the music may still be fading right after the call.
    Seconds(0.5f);
    EXPECT_FALSE(music->_isPlaying);
}

TEST_F(MusicTest, AMusicPlayerLoadsItsPlaylistWhenItStarts) {
    auto& player = engine::GameObject::Create("Music Player").AddComponent<VOXA::MusicPlayer>();
    // The fields are filled in after the component is added and before the first step, which is
    // when the player starts and reads them.
    player.playlist = Playlist({"menu"});
    player.playOnAwake = true;
    player.repeat = true;
    kit.world.Step();
    EXPECT_EQ(played, (std::vector<std::string>{"menu"}));
    EXPECT_TRUE(source().loop());
}

class RaceMusicTest : public MusicTest {
protected:
    RaceMusicTest() {
        // 30 s clips outlast the tests, which run for 2 s at most, so a change of track comes from
        // a race state and not from a clip's end.
        hub.raceSettings->preRaceMusic = Playlist({"pre"}, 30.0f);
        hub.raceSettings->raceMusic = Playlist({"race"}, 30.0f);
        hub.raceSettings->postRaceMusic = Playlist({"post"}, 30.0f);
        engine::GameObject::Create("Race Music").AddComponent<VOXA::RaceMusicManager>();
    }
    void Raise(VOXA::RaceState state) {
        VOXA::VOXAEvents::OnRaceStateChanged.Invoke(state);
        Seconds(0.5f);  // past the fade
    }
};

TEST_F(RaceMusicTest, PlaylistsFollowTheRaceState) {
    using VOXA::RaceState;
    Raise(RaceState::PreRace);
    EXPECT_EQ(played, (std::vector<std::string>{"pre"}));
    Raise(RaceState::Countdown);  // the race playlist is loaded silently
    EXPECT_EQ(played, (std::vector<std::string>{"pre"}));
    EXPECT_FALSE(music->_isPlaying);
    // A silent load raises no OnMusicPlay, so the manager's own list is checked instead of
    // `played`.
    EXPECT_EQ(music->_playlist[0].name, "race");
    Raise(RaceState::Racing);
    EXPECT_EQ(played, (std::vector<std::string>{"pre", "race"}));
    EXPECT_TRUE(music->_isPlaying);
    Raise(RaceState::PostRace);
    EXPECT_EQ(played, (std::vector<std::string>{"pre", "race", "post"}));
}

TEST_F(RaceMusicTest, ARollingStartLoadsTheRacePlaylistLikeACountdown) {
    Raise(VOXA::RaceState::RollingStart);
    EXPECT_TRUE(played.empty());
    Raise(VOXA::RaceState::Racing);
    EXPECT_EQ(played, (std::vector<std::string>{"race"}));
}

TEST_F(RaceMusicTest, NothingHappensWithoutAMusicManager) {
    // Destroyed at once, so no manager is left when the state is raised. The race music has to
    // cope with that when the event reaches it.
    engine::DestroyImmediate(music->gameObject());
    Raise(VOXA::RaceState::PreRace);
    EXPECT_TRUE(played.empty());
}

}  // namespace
