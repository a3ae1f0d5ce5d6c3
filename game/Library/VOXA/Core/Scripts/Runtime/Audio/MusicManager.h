#pragma once
// The kit's music: one playlist on one source of the "Music" group, with shuffle, repeat,
// automatic advance to the next track and a fade-out before every stop or change. The track
// timer counts real time while the music is heard, so music runs on at time scale 0 and holds
// while the listener is paused. Shuffles draw on the manager's own random source, never the
// shared one the race's simulation uses.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"
#include "engine/math/Random.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/SoundData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Singleton.h"

namespace VOXA {

struct SoundList;

class MusicManager : public Singleton<MusicManager> {
public:
    std::vector<SoundData> _playlist;
    engine::Ref<engine::AudioSource> _audioSource;
    int _currentTrackIndex = 0;
    float _playbackTime = 0.0f;
    bool _isPlaying = false;
    bool _repeat = false;

    float fadeDuration() const;

    void UpdatePlaylist(const SoundList* list, bool shuffle, bool play, bool repeat);
    void PlayNext();
    void Play(int index);
    void PlayRandom();
    void Stop();
    void Pause();
    void Resume();

    void Awake() override;
    void Update() override;

private:
    engine::Routine PlayRoutine();
    engine::Routine StopRoutine();

    engine::Random random_{0x6d75736963ull};
};

}  // namespace VOXA
