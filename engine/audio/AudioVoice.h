#pragma once
// One playing sound inside the audio system: what an audio source, a one-shot or a layer of an
// event asks for, and the playback clock the system keeps for it (so isPlaying, time and the end
// of a clip are the same on the null device as on a sound card). Owned by the audio system.
#include <memory>

#include "engine/math/Vector.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;

enum class AudioRolloffMode { Logarithmic, Linear };

struct AudioVoice {
    std::shared_ptr<const AudioClip> clip;
    std::shared_ptr<AudioMixerGroup> group;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    float spatialBlend = 0.0f;
    float dopplerLevel = 1.0f;
    AudioRolloffMode rolloff = AudioRolloffMode::Logarithmic;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    Vector3 position{0.0f};
    Vector3 velocity{0.0f};
    bool ignoreListenerPause = false;
    // Time scale on the bus this voice is on (event buses), multiplied into the pitch.
    float busPitch = 1.0f;

    bool playing = false;
    bool paused = false;
    double time = 0.0;  // seconds into the clip
    // The instance id of the source that owns a one-shot (ids of freed voices are reused).
    int owner = 0;
    // Freed by the system when it ends (one-shots).
    bool releaseWhenDone = false;
    // The device voice; -1 when the device has none.
    int deviceVoice = -1;
    bool startPending = false;
    bool devicePaused = false;
};

}  // namespace engine
