/*
 * Forwards the global pause and volume to the current audio system, and registers the listener
 * there while it is enabled.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"

namespace engine {

bool AudioListener::pause() {
    return AudioSystem::Current().paused();
}

void AudioListener::SetPause(bool paused) {
    AudioSystem::Current().SetPaused(paused);
}

float AudioListener::volume() {
    return AudioSystem::Current().volume();
}

void AudioListener::SetVolume(float volume) {
    // 1.7 becomes 1 and -0.5 becomes 0; NaN and infinity give full volume.
    AudioSystem::Current().SetVolume(std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f);
}

void AudioListener::OnEnable() {
    AudioSystem::Current().Register(*this);
}

void AudioListener::OnDisable() {
    // Unregistering is skipped when the engine has no audio system.
    if (auto* system = Engine::Instance().GetSystem<AudioSystem>()) {
        system->Unregister(*this);
    }
}

}  // namespace engine
