/*
 * Runs the playlist through coroutines: each start first waits for the fade-out of what is
 * playing, then sets the clip and restores the volume. _isPlaying links the parts: it lets Update
 * count track time and tells StopRoutine whether there is anything to fade. Starting a track
 * cancels the running coroutines first, so two fades never compete for the one source.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/MusicManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/SoundList.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/ListExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/AudioHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace VOXA {

float MusicManager::fadeDuration() const {
    const VOXACore* core = VOXACore::Instance();
    return core ? core->AudioSettings().musicFadeDuration : 1.0f;
}

void MusicManager::Awake() {
    Singleton<MusicManager>::Awake();
    // A duplicate must leave before it creates a second music source.
    if (IsDuplicate()) {
        return;
    }
    _audioSource = Helpers::AudioHelper::CreateAudioSource(nullptr, true, false, false, 1.0f, 1.0f,
                                                           "Music", &transform(), "Music");
}

void MusicManager::UpdatePlaylist(const SoundList* list, bool shuffle, bool play, bool repeat) {
    StopAllCoroutines();
    Stop();
    // With nothing to load, the music still fades out and the previous playlist stays in place.
    if (!list || list->sounds.empty()) {
        return;
    }
    _playlist = list->sounds;
    _repeat = repeat;
    // One before the first track, so that PlayNext begins at index 0.
    _currentTrackIndex = -1;
    if (engine::AudioSource* source = _audioSource.get()) {
        // A single repeated track is looped by the source itself; Update then skips its timer.
        source->SetLoop(repeat && _playlist.size() == 1);
    }
    if (shuffle) {
        Extensions::ListExtensions::Shuffle(_playlist, random_);
    }
    if (play) {
        PlayNext();
    }
}

void MusicManager::PlayNext() {
    if (_playlist.empty()) {
        return;
    }
    const int count = static_cast<int>(_playlist.size());
    const int next = _currentTrackIndex + 1;
    // After the last of three tracks next is 3: with repeat, 3 % 3 goes back to 0, otherwise the
    // music stops.
    if (next < count || _repeat) {
        Play(next % count);
    } else {
        Stop();
    }
}

void MusicManager::Play(int index) {
    if (index < 0 || index >= static_cast<int>(_playlist.size()) ||
        !_playlist[static_cast<std::size_t>(index)].clip) {
        return;
    }
    StopAllCoroutines();
    // Set before the coroutine starts, because PlayRoutine reads the index after its fade.
    _currentTrackIndex = index;
    StartCoroutine(PlayRoutine());
}

void MusicManager::PlayRandom() {
    if (_playlist.empty()) {
        return;
    }
    const int count = static_cast<int>(_playlist.size());
    // The redraw loop below could never end if the only track were also the current one.
    if (count == 1) {
        Play(0);
        return;
    }
    int index = _currentTrackIndex;
    while (index == _currentTrackIndex) {
        index = random_.Range(0, count);
    }
    Play(index);
}

// Returns without waiting for the fade; _isPlaying stays true until the fade is over.
void MusicManager::Stop() {
    StartCoroutine(StopRoutine());
}

void MusicManager::Pause() {
    if (_isPlaying) {
        // This also freezes the track timer, which keeps its value for Resume.
        _isPlaying = false;
        if (engine::AudioSource* source = _audioSource.get()) {
            source->Pause();
        }
    }
}

void MusicManager::Resume() {
    if (_isPlaying) {
        return;
    }
    _isPlaying = true;
    if (engine::AudioSource* source = _audioSource.get()) {
        if (source->isPlaying()) {
            source->UnPause();
        } else {
            source->Play();
        }
    }
}

void MusicManager::Update() {
    engine::AudioSource* source = _audioSource.get();
    if (!source || source->loop() || !_isPlaying) {
        return;
    }
    // Real time, and only while the music is heard: at time scale 0 it plays on, under the
    // listener's pause it holds.
    if (engine::AudioListener::pause() && !source->ignoreListenerPause()) {
        return;
    }
    _playbackTime += engine::Time::unscaledDeltaTime();
    if (source->clip() && _playbackTime >= source->clip()->length()) {
        // Cleared before PlayNext so that StopRoutine returns at once and the finished track gets
        // no fade.
        _isPlaying = false;
        PlayNext();
    }
}

engine::Routine MusicManager::PlayRoutine() {
    co_await StopRoutine();
    // Source and index are checked here, after the wait, since the fade can last many frames.
    engine::AudioSource* source = _audioSource.get();
    if (!source || _currentTrackIndex < 0 ||
        _currentTrackIndex >= static_cast<int>(_playlist.size())) {
        co_return;
    }
    SoundData& entry = _playlist[static_cast<std::size_t>(_currentTrackIndex)];
    source->SetClip(entry.clip);
    // Undoes the fade-out, which would otherwise leave the new track silent.
    source->SetVolume(1.0f);
    _playbackTime = 0.0f;
    _isPlaying = true;
    source->Play();
    VOXAEvents::OnMusicPlay.Invoke(entry);
}

engine::Routine MusicManager::StopRoutine() {
    if (!_isPlaying) {
        co_return;
    }
    co_await Helpers::AudioHelper::FadeAudio(_audioSource, fadeDuration(), 0.0f);
    if (engine::AudioSource* source = _audioSource.get()) {
        source->Stop();
    }
    _isPlaying = false;
    _playbackTime = 0.0f;
}

}  // namespace VOXA
