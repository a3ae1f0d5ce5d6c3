/*
 * Watches the audio source on its own object and destroys that whole object, not just the source,
 * when playback is over.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/AutoDestroyAudiosource.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"

namespace VOXA {

void AutoDestroyAudiosource::Awake() {
    src = GetComponent<engine::AudioSource>();
}

void AutoDestroyAudiosource::Update() {
    engine::AudioSource* source = src.get();
    if (!source) {
        return;
    }
    // Either sign is enough: the last sample reached, or a source no longer playing.
    const bool atEnd = source->clip() && source->timeSamples() == source->clip()->samples();
    if (atEnd || !source->isPlaying()) {
        engine::Destroy(gameObject());
    }
}

}  // namespace VOXA
