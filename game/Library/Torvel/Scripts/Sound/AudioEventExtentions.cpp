/*
 * Wraps event playback so that vehicle sound code can call it without checking first: a missing
 * engine, event, emitter or instance turns the call into a no-op.
 */
#include "game/Library/Torvel/Scripts/Sound/AudioEventExtentions.h"

#include "engine/audio/AudioSystem.h"

namespace Mek {

void AudioEventExtentions::PlayOneShot(const std::string& eventRef, float volume,
                                       const engine::Vector3& position,
                                       const engine::Vector3& velocity) {
    // The engine check has to come before AudioSystem::Current() is asked for.
    if (eventRef.empty() || !engine::Engine::Exists()) {
        return;
    }
    engine::AudioEvents& events = engine::AudioSystem::Current().events();
    if (!events.GetEvent(eventRef)) {
        return;  // no sound bank loaded
    }
    engine::EventInstance instance = events.CreateInstance(eventRef);
    // Position and volume are set before start, so the sound does not begin with default values.
    instance.set3DAttributes(position, velocity);
    instance.setVolume(volume);
    instance.start();
    // The instance is released straight after starting and no handle is kept, so the sound stays
    // at the position and velocity given here.
    instance.release();
}

void AudioEventExtentions::SetParameterNonAlloc(engine::EventEmitter* emitter,
                                                engine::EventParameterId id, float value,
                                                bool /*ignoreSeekSpeed*/) {
    if (!emitter) {
        return;
    }
    // The instance is fetched anew on each call, so the write goes to the one the emitter holds
    // now.
    engine::EventInstance& instance = emitter->instance();
    if (instance.isValid()) {
        instance.setParameterByID(id, value);
    }
}

}  // namespace Mek
