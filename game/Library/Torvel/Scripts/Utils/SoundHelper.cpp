/*
 * Gives an object its audio listener and sets the game bus's pitch, with no state kept between
 * calls.
 */
#include "game/Library/Torvel/Scripts/Utils/SoundHelper.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"

namespace Mek {

void SoundHelper::TryAddAudioListiner(engine::GameObject& go) {
    if (!go.GetComponent<engine::AudioListener>()) {
        go.AddComponent<engine::AudioListener>();
    }
}

// The pitch is set outright, not multiplied, so passing 1 brings back normal playback.
void SoundHelper::ChangeSoundTimeScale(float timeScale) {
    engine::AudioSystem::Current().events().GetBus("bus:/Game").setPitch(timeScale);
}

}  // namespace Mek
