/*
 * Holds at most one event instance, made on first use, and ties it to the component's life: Play
 * places and starts it, LateUpdate moves it, disabling stops it and destruction releases it.
 */
#include "engine/audio/EventEmitter.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Transform.h"

namespace engine {

// instance_ and started_ keep their defaults, so the copy waits for its own Start.
EventEmitter::EventEmitter(const EventEmitter& other)
    : Behaviour(other), EventReference(other.EventReference), PlayEvent(other.PlayEvent) {}

EventEmitter::~EventEmitter() {
    instance_.stop();
    instance_.release();
}

EventInstance& EventEmitter::instance() {
    // An emitter whose event is not registered (no sound bank loaded) stays silent, unlogged.
    if (!instance_.isValid() && description()) {
        instance_ = AudioSystem::Current().events().CreateInstance(EventReference);
    }
    return instance_;
}

const EventDescription* EventEmitter::description() const {
    if (EventReference.empty() || !Engine::Exists()) {
        return nullptr;
    }
    return AudioSystem::Current().events().GetEvent(EventReference);
}

EventParameterId EventEmitter::ParameterId(std::string_view name) const {
    const EventDescription* event = description();
    if (!event) {
        return {};
    }
    // An instance's id and the description's agree, so one made here serves every instance.
    if (instance_.isValid()) {
        return instance_.parameterId(name);
    }
    // Looking up an id can therefore make the emitter's instance, which is kept for a later Play.
    EventInstance probe = const_cast<EventEmitter*>(this)->instance();
    return probe.parameterId(name);
}

void EventEmitter::Play() {
    EventInstance& event = instance();
    // Placed before starting, so the sound begins where the object is now.
    event.set3DAttributes(transform().position(), Vector3(0.0f));
    event.start();
}

void EventEmitter::Stop() {
    instance_.stop();
}

bool EventEmitter::IsPlaying() const {
    return instance_.playbackState() == EventPlaybackState::Playing;
}

void EventEmitter::Start() {
    started_ = true;
    if (PlayEvent == EmitterGameEvent::ObjectStart) {
        Play();
    }
}

void EventEmitter::OnEnable() {
    // With ObjectStart the first play is left to Start; once started_ is set, enabling again
    // replays the event, since disabling stopped it.
    if (PlayEvent == EmitterGameEvent::ObjectEnable ||
        (started_ && PlayEvent == EmitterGameEvent::ObjectStart)) {
        Play();
    }
}

void EventEmitter::OnDisable() {
    Stop();
}

void EventEmitter::LateUpdate() {
    if (instance_.isValid()) {
        instance_.set3DAttributes(transform().position(), Vector3(0.0f));
    }
}

}  // namespace engine
